#pragma once
// A wall clock that moves only when the host steps a frame: unpaced runs
// read the same seconds whatever the machine's speed.
#include <atomic>
#include <cstdint>

#include "trestle/base/Clock.h"

class SteppedClock : public trestle::Clock {
 public:
  explicit SteppedClock(int64_t startMicros) : m_startMicros(startMicros) {}
  int64_t nowMicros() const override;
  void step() { ++m_frames; }

 private:
  int64_t m_startMicros;
  std::atomic<int64_t> m_frames{0};  // read on the network's threads too
};
