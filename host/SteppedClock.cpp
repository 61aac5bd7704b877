#include "SteppedClock.h"

#include <cmath>

#include "FramePacer.h"

int64_t SteppedClock::nowMicros() const {
  // From the frame count, so that 1/60 s (16666.67 us) does not drift.
  return m_startMicros + std::llround(static_cast<double>(m_frames.load()) * FramePacer::kFrameSeconds * 1e6);
}
