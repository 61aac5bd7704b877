#include "core/TimeNow.h"

#include "trestle/base/Clock.h"

int32_t millisecondNow() {
  // Wrap through unsigned arithmetic: a signed narrowing of an out-of-range
  // value is what the 32-bit reading means, done without relying on it.
  const auto millis = static_cast<uint64_t>(trestle::Clock::current().nowMillis());
  return static_cast<int32_t>(static_cast<uint32_t>(millis));
}

int32_t getSecondNow() { return static_cast<int32_t>(trestle::Clock::current().nowSeconds()); }
