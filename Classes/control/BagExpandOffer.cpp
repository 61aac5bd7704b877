/*
 * Prices and words the offer of more bag places; the same `cards` flag must go to each function,
 * or price and text disagree.
 */
#include "control/BagExpandOffer.h"

#include <cstdio>

#include "core/CapacityInfo.h"

namespace {

// Where the bag prices stand in the capacity price record.
constexpr int kCardBagPrice = 0;
constexpr int kWeaponBagPrice = 1;

}  // namespace

int bagExpandPrice(const CapacityInfo* prices, bool cards) {
  // A result of 0 can also mean that no record exists, so callers must test `prices` themselves.
  return prices ? prices->nValue[cards ? kCardBagPrice : kWeaponBagPrice].get() : 0;
}

std::string bagExpandText(bool cards, int price) {
  char text[160];
  std::snprintf(text, sizeof text, cards ? "是否花费%d元宝购买5格卡牌背包上限？" : "是否花费%d元宝购买5格法宝背包上限？",
                price);
  return text;
}

const char* bagExpandNoGoldText(bool cards) {
  return cards ? "你当前元宝不足,是否充值元宝扩充卡牌背包?" : "你当前元宝不足,是否充值元宝扩充法宝背包?";
}
