/*
 * Runs a tapped stage through a chain of small checks. A check in the chain returns true when it
 * stops the player, and has then filled the Step handed to it. The calls are joined with ||, so
 * the first true ends the chain and its Step is returned; if all of them return false, the Step is
 * still the default Pass. Leadership is tested before either chain, and nothing is kept between
 * calls.
 */
#include "battle/StageEntryChecks.h"

#include <cstdio>

namespace stageentry {

namespace {

const char* const kLeadershipText = "您当前领导力已超上限,请调整队伍再来战斗";
const char* const kTriesSpentText = "今日当前关卡次数已用完";
const char* const kTriesOffer = "\n您今日的挑战次数已经用尽,是否要花费%d元宝进入副本?\n今日剩余购买次数：%d";
const char* const kTriesOfferHint =
    "\n您今日的挑战次数已经用尽,是否要花费%d元宝进入副本?\n(更多充值可获更多每日购买次数)\n今日剩余购买次数：%d";
const char* const kStaminaOfferHint =
    "你的体力不足,现在花费%d元宝即可在现有体力基础上再获得100体力。\n(更多充值可获更多每日购买次数)\n今天剩余购买次数 "
    "%d";

// The longest text above with its numbers fits.
constexpr size_t kTextBytes = 256;

// Without a format the text stays empty, as for AskPrices. snprintf ignores numbers that a format
// does not use, so one helper serves texts with none, one or two.
Step step(Verdict verdict, const char* format = nullptr, int a = 0, int b = 0) {
  Step s;
  s.verdict = verdict;
  if (format) {
    char text[kTextBytes];
    std::snprintf(text, sizeof text, format, a, b);
    s.text = text;
  }
  return s;
}

bool leadershipExceeded(const Facts& f) {
  return f.leadershipUsed > f.leadershipLimit;
}

bool campaignTries(const Facts& f, Step& out) {
  if (f.triesLeft != 0) return false;
  // The sale must be for the tapped stage: with scene 7 on sale and scene 8 tapped, the answer is
  // the plain refusal.
  if (f.buySceneId == f.sceneId && f.buySceneLeft > 0)
    out = step(Verdict::BuyTries, f.rechargeHint ? kTriesOfferHint : kTriesOffer, f.buyScenePrice, f.buySceneLeft);
  else
    out = step(Verdict::Refuse, kTriesSpentText);
  return true;
}

bool stamina(const Facts& f, Step& out) {
  if (!f.hasScene || f.staminaCost <= f.stamina) return false;
  // Spent buys are tested before missing prices, so no price request goes out when nothing can be
  // bought.
  if (f.staminaBuysLeft == 0)
    out = step(Verdict::StaminaSpent, f.rechargeHint ? kStaminaSpentHint : kStaminaSpent, f.staminaBuysLeft);
  else if (!f.hasPrices)
    out = step(Verdict::AskPrices);
  else if (f.gold < f.staminaPrice)
    out = step(Verdict::RechargeForStamina, kRechargeText);
  else
    out = step(Verdict::BuyStamina, f.rechargeHint ? kStaminaOfferHint : kStaminaOffer, f.staminaPrice,
               f.staminaBuysLeft);
  return true;
}

bool bag(bool applies, bool cards, int owned, int limit, bool hasPrices, Verdict full, Verdict atCap,
         Step& out) {
  if (!applies || owned < limit) return false;
  if (!hasPrices) {
    out = step(Verdict::AskPrices);
    return true;
  }
  // Growth is judged by the owned count, not the limit: 100 of 100 gives `full`, 250 of 250 gives
  // `atCap`.
  const bool growable = owned < kBagCap;
  out.verdict = growable ? full : atCap;
  out.text = bagFullText(cards, owned, limit, growable);
  return true;
}

bool bags(const Facts& f, Step& out) {
  return bag(f.hasScene, true, f.cards, f.cardLimit, f.hasPrices, Verdict::CardBagFull, Verdict::CardBagAtCap,
             out) ||
         bag(f.hasScene, false, f.weapons, f.weaponLimit, f.hasPrices, Verdict::WeaponBagFull,
             Verdict::WeaponBagAtCap, out);
}

bool activityTries(const Facts& f, Step& out) {
  if (f.triesLeft != 0) return false;
  if (f.activityBuysLeft != 0)
    out = step(Verdict::BuyActivityTries, kTriesOffer, f.activityPrice, f.activityBuysLeft);
  else
    out = step(Verdict::Refuse, kTriesSpentText);
  return true;
}

}  // namespace

std::string bagFullText(bool cards, int owned, int limit, bool growable) {
  // The verdict is a filler; the text alone is kept.
  if (growable) return step(Verdict::Refuse, cards ? kCardBagText : kWeaponBagText, owned, limit).text;
  return step(Verdict::Refuse, cards ? kCardBagCapText : kWeaponBagCapText, owned).text;
}

Step check(const Facts& f) {
  Step out;
  if (leadershipExceeded(f)) return step(Verdict::Refuse, kLeadershipText);
  if (f.activity) {
    // A copy, because the shared stamina and bag checks let a stage through when hasScene is
    // false.
    Facts activity = f;
    activity.hasScene = true;  // the stage record carries its own stamina cost
    if (stamina(activity, out) || bags(activity, out) || activityTries(activity, out)) return out;
    return out;
  }
  if (campaignTries(f, out) || stamina(f, out) || bags(f, out)) return out;
  return out;
}

}  // namespace stageentry
