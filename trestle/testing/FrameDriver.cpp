#include "trestle/testing/FrameDriver.h"

#include <cmath>

#include "trestle/base/Clock.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/ManualClock.h"

namespace trestle {

int FrameDriver::framesFor(double seconds, double dt) {
  if (seconds <= 0 || dt <= 0) return 0;
  // 3.55 s / (1/60 s) is 212.99999... in binary: allow for that.
  return static_cast<int>(std::ceil(seconds / dt - 1e-6));
}

void FrameDriver::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    ++frames_;
    // Whole microseconds per frame would drift (1/60 s is 16666.67 us), so
    // the clock gets the rounded running total instead.
    auto total = static_cast<int64_t>(std::llround(frames_ * dt_ * 1e6));
    if (auto* manual = dynamic_cast<ManualClock*>(&Clock::current()))
      manual->advance((total - clockMicros_) / 1e6);
    clockMicros_ = total;
    Director::instance().tick(dt_);
  }
}

void FrameDriver::advance(double seconds) {
  step(framesFor(seconds, dt_));
}

bool FrameDriver::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
  int limit = framesFor(maxSeconds, dt_);
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}

}  // namespace trestle
