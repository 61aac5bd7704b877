/*
 * Holds a process-wide pointer to the clock in use, at first the system clock; localTime() goes
 * through the virtual nowMicros(), so it follows the clock it is called on.
 */
#include "trestle/base/Clock.h"

#include <atomic>
#include <sys/time.h>

namespace trestle {
namespace {
SystemClock gSystemClock;
std::atomic<Clock*> gClock{&gSystemClock};
}  // namespace

int64_t SystemClock::nowMicros() const {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  // Widened before multiplying, as a 32-bit time_t would overflow; 2 s and 500 us give 2000500.
  return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
}

std::tm Clock::localTime() const {
  time_t t = static_cast<time_t>(nowSeconds());
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

Clock& Clock::current() { return *gClock.load(); }

void Clock::install(Clock* clock) { gClock.store(clock ? clock : &gSystemClock); }

}  // namespace trestle
