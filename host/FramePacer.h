#pragma once
// The host's frame clock.
//
// Paced (the default), each frame is given the real time since the last
// one (a stall counts as at most a quarter second) and the loop sleeps to
// keep 60 frames a second.
//
// Unpaced, every frame is 1/60 s of a clock of its own that moves only
// with the frames (installed as the game's wall clock from the real time
// of the start), and frames follow one another without sleeping. The
// servers still answer in real time, so before each frame the pacer waits
// until `settled` says nothing is on its way, for at most one frame's
// interval: a quick server's reply always lands in the frame it would have
// at 60 frames a second, and a slow or silent one is waited for at the
// paced rate, so the game's timers (the wait overlay, the reconnect) see
// the same seconds either way.
#include <chrono>
#include <functional>
#include <memory>

class SteppedClock;

class FramePacer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  FramePacer(bool unpaced, std::function<bool()> settled);
  ~FramePacer();
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;

  // Before a frame: the seconds to tick it with.
  double beforeFrame();
  // After it: paced, sleeps until the next frame is due.
  void afterFrame();

 private:
  using Clock = std::chrono::steady_clock;
  std::function<bool()> m_settled;
  std::unique_ptr<SteppedClock> m_stepped;  // unpaced only
  Clock::duration m_interval;
  bool m_started = false;
  Clock::time_point m_last;
  Clock::time_point m_next;
};
