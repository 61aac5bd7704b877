#pragma once
// The wall-clock seam. Game code reads time of day only through here, so
// tests can install a ManualClock that the frame driver advances.
#include <cstdint>
#include <ctime>

namespace trestle {

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds since the Unix epoch.
  virtual int64_t nowMicros() const = 0;
  int64_t nowSeconds() const { return nowMicros() / 1000000; }
  int64_t nowMillis() const { return nowMicros() / 1000; }
  // Broken-down local time of nowSeconds().
  std::tm localTime() const;

  // The installed clock (the system clock unless a test installed one).
  static Clock& current();
  // Installs `clock` (not owned); null restores the system clock.
  static void install(Clock* clock);
};

class SystemClock : public Clock {
 public:
  int64_t nowMicros() const override;
};

}  // namespace trestle
