#pragma once
// NetDialogs that only keep what was asked, in order, with the buttons
// given (a test presses them). The overlay is a plain, invisible layer with
// the overlay's tag and z on the running scene, so it lives and dies with
// that scene as the real one does.
#include <string>
#include <vector>

#include "net/seams/NetDialogs.h"

class RecordingNetDialogs : public NetDialogs {
 public:
  enum class Kind { Shared, Prompt, Toast };
  struct Shown {
    Kind kind;
    PromptId id;
    std::string text;
    std::vector<NetButton> buttons;
    bool tapCloses;
    bool showing;  // until removed (toasts: never removed here)
  };

  void showSharedPrompt(const std::string& text, std::vector<NetButton> buttons) override;
  bool hasSharedPrompt() const override;
  void removeSharedPrompt() override;
  PromptId showPrompt(const std::string& text, std::vector<NetButton> buttons, bool tapCloses) override;
  void removePrompt(PromptId id) override;
  void showToast(const std::string& text) override;
  void addWaitOverlay() override;

  const std::vector<Shown>& shown() const { return m_shown; }
  int count(Kind kind) const;
  // Those of that kind with that text.
  int count(Kind kind, const std::string& text) const;
  // The last one of that kind, or null.
  const Shown* last(Kind kind) const;
  // Runs the action of the button with that caption on the last prompt of
  // that kind; false when there is no such button.
  bool press(Kind kind, const std::string& caption);
  int overlaysAdded() const { return m_overlaysAdded; }
  void clear();

 private:
  Shown* find(PromptId id);
  std::vector<Shown> m_shown;
  PromptId m_nextId = 1;
  PromptId m_shared = 0;
  int m_overlaysAdded = 0;
};
