#pragma once
// A wall clock that moves only when told: the frame driver advances it by
// each frame's dt; jump() moves it without frames (time in the background).
#include <atomic>
#include <cstdint>

#include "trestle/base/Clock.h"

namespace trestle {

class ManualClock : public Clock {
 public:
  // 2026-01-05 09:30:00 UTC unless told otherwise.
  static constexpr int64_t kDefaultStartSeconds = 1767605400;
  explicit ManualClock(int64_t startSeconds = kDefaultStartSeconds) : micros_(startSeconds * 1000000) {}
  int64_t nowMicros() const override { return micros_.load(); }
  void advance(double seconds) { micros_ += static_cast<int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5)); }
  void jump(double seconds) { advance(seconds); }
  void setSeconds(int64_t seconds) { micros_ = seconds * 1000000; }

 private:
  std::atomic<int64_t> micros_;
};

}  // namespace trestle
