#pragma once
// Plays the demo as a newcomer would: taps through the opening cartoon
// (the skip button once it shows), waits on the log-in screen until the
// zone list and the channel's session are in, then taps the enter button
// once. In the game it opens the campaign from the hub, taps the first
// chapter and its first stage, pages through the stage's dialogue, takes
// the first helper the helper choice offers, starts the fight from the
// line-up confirmation at the top speed and watches the fight's first wave
// to its end; then it is done. Each step waits for its screen and taps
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
  // The stage was entered through the helper choice and the line-up, and
  // the fight's first wave played to its end.
  bool reachedStage() const { return m_step == Step::Done; }

 private:
  enum class Step { Hub, Chapters, Stages, Stage, HelperChoice, LineUp, Fight, Done };
  void playCampaign(unsigned long frameNumber);
  static void playAtTopSpeed();

  Printer m_print;
  unsigned long m_nextTap = 0;
  bool m_pressedEnter = false;
  Step m_step = Step::Hub;
};
