#pragma once
// Wall-clock readings through the platform's clock seam (tests install a
// manual clock).
#include <cstdint>

// Time of day in milliseconds (seconds x 1000 + microseconds / 1000),
// wrapping in 32 bits: use it only for differences.
int32_t millisecondNow();
// Time of day in whole seconds.
int32_t getSecondNow();
