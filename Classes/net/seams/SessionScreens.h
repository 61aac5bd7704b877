#pragma once
// What the log-in and session replies ask of the layers above the server
// link that is not a call on a showing panel: the scenes they open and the
// plain text of a colour-markup broadcast. The entry screens (and the
// toolkit's markup reader) implement it and install themselves; until they
// do, RecordingSessionScreens counts what was asked. Main thread only.
#include <string>

class SessionScreens {
 public:
  virtual ~SessionScreens() = default;

  // The installed implementation, or the process's recording one.
  static SessionScreens& current();
  // Not owned; null restores the recording one.
  static void install(SessionScreens* screens);

  // The card list of an admitted log-in: a new in-game scene (status bar,
  // panel multiplexer with all 67 panels at tag 0, panel 0 showing)
  // replaces the running scene.
  virtual void openInGameScene() = 0;
  // An account without a role: a new scene with the opening story (text
  // flag 1) replaces the running one.
  virtual void openStoryIntro() = 0;
  // An account without a role that has seen the story: a new scene with the
  // role choice replaces the running one.
  virtual void openRoleChoice() = 0;
  // The texts of a colour-markup text's segments ("[x=N]text[/x]"), joined,
  // for the chat's copy of a broadcast (default colour white).
  virtual std::string markupPlainText(const std::string& markup) = 0;
};

class RecordingSessionScreens : public SessionScreens {
 public:
  void openInGameScene() override { ++inGameScenes; }
  void openStoryIntro() override { ++storyIntros; }
  void openRoleChoice() override { ++roleChoices; }
  // Without the markup reader the text goes to the chat as it came.
  std::string markupPlainText(const std::string& markup) override { return markup; }

  int inGameScenes = 0;
  int storyIntros = 0;
  int roleChoices = 0;
};
