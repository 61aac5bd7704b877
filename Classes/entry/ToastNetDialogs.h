#pragma once
// The network dialogs of the reply pump and the session replies, shown with
// the toolkit's toasts and wait overlay:
//   shared prompt   a prompt at z 2000 on the running scene that no tap
//                   closes, only its buttons (at most one at a time);
//   prompt          a prompt on the running scene, closed by a tap when
//                   asked, else by its buttons;
//   toast           the self-closing toast;
//   wait overlay    the spinning box at z 1000, tag 1000.
// A button's action does not close its prompt; the caller removes it.
// Main thread only.
#include <map>

#include "control/ToastLayer.h"
#include "net/seams/NetDialogs.h"
#include "trestle/base/RefPtr.h"

class ToastNetDialogs : public NetDialogs {
 public:
  static constexpr int kPromptZ = 1500;

  ToastNetDialogs() = default;
  ~ToastNetDialogs() override;

  void showSharedPrompt(const std::string& text, std::vector<NetButton> buttons) override;
  bool hasSharedPrompt() const override;
  void removeSharedPrompt() override;
  PromptId showPrompt(const std::string& text, std::vector<NetButton> buttons, bool tapCloses) override;
  void removePrompt(PromptId id) override;
  void showToast(const std::string& text) override;
  void addWaitOverlay() override;

  ToastLayer* sharedPrompt() const { return m_shared.get(); }

 private:
  // The toast with its buttons, or null when its box cannot be made.
  static ToastLayer* makePrompt(const std::string& text, std::vector<NetButton> buttons);

  trestle::RefPtr<ToastLayer> m_shared;
  std::map<PromptId, trestle::RefPtr<ToastLayer>> m_prompts;
  PromptId m_nextId = 1;
};
