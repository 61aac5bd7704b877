#pragma once
// The toast or prompt a screen shows on itself and keeps: the screen closes
// the prompt from its own buttons, and it and its tests ask for the one
// shown last while it is on the screen.
//
// The kept toast is held by a RefPtr: a toast that closed itself (the
// self-closing pop-up, or a prompt closed by a tap) has left the screen
// without telling anyone, and the reference keeps what is kept a valid
// object until the next show, close or forget. Showing does not close the
// toast kept before; the new one is kept in its place.
//
// A member of the screen it shows on:
//   PanelToast m_toast{this, kToastZ};
//   if (ToastLayer* p = m_toast.showPrompt(text)) p->showTwoBnt(...);
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Node.h"

class ToastLayer;

class PanelToast {
 public:
  // `owner` is the node the toasts go on, at z order `z`; it must outlive
  // this (the usual way: this is a member of it).
  PanelToast(trestle::Node* owner, int z);
  ~PanelToast();
  PanelToast(const PanelToast&) = delete;
  PanelToast& operator=(const PanelToast&) = delete;

  // A self-closing toast on the owner, kept; null (nothing kept changes)
  // when its box cannot be made.
  ToastLayer* showToast(const char* text);
  // A prompt on the owner (with `tag` unless kNoTag), kept; the caller adds
  // its buttons. Null (nothing kept changes) when its box cannot be made.
  ToastLayer* showPrompt(const char* text, int tag = trestle::kNoTag);
  // Takes the kept toast off the screen if it is still there, and forgets it.
  void closePrompt();
  // Forgets the kept toast without touching the screen (the owner, leaving,
  // removes its children itself).
  void forget();

  // The kept toast while it is on the screen; else null.
  ToastLayer* current() const;

 private:
  ToastLayer* keep(ToastLayer* toast, int tag);

  trestle::Node* m_owner;
  int m_z;
  trestle::RefPtr<ToastLayer> m_toast;
};
