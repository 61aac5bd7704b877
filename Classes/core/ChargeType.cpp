/*
 * Holds the charge type in one atomic; relaxed access keeps each read whole but orders no other
 * memory.
 */
#include "core/ChargeType.h"

#include <atomic>

namespace {
std::atomic<int> g_chargeType{kDefaultChargeType};
}

int getChargeType() {
  return g_chargeType.load(std::memory_order_relaxed);
}

void setChargeType(int chargeType) {
  g_chargeType.store(chargeType, std::memory_order_relaxed);
}
