/*
 * Answers the panel's questions from the arguments alone: may a draw go out, may a result be
 * confirmed, which button looks active, which text to show. Nothing is stored here, so the caller
 * passes the current picks, menu state and price record with each call.
 */
#include "cards/ReplayceRules.h"

#include "core/CapacityInfo.h"

namespace replayce {

namespace {
const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kGrey(166, 166, 166);
}  // namespace

bool price(const CapacityInfo* limits, bool cards, int* out) {
  // Without a record *out is left as it was, so the return value must be tested before the price
  // is used.
  if (!limits) return false;
  *out = limits->nValue[cards ? kCardPriceIndex : kWeaponPriceIndex].get();
  return true;
}

DrawStep drawStep(bool havePicks, const CapacityInfo* limits, bool cards, int gold) {
  if (!havePicks) return DrawStep::Nothing;
  int cost = 0;
  if (!price(limits, cards, &cost)) return DrawStep::NoPrice;
  // Gold equal to the price is enough: at a price of 50, 50 gold gives Send and 49 gives NoGold.
  if (gold < cost) return DrawStep::NoGold;
  return DrawStep::Send;
}

bool mayConfirm(bool havePicks, bool busy, int menuState) {
  return havePicks && !busy && menuState == kDrawn;
}

ButtonColours buttonColours(int menuState) {
  switch (menuState) {
    case kPicked:
      return {kWhite, kGrey};
    case kDrawn:
      return {kWhite, kWhite};
    default:
      return {kGrey, kGrey};
  }
}

const char* drawReplyText(int result, bool cards) {
  switch (result) {
    case 1:
      return nullptr;
    case 11:
      return cards ? "同一张卡牌无法置换" : "同一张法宝无法置换";
    case 12:
      return cards ? "卡牌不存在" : "法宝不存在";
    case 13:
      return cards ? "当前卡牌不可以置换" : "当前法宝不可以置换";
    case 14:
      return "元宝不足,请及时充值";
    default:
      return "服务器运行出错";
  }
}

const char* noGoldFormat() {
  return "你身上元宝不足！\n随机置换消耗%d元宝，是否充值？";
}

const char* slotHint(bool cards) {
  return cards ? "点击添加\n五星卡牌" : "点击添加\n五星法宝";
}

const char* tooFewText(bool cards) {
  return cards ? "抱歉！您至少需要有两张未上阵的五星卡牌才能使该功能"
               : "抱歉！您至少需要有两张未携带的五星法宝才能使该功能";
}

}  // namespace replayce
