/*
 * Shows network prompts and notices as toasts in the running scene. makePrompt() gives each
 * button's action to a relay node that the toast can call. The two kinds of prompt differ in
 * bookkeeping: the shared one has a single slot that each new one replaces, the others are kept in
 * a map by id. A toast's parent tells whether it is still on screen, so a prompt closed by a tap
 * is noticed at a later check.
 */
#include "entry/ToastNetDialogs.h"

#include <functional>
#include <utility>

#include "control/NetPopUpBox.h"
#include "control/ToastLayer.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Node.h"

namespace {

// Carries a button's action to the toast's target-and-member callback. It
// is a child of its toast, so it lives exactly as long as the toast does.
class ButtonRelay : public trestle::Node {
 public:
  static ButtonRelay* create(std::function<void()> action) {
    auto* relay = new ButtonRelay();
    relay->init();
    relay->m_action = std::move(action);
    relay->autorelease();
    return relay;
  }
  void press(trestle::Ref*) {
    // The action may remove the toast and so this relay: keep a copy.
    std::function<void()> action = m_action;
    trestle::RefPtr<ButtonRelay> keep(this);
    if (action) action();
  }

 private:
  std::function<void()> m_action;
};

}  // namespace

ToastNetDialogs::~ToastNetDialogs() = default;

ToastLayer* ToastNetDialogs::makePrompt(const std::string& text, std::vector<NetButton> buttons) {
  ToastLayer* toast = ToastLayer::prompt(text.c_str());
  if (!toast) return nullptr;
  std::vector<ButtonRelay*> relays;
  for (NetButton& button : buttons) {
    // Only onPress is moved out; the captions are still read from `buttons` below. One relay per
    // button, in the same order, keeps relays[i] matched to buttons[i].
    ButtonRelay* relay = ButtonRelay::create(std::move(button.onPress));
    toast->addChild(relay);
    relays.push_back(relay);
  }
  const trestle::ItemFn press = trestle::item(&ButtonRelay::press);
  if (buttons.size() == 1) {
    toast->showOk(relays[0], press, buttons[0].caption.c_str());
  } else if (buttons.size() == 2) {
    toast->showTwoBnt(relays[0], press, buttons[0].caption.c_str(), relays[1], press,
                      buttons[1].caption.c_str());
  } else if (buttons.size() > 2) {
    trestle::log("ToastNetDialogs: %zu buttons, the first two shown", buttons.size());
    toast->showTwoBnt(relays[0], press, buttons[0].caption.c_str(), relays[1], press,
                      buttons[1].caption.c_str());
  }
  return toast;
}

void ToastNetDialogs::showSharedPrompt(const std::string& text, std::vector<NetButton> buttons) {
  // The old prompt goes first, so if the new toast cannot be made or added, no shared prompt is
  // left and m_shared stays null.
  removeSharedPrompt();
  ToastLayer* toast = makePrompt(text, std::move(buttons));
  if (!toast) return;
  toast->setClickRemove(false);
  if (toast->addToRunningScene(kSharedPromptZ)) m_shared = toast;
}

bool ToastNetDialogs::hasSharedPrompt() const {
  // The pointer alone is not enough: a toast that has left its parent stays in m_shared until the
  // next removal.
  return m_shared && m_shared->parent();
}

void ToastNetDialogs::removeSharedPrompt() {
  if (m_shared && m_shared->parent()) m_shared->removeFromParent(true);
  m_shared = nullptr;
}

NetDialogs::PromptId ToastNetDialogs::showPrompt(const std::string& text, std::vector<NetButton> buttons,
                                                 bool tapCloses) {
  ToastLayer* toast = makePrompt(text, std::move(buttons));
  // An id of 0 reports that nothing was shown; such a prompt is not entered in the map.
  if (!toast) return 0;
  toast->setClickRemove(tapCloses);
  if (!toast->addToRunningScene(kPromptZ)) return 0;
  // Prompts closed by a tap are forgotten when the next one comes.
  for (auto it = m_prompts.begin(); it != m_prompts.end();) {
    if (!it->second->parent())
      it = m_prompts.erase(it);
    else
      ++it;
  }
  const PromptId id = m_nextId++;
  m_prompts[id] = toast;
  return id;
}

void ToastNetDialogs::removePrompt(PromptId id) {
  auto it = m_prompts.find(id);
  // An id already removed, or swept out by showPrompt() after a tap, is ignored, so removing twice
  // does no harm.
  if (it == m_prompts.end()) return;
  if (it->second->parent()) it->second->removeFromParent(true);
  m_prompts.erase(it);
}

void ToastNetDialogs::showToast(const std::string& text) {
  // No id or pointer is kept, so this class cannot take the notice down again.
  if (ToastLayer* toast = ToastLayer::selfClosing(text.c_str())) toast->addToRunningScene(kPromptZ);
}

void ToastNetDialogs::addWaitOverlay() {
  (new NetPopUpBox())->addToParent();
}
