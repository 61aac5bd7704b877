#pragma once
// Drives the director's frame loop with a fixed dt (1/60 s by default).
// Every frame first moves an installed ManualClock by dt (also while the
// animation is stopped: wall time passes even when nothing runs), then
// ticks the director.
#include <cstdint>
#include <functional>

namespace trestle {

class FrameDriver {
 public:
  static constexpr double kDefaultDt = 1.0 / 60;
  explicit FrameDriver(double dt = kDefaultDt) : dt_(dt) {}

  double dt() const { return dt_; }
  void step(int frames = 1);
  // Whole frames covering `seconds` (0.5 s = 30 frames at 60 per second).
  void advance(double seconds);
  // Steps until `done` holds (checked before each frame) or `maxSeconds`
  // of frames have run; answers whether `done` held.
  bool advanceUntil(const std::function<bool()>& done, double maxSeconds);
  static int framesFor(double seconds, double dt);

  uint64_t frames() const { return frames_; }
  double seconds() const { return frames_ * dt_; }

 private:
  double dt_;
  uint64_t frames_ = 0;
  int64_t clockMicros_ = 0;  // wall time given to the clock so far
};

}  // namespace trestle
