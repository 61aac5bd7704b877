#pragma once
// Scrambler settings for tests (never the edition's).
#include <cstdint>

#include "net/link/LinkConfig.h"

namespace testsupport {

// Settings simple enough to scramble by hand, used by the golden byte
// vectors: sendMap[b] = b ^ 0xA5 (its own inverse), a = 0x00020000 and
// b = 0x00030000, so G(x) = (2x + 3) & 0xFFFF, and m = 0x11223344.
LinkConfig handLinkConfig();

// A pseudo-random permutation and constants drawn from `seed`, for round
// trips and end-to-end tests.
LinkConfig shuffledLinkConfig(uint32_t seed);

}  // namespace testsupport
