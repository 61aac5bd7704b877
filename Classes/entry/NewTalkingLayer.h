#pragma once
// The black story screen of a new account: five lines fading in one after
// another. A touch completes the fade; a touch after the fifth line was
// fully shown goes on:
//   text 1 (the opening story) -> dialogue 11111111 -> the scripted first
//     fight (StoryFight) -> dialogue 22222222 -> text 2;
//   text 2 -> the role choice, in a new scene behind a 0.5 s fade.
// Touches at -128, swallowing.
#include "trestle/nodes/Layer.h"

struct GameLevel;
namespace trestle {
class TextLabel;
}

class NewTalkingLayer : public trestle::Layer {
 public:
  static constexpr int kLineCount = 5;
  static constexpr int kOpeningStory = 1;
  static constexpr int kAfterFight = 2;
  static constexpr const char* kFont = "Arial";
  static constexpr float kFontSize = 30;
  static constexpr float kLineDelay = 1.5f;
  static constexpr float kFadeSeconds = 1;
  static constexpr float kSceneFade = 0.5f;

  // The two tables of five UTF-8 lines.
  static const char* const kStoryText[2][kLineCount];

  static NewTalkingLayer* create();
  // 1 or 2, before the screen enters.
  void setTextFlag(int flag);
  int textFlag() const { return m_nTextFlag; }

  // The log-in reply's road for an account without a role: a new scene
  // with the opening story replaces the running one.
  static void openStoryIntro();
  // The fight screen's end on the story road: dialogue 22222222 in a new
  // scene behind a 0.5 s fade; its end opens text 2.
  static void showFightEndDialogue();

  // End of dialogue 11111111: the scripted fight.
  void callBackMenuData(GameLevel* stage);
  // End of dialogue 22222222: a new scene with text 2, behind a 0.5 s fade.
  void callBackMenuDataTwo(GameLevel* stage);

  void onEnter() override;
  bool touchBegan(trestle::Touch* touch) override;

  trestle::TextLabel* line(int i) const { return (i >= 0 && i < kLineCount) ? m_lines[i] : nullptr; }

 private:
  NewTalkingLayer() = default;
  bool init() override;
  void goOn();

  int m_nTextFlag = kOpeningStory;
  trestle::TextLabel* m_lines[kLineCount] = {};
};
