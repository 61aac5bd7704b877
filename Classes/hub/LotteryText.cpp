/*
 * Builds the lottery's texts by filling printf formats with prices, bag counts and rates. The
 * functions keep no state: what they say depends only on their arguments, and the choice between
 * cards and weapons comes down to picking one of two format pairs. The texts for buying slots are
 * passed on to the shared bag offer.
 */
#include "hub/LotteryText.h"

#include <cstdio>

#include "control/BagExpandOffer.h"

namespace {

const char* const kPointsOfferFormat = "兑换一个消耗友情点数为%d\n兑换十个消耗为%d";
const char* const kGoldCardOfferFormat =
    "购买一个消耗元宝数为%d\n购买十个消耗为%d\n(购十个万能碎片必送五星卡牌)";
// The rate is followed by a "%" passed as an argument.
const char* const kGoldWeaponOfferFormat =
    "购买一个消耗元宝数为%d\n购买十个消耗为%d\n(本次购十个赠送五星法宝概率为%d%s)";
const char* const kPointsShortFormat = "抱歉,至少需要友情点为%d,你当前友情点数不足,无法兑换";
const char* const kRechargeFormat = "您的元宝不足%d,无法购买,是否进行充值?";

// The two bags' texts.
struct BagTexts {
  const char* shortFormat;  // owned / capacity
  const char* fullFormat;   // owned / limit
};
const BagTexts kCardBag = {"卡牌背包不足(%d/%d),请整理背包后再来购买!",
                           "卡牌背包已满(%d/%d),请整理背包后再来购买!"};
const BagTexts kWeaponBag = {"法宝背包不足(%d/%d),请整理背包后再来购买!",
                             "法宝背包已满(%d/%d),请整理背包后再来购买!"};

const BagTexts& bag(bool cards) {
  return cards ? kCardBag : kWeaponBag;
}

// Both numbers are always passed; printf ignores surplus arguments, so formats with a single %d
// work too. Text beyond 511 bytes would be cut off, and a Chinese character takes three in UTF-8.
std::string format(const char* fmt, int a, int b = 0) {
  char text[512];
  std::snprintf(text, sizeof text, fmt, a, b);
  return text;
}

}  // namespace

std::string lotteryOfferText(const LotteryOffer& offer) {
  if (offer.byPoints) return format(kPointsOfferFormat, offer.priceOne, offer.priceTen);
  if (offer.cards) return format(kGoldCardOfferFormat, offer.priceOne, offer.priceTen);
  char text[512];
  // Needs three numbers and a string, more than format takes. A rate of 30 reads as 30%.
  std::snprintf(text, sizeof text, kGoldWeaponOfferFormat, offer.priceOne, offer.priceTen, offer.fiveStarRate,
                "%");
  return text;
}

std::string lotteryPointsShortText(int price) {
  return format(kPointsShortFormat, price);
}

std::string lotteryRechargeText(int price) {
  return format(kRechargeFormat, price);
}

std::string lotteryBagText(bool cards, int owned, int capacity) {
  // The limit is tested before the capacity: 250 owned gives the full text with 250/250 whatever
  // the capacity, while 98 owned of 100 gives the short text with 98/100.
  if (owned >= kLotteryBagLimit) return format(bag(cards).fullFormat, owned, kLotteryBagLimit);
  return format(bag(cards).shortFormat, owned, capacity);
}

std::string lotteryExpandText(bool cards, int price) {
  return bagExpandText(cards, price);
}

const char* lotteryExpandNoGoldText(bool cards) {
  return bagExpandNoGoldText(cards);
}

const char* lotteryDrawRefusalText(int result) {
  return result == 11 ? "元宝或者友情点数不足,请及时充值" : "服务器运行出错";
}

const char* lotteryBagReplyText(int result) {
  if (result == 1) return "购买成功";
  if (result == 11) return "元宝不足,请及时充值";
  return nullptr;
}
