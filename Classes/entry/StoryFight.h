#pragma once
// The scripted first fight of a new account (the opening-story road): after
// dialogue 11111111 the built-in battle record is played as if the server
// had sent it, and the fight screen, seeing `bStoryIntro`, ends with
// NewTalkingLayer::showFightEndDialogue() instead of the result panel.
//
// The story road reaches the fight only through this seam. Until another is
// installed, the reply pump plays its built-in record
// (AnalyPackange::dealFightInfo), whose start-battle handler opens the fight
// scene through the battle replies' own seam. Tests install the recording
// form. Main thread only.
class StoryFight {
 public:
  virtual ~StoryFight() = default;

  // The installed implementation, or the pump's.
  static StoryFight& current();
  // Not owned; null restores the pump's.
  static void install(StoryFight* fight);

  virtual void playOpeningFight() = 0;
};

// Plays the pump's built-in opening battle.
class PumpStoryFight : public StoryFight {
 public:
  void playOpeningFight() override;
};

// Counts the fights asked for.
class RecordingStoryFight : public StoryFight {
 public:
  void playOpeningFight() override { ++played; }
  int played = 0;
};
