#include "core/ItemRecords.h"

bool Frag::canCompose(int owned, int universal) const {
  // Compared as reals: half of an odd ExchangeNum is not rounded either way.
  if (static_cast<double>(owned) < ExchangeNum * 0.5) return false;
  return static_cast<long long>(owned) + universal >= ExchangeNum;
}
