/*
 * Holds the result screen's arithmetic and decisions apart from its nodes and network calls. The
 * counting functions are meant to be called once per tick with their own last result, while
 * refusal maps a server code and a snapshot of player facts to a prompt kind and its finished
 * text. The functions keep no state of their own; autoHelper alone changes data passed to it.
 */
#include "battle/BalanceRules.h"

#include <cstdio>

#include "battle/StageEntryChecks.h"
#include "core/AssistCardData.h"
#include "core/FriendRecords.h"
#include "core/UserFriendData.h"

namespace balance {

namespace {

using stageentry::kCardBagCapText;
using stageentry::kCardBagText;
using stageentry::kRechargeText;
using stageentry::kStaminaOffer;
using stageentry::kStaminaSpent;
using stageentry::kStaminaSpentHint;
using stageentry::kWeaponBagCapText;
using stageentry::kWeaponBagText;
const char* const kTokensText = "您的清场令不足,是否花费30元宝获得10清场令？";

struct CodeText {
  int code;
  const char* text;
};
constexpr CodeText kPlainRefusals[] = {
    {12, "今日次数已用完"},
    {14, "当前玩家等级不够"},
    {17, "当前元宝不足"},
    {18, "当前银两不足"},
};

constexpr int kStaminaCode = 11;
constexpr int kCardBagCode = 15;
constexpr int kWeaponBagCode = 16;
constexpr int kTokensCode = 20;
constexpr int kTextBytes = 256;  // the longest text with its numbers fits
constexpr int kDropsPerRow = 5;

// Each text given is used as a snprintf pattern, so a literal percent sign in it must be doubled.
// Arguments the pattern does not use are ignored, and a longer result is cut to 255 bytes.
RefusalStep step(Refusal kind, const char* format = nullptr, int a = 0, int b = 0) {
  RefusalStep s;
  s.kind = kind;
  if (format) {
    char text[kTextBytes];
    std::snprintf(text, sizeof text, format, a, b);
    s.text = text;
  }
  return s;
}

RefusalStep bag(int owned, int limit, bool hasPrices, Refusal full, Refusal cap, const char* text,
                const char* capText) {
  if (owned < limit) return step(Refusal::None);
  // Expansion is offered only with prices known and the count below kBagCap; otherwise the cap
  // prompt is used, even when merely the prices are absent.
  if (hasPrices && owned < stageentry::kBagCap) return step(full, text, owned, limit);
  return step(cap, capText, owned);
}

}  // namespace

int countUp(int counter, int target) {
  if (counter >= target) return counter;
  // The last step may pass the target: for 130 the step is 3, and the counter goes from 129 to
  // 132. shownCount then shows 130.
  return counter + (target < kCountFrames ? 1 : target / kCountFrames);
}

int shownCount(int counter, int target) {
  return counter < target ? counter : target;
}

float expPercent(int exp, int need) {
  if (need <= 0) return 100;
  // The product is formed in long long so that a large exp cannot overflow int. The division drops
  // the fraction: 50 of 120 gives 41.
  return static_cast<float>(static_cast<long long>(exp) * 100 / need);
}

int expTextStep(int shown, int goal) {
  if (shown >= goal) return goal;
  // For a goal of 130 the step is 6, and the step from 126 is held at 130 instead of reaching 132.
  const int next = shown + (goal < 20 ? goal : goal / 20);
  return next < goal ? next : goal;
}

trestle::Point dropPosition(int index, trestle::Size bg) {
  if (index < kDropsPerRow)
    return trestle::Point(0.954f * bg.width * static_cast<float>(2 * index + 1) / 10 + 22,
                          2.6f * bg.height / 8);
  // Index 5 gives 2 * 5 - 9 = 1, the same column as index 0 on the upper row.
  return trestle::Point(0.954f * bg.width * static_cast<float>(2 * index - 9) / 10 + 22,
                        1.1f * bg.height / 8);
}

int autoHelper(UserFriendData* friends, const AssistCardData* strangers, long random) {
  if (friends) {
    for (const auto& f : friends->friends()) {
      if (f->cbAssistTimes != 0) continue;
      // Marks the friend in the shared list at once, so the next automatic choice passes on to
      // another friend without waiting for fresh data.
      f->cbAssistTimes = 1;
      return f->nUserID.get();
    }
  }
  if (strangers && strangers->count() > 0) {
    const AssistCardInfo* s = strangers->at(static_cast<int>(random % strangers->count()));
    if (s) return s->nUserID.get();
  }
  return -1;
}

RefusalStep refusal(int code, const RefusalFacts& f) {
  for (const CodeText& plain : kPlainRefusals)
    if (plain.code == code) return step(Refusal::Text, plain.text);
  switch (code) {
    case kStaminaCode:
      if (!f.hasPrices) return step(Refusal::AskPrices);
      // Gold is tested before the purchases left, so a player short of gold is sent to recharge
      // even when no purchase remains.
      if (f.gold < f.staminaPrice) return step(Refusal::RechargeForStamina, kRechargeText);
      if (f.staminaBuysLeft > 0)
        return step(Refusal::BuyStamina, kStaminaOffer, f.staminaPrice, f.staminaBuysLeft);
      if (f.rechargeHint) return step(Refusal::StaminaSpentHint, kStaminaSpentHint, f.staminaBuysLeft);
      return step(Refusal::StaminaSpent, kStaminaSpent, f.staminaBuysLeft);
    case kCardBagCode:
      return bag(f.cards, f.cardLimit, f.hasPrices, Refusal::CardBag, Refusal::CardBagCap, kCardBagText,
                 kCardBagCapText);
    case kWeaponBagCode:
      return bag(f.weapons, f.weaponLimit, f.hasPrices, Refusal::WeaponBag, Refusal::WeaponBagCap,
                 kWeaponBagText, kWeaponBagCapText);
    case kTokensCode:
      return step(Refusal::BuyTokens, kTokensText);
    default:
      return step(Refusal::None);
  }
}

}  // namespace balance
