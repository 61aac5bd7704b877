#pragma once
// Where a fight leaves to: the in-game scene built anew on the panel its
// fight mode names (the hub and its panels are above the battle screens),
// and, on the story road, the dialogue after the scripted fight (an entry
// screen). The fight layer decides when; this seam does it. The panel map
// installs the screens' form whenever it fills a multiplexer; until then
// (and in the fight's own tests) the default only counts and logs.
// Main thread only.
class FightWaveEnd {
 public:
  virtual ~FightWaveEnd() = default;

  // The installed one, or the default.
  static FightWaveEnd& current();
  // Not owned; null restores the default.
  static void install(FightWaveEnd* handler);
  static bool hasInstalled();

  // The fight is over: a new in-game scene showing `panelId`, no transition
  // record, replacing the running scene without a transition.
  virtual void openHub(int panelId);
  // The scripted fight's wave ended: the story dialogue after the fight in
  // a new scene behind a 0.5 s fade through black.
  virtual void openStoryEnd();

  // What was asked, counted by these base forms (overrides call them).
  int hubOpens = 0;
  int lastHubPanel = -1;
  int storyEnds = 0;
};
