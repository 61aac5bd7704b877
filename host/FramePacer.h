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
// until the link is settled (nothing on its way), for at most one frame's
// interval: a quick server's reply always lands in the frame it would have
// at 60 frames a second, and a slow one is waited for at the paced rate.
// A silence is not waited for without end: once the same silence (the link
// unsettled, and no step of its own since: nothing written, no connection
// begun, made or closed) has been waited for kSilenceSeconds of real time,
// frames run free until the link takes a step or settles, so the game's
// timers (the wait overlay, the reconnect, the network dialog) run out at
// the frames' speed.
#include <chrono>
#include <functional>
#include <memory>

class SteppedClock;

class FramePacer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  // Far above any reply a local server gives, far below the game's
  // half-minute timers: a server that stays silent this long is left to
  // those timers.
  static constexpr double kSilenceSeconds = 1.5;

  // What the frame loop sees of the link before a frame. A change of the
  // connection or of the client's work is a step of the link's own, and
  // ends a silence (a request written is reported back, and so settles).
  struct Link {
    bool settled = true;     // nothing on its way
    bool connected = false;  // the game server's connection is up
    bool busy = false;       // the client connects, writes or closes
    bool sameSteps(const Link& other) const { return connected == other.connected && busy == other.busy; }
  };

  FramePacer(bool unpaced, std::function<Link()> link);
  ~FramePacer();
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;

  // Before a frame: the seconds to tick it with.
  double beforeFrame();
  // After it: paced, sleeps until the next frame is due.
  void afterFrame();

 private:
  using Clock = std::chrono::steady_clock;
  void waitForLink();

  std::function<Link()> m_link;
  std::unique_ptr<SteppedClock> m_stepped;  // unpaced only
  Clock::duration m_interval;
  Clock::duration m_silenceLimit;
  Clock::duration m_silence{};  // the present silence, waited for so far
  Link m_seen;                  // the link before the last frame
  bool m_started = false;
  Clock::time_point m_last;
  Clock::time_point m_next;
};
