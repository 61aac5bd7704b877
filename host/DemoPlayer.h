#pragma once
// Plays the demo as a newcomer would: taps through the opening cartoon
// (the skip button once it shows), waits on the log-in screen until the
// zone list and the channel's session are in, then taps the enter button
// once. In the game it opens the campaign from the hub, taps the first
// chapter and its first stage, pages through the stage's dialogue, goes on
// from the helper choice without a helper, starts the fight from the
// line-up confirmation at the top speed; at the first wave's end it
// revives the felled card and moves on (or, told so, moves on without the
// revive), watches the second wave to the
// result screen and leaves it for the stage list; then it is done. Each step waits for its screen and taps
// once; a later step of the road is one more case of the steps. Touches go
// through the director's touch dispatcher like a finger's.
#include <functional>
#include <string>

class DemoPlayer {
 public:
  using Printer = std::function<void(const std::string&)>;
  explicit DemoPlayer(Printer print) : m_print(std::move(print)) {}

  void frame(unsigned long frameNumber);
  bool pressedEnter() const { return m_pressedEnter; }
  // False: the first wave's felled card stays down and the fight goes on.
  void setRevive(bool revive) { m_revive = revive; }
  // The stage was fought through the helper choice, the line-up, both
  // waves and the result screen, and the stage list shows again.
  bool reachedStage() const { return m_step == Step::Done; }

 private:
  enum class Step {
    Hub,
    Chapters,
    Stages,
    Stage,
    HelperChoice,
    LineUp,
    Fight,
    Revive,
    MoveOn,
    Result,
    BackToStages,
    Done,
  };
  void playCampaign(unsigned long frameNumber);
  static void playAtTopSpeed();

  Printer m_print;
  unsigned long m_nextTap = 0;
  bool m_pressedEnter = false;
  bool m_revive = true;
  Step m_step = Step::Hub;
};
