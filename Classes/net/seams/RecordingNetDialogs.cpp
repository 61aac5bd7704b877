/*
 * Logs each prompt and toast as an entry in m_shown, which keeps it after removal with `showing`
 * cleared. Prompts and toasts draw ids from one counter, and m_shared names the current shared
 * prompt. Only the wait overlay touches the real scene.
 */
#include "net/seams/RecordingNetDialogs.h"

#include <utility>

#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

void RecordingNetDialogs::showSharedPrompt(const std::string& text, std::vector<NetButton> buttons) {
  // Must come before m_shared is overwritten, or the old entry would stay marked as showing.
  removeSharedPrompt();
  m_shared = m_nextId++;
  m_shown.push_back({Kind::Shared, m_shared, text, std::move(buttons), false, true});
}

bool RecordingNetDialogs::hasSharedPrompt() const {
  return m_shared != 0;
}

void RecordingNetDialogs::removeSharedPrompt() {
  if (Shown* s = find(m_shared)) s->showing = false;
  m_shared = 0;
}

NetDialogs::PromptId RecordingNetDialogs::showPrompt(const std::string& text, std::vector<NetButton> buttons,
                                                     bool tapCloses) {
  const PromptId id = m_nextId++;
  m_shown.push_back({Kind::Prompt, id, text, std::move(buttons), tapCloses, true});
  return id;
}

void RecordingNetDialogs::removePrompt(PromptId id) {
  if (Shown* s = find(id)) s->showing = false;
}

void RecordingNetDialogs::showToast(const std::string& text) {
  m_shown.push_back({Kind::Toast, m_nextId++, text, {}, true, true});
}

void RecordingNetDialogs::addWaitOverlay() {
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  // A request without a scene, or with an overlay already there, is not counted.
  if (!scene || scene->getChildByTag(kWaitOverlayTag)) return;
  ++m_overlaysAdded;
  scene->addChild(trestle::Layer::create(), kWaitOverlayZ, kWaitOverlayTag);
}

int RecordingNetDialogs::count(Kind kind) const {
  int n = 0;
  for (const Shown& s : m_shown) n += s.kind == kind ? 1 : 0;
  return n;
}

int RecordingNetDialogs::count(Kind kind, const std::string& text) const {
  int n = 0;
  for (const Shown& s : m_shown) n += s.kind == kind && s.text == text ? 1 : 0;
  return n;
}

const RecordingNetDialogs::Shown* RecordingNetDialogs::last(Kind kind) const {
  // Searches from the newest entry back and ignores `showing`, so a removed prompt can still be
  // found and pressed. The pointer holds only until m_shown next grows or is cleared.
  for (auto it = m_shown.rbegin(); it != m_shown.rend(); ++it) {
    if (it->kind == kind) return &*it;
  }
  return nullptr;
}

bool RecordingNetDialogs::press(Kind kind, const std::string& caption) {
  const Shown* s = last(kind);
  if (!s) return false;
  for (const NetButton& button : s->buttons) {
    if (button.caption != caption) continue;
    // A copy: the action may show or remove prompts, which moves m_shown.
    std::function<void()> action = button.onPress;
    if (action) action();
    // True means the button was found, even if it has no action.
    return true;
  }
  return false;
}

void RecordingNetDialogs::clear() {
  // m_nextId keeps counting, so an id from before the clear matches no later entry.
  m_shown.clear();
  m_shared = 0;
  m_overlaysAdded = 0;
}

RecordingNetDialogs::Shown* RecordingNetDialogs::find(PromptId id) {
  // 0 means no prompt, which lets removeSharedPrompt pass m_shared unchecked.
  if (id == 0) return nullptr;
  for (Shown& s : m_shown) {
    if (s.id == id) return &s;
  }
  return nullptr;
}
