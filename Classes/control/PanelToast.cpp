#include "control/PanelToast.h"

#include <utility>

#include "control/ToastLayer.h"

PanelToast::PanelToast(trestle::Node* owner, int z) : m_owner(owner), m_z(z) {}

PanelToast::~PanelToast() = default;

ToastLayer* PanelToast::showToast(const char* text) {
  return keep(ToastLayer::selfClosing(text), trestle::kNoTag);
}

ToastLayer* PanelToast::showPrompt(const char* text, int tag) {
  return keep(ToastLayer::prompt(text), tag);
}

ToastLayer* PanelToast::keep(ToastLayer* toast, int tag) {
  if (!toast || !m_owner) return nullptr;
  if (tag == trestle::kNoTag)
    m_owner->addChild(toast, m_z);
  else
    m_owner->addChild(toast, m_z, tag);
  m_toast = toast;
  return toast;
}

void PanelToast::closePrompt() {
  // Forgotten before it leaves: its leaving may run code that shows or
  // closes again; the local reference keeps it whole until then.
  trestle::RefPtr<ToastLayer> toast = std::move(m_toast);
  if (toast && toast->parent()) toast->removeFromParent(true);
}

void PanelToast::forget() {
  m_toast = nullptr;
}

ToastLayer* PanelToast::current() const {
  return m_toast && m_toast->parent() ? m_toast.get() : nullptr;
}
