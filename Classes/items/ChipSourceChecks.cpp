/*
 * Judges a tapped stage from a plain set of facts and returns one verdict with its text. check
 * returns at the first condition that applies, so the order of its tests decides which message a
 * player with several obstacles sees. Nothing here reads game state or sends a request: the caller
 * fills Facts and acts on the Step.
 */
#include "items/ChipSourceChecks.h"

#include <cstdio>

namespace chipsource {

namespace {

const char* const kLeadershipText = "您当前领导力已超上限,请调整队伍再来战斗";
const char* const kNoTriesText = "今日当前关卡次数已用完";
const char* const kRechargeText = "你当前元宝不足,是否充值元宝?";
const char* const kBuyStaminaFormat =
    "你的体力不足,现在花费%d元宝即可在现有体力基础上再获得100体力。\n今天剩余购买次数 %d";
const char* const kSpentHintFormat =
    "您今天的体力购买次数已用完!\n请明天再购买\n(更多充值可获更多每日购买次数)\n今天剩余购买次数为 %d";
const char* const kSpentFormat = "您今天的体力购买次数已用完!\n请明天再购买\n今天剩余购买次数为 %d";
const char* const kCardBagFullFormat = "卡牌背包已满(%d/%d),请整理背包后再来挑战!";
const char* const kCardBagCapFormat = "卡牌背包已达(%d/250),无法继续扩充!";
const char* const kWeaponBagFullFormat = "法宝背包已满(%d/%d),请整理背包后再来挑战!";
const char* const kWeaponBagCapFormat = "法宝背包已达(%d/250),无法继续扩充!";

template <class... Args>
std::string format(const char* pattern, Args... args) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

Step step(Verdict verdict, std::string text = {}) {
  return Step{verdict, std::move(text)};
}

Step bagStep(bool cards, int owned, int limit, bool hasPrices) {
  if (!hasPrices) return step(Verdict::AskPrices);
  // Below the cap the text shows owned and limit, such as 60/60. The two cap texts spell out 250
  // themselves, so a change of kBagCap has to reach them too.
  if (owned < kBagCap)
    return cards ? step(Verdict::CardBagFull, format(kCardBagFullFormat, owned, limit))
                 : step(Verdict::WeaponBagFull, format(kWeaponBagFullFormat, owned, limit));
  return cards ? step(Verdict::CardBagAtCap, format(kCardBagCapFormat, owned))
               : step(Verdict::WeaponBagAtCap, format(kWeaponBagCapFormat, owned));
}

}  // namespace

Step check(const Facts& f) {
  if (f.leadershipUsed > f.leadershipLimit) return step(Verdict::Leadership, kLeadershipText);
  if (f.triesLeft == 0) return step(Verdict::Refuse, kNoTriesText);
  // Exactly enough is enough: a cost of 6 with 6 stamina is not short.
  const bool staminaShort = f.staminaCost > f.stamina;
  if (staminaShort && f.staminaBuysLeft != 0) {
    if (!f.hasPrices) return step(Verdict::AskPrices);
    if (f.gold < f.staminaPrice) return step(Verdict::RechargeForStamina, kRechargeText);
    return step(Verdict::BuyStamina, format(kBuyStaminaFormat, f.staminaPrice, f.staminaBuysLeft));
  }
  if (staminaShort) {
    // Both read the price record; without it the price is unknown.
    if (!f.hasPrices) return step(Verdict::AskPrices);
    // Gold is tested before the spent text, so with a price of 50 and 20 gold the player is
    // offered a recharge even with no purchases left.
    if (f.gold < f.staminaPrice) return step(Verdict::RechargeForStamina, kRechargeText);
    return step(Verdict::StaminaSpent,
                format(f.rechargeHint ? kSpentHintFormat : kSpentFormat, f.staminaBuysLeft));
  }
  // A bag holding exactly its limit is already full. When both bags are full, the cards are
  // reported.
  if (f.cards >= f.cardLimit) return bagStep(true, f.cards, f.cardLimit, f.hasPrices);
  if (f.weapons >= f.weaponLimit) return bagStep(false, f.weapons, f.weaponLimit, f.hasPrices);
  return step(Verdict::Pass);
}

}  // namespace chipsource
