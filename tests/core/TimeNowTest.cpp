/*
 * Pins getSecondNow and millisecondNow to a ManualClock so that exact values can be compared, and
 * uninstalls it at the end because the clock lives on the test's stack.
 */
#include "core/TimeNow.h"

#include <gtest/gtest.h>

#include "trestle/testing/ManualClock.h"

namespace {

TEST(TimeNowTest, ReadsTheInstalledClock) {
  trestle::ManualClock clock(1767605400);
  trestle::Clock::install(&clock);
  clock.advance(0.2505);
  EXPECT_EQ(getSecondNow(), 1767605400);
  // 1767605400250 ms wraps in 32 bits.
  EXPECT_EQ(millisecondNow(), static_cast<int32_t>(static_cast<uint32_t>(1767605400250ULL)));
  // Only differences of the wrapped value are meaningful: the reading here is negative, yet 1.5 s
  // later it has grown by 1500.
  const int32_t before = millisecondNow();
  clock.advance(1.5);
  EXPECT_EQ(millisecondNow() - before, 1500);
  EXPECT_EQ(getSecondNow(), 1767605401);
  trestle::Clock::install(nullptr);
}

}  // namespace
