#pragma once
// What the reply pump and the session replies show the player: the network
// dialogs (one shared prompt at a time), the update prompt, result toasts
// and the network-wait overlay. The toolkit's toasts and wait box implement
// it on the screen side and install themselves; until they do, the
// recording form (RecordingNetDialogs) keeps what was asked, and tests
// read it. Main thread only.
//
// The pump itself looks for the overlay as the running scene's child with
// kWaitOverlayTag and removes it by that tag, so an implementation only
// adds it.
#include <functional>
#include <string>
#include <vector>

// A prompt's button: its caption (a sprite-frame name such as
// "affirmBtnStr.png", or a text such as "重新连接") and what it does. A
// button does not close its prompt; its action removes the prompt when it
// wants to.
struct NetButton {
  std::string caption;
  std::function<void()> onPress;
};

class NetDialogs {
 public:
  using PromptId = int;  // 0: none
  static constexpr int kWaitOverlayTag = 1000;
  static constexpr int kWaitOverlayZ = 1000;
  static constexpr int kSharedPromptZ = 2000;

  virtual ~NetDialogs() = default;

  // The installed implementation, or the process's recording one.
  static NetDialogs& current();
  // Not owned; null restores the recording one.
  static void install(NetDialogs* dialogs);

  // The shared prompt: a modal prompt on the running scene at
  // kSharedPromptZ that a tap never closes, only its buttons.
  virtual void showSharedPrompt(const std::string& text, std::vector<NetButton> buttons) = 0;
  virtual bool hasSharedPrompt() const = 0;
  // Removes it from its scene and forgets it; nothing when there is none.
  virtual void removeSharedPrompt() = 0;

  // A prompt added to the running scene that stays until one of its
  // buttons removes it, or, with tapCloses, a tap closes it.
  virtual PromptId showPrompt(const std::string& text, std::vector<NetButton> buttons, bool tapCloses) = 0;
  virtual void removePrompt(PromptId id) = 0;

  // A toast on the running scene that closes by itself.
  virtual void showToast(const std::string& text) = 0;

  // Adds the network-wait overlay to the running scene at kWaitOverlayZ
  // with kWaitOverlayTag. Callers first check that the scene has no child
  // with that tag.
  virtual void addWaitOverlay() = 0;
};
