#include "trestle/base/Random.h"

namespace trestle {
namespace {
Rand48 gDefault;
Random* gRandom = &gDefault;
}  // namespace

// The 48-bit linear congruential generator of the C library's *rand48.
long Rand48::next() {
  state_ = (state_ * 0x5DEECE66DULL + 0xB) & ((1ULL << 48) - 1);
  return static_cast<long>(state_ >> 17);
}

void Rand48::seed(long value) {
  state_ = ((static_cast<uint64_t>(static_cast<uint32_t>(value)) << 16) | 0x330E) & ((1ULL << 48) - 1);
}

Random& Random::current() { return *gRandom; }

void Random::install(Random* random) { gRandom = random ? random : &gDefault; }

}  // namespace trestle
