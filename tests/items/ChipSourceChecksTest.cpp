// The entry checks of a stage on the material-source panel, in their
// order: each case breaks one more rule than the ones the earlier checks
// let through, and the first broken one decides.
#include <gtest/gtest.h>

#include "items/ChipSourceChecks.h"

namespace {

using chipsource::Facts;
using chipsource::Verdict;

// The baseline for the table below: every check passes with room to spare, so a case changes only
// the fields it is about. Some values return in the expected texts, such as the price of 50 and
// the 2 purchases left. The recharge hint is not set here, and the cases that expect no hint line
// rely on its default being off.
Facts passing() {
  Facts f;
  f.triesLeft = 3;
  f.staminaCost = 6;
  f.leadershipUsed = 50;
  f.leadershipLimit = 100;
  f.stamina = 50;
  f.gold = 500;
  f.staminaBuysLeft = 2;
  f.cards = 10;
  f.cardLimit = 100;
  f.weapons = 10;
  f.weaponLimit = 100;
  f.hasPrices = true;
  f.staminaPrice = 50;
  return f;
}

// A case's change is a plain function pointer, so its lambda can capture nothing and works only on
// the Facts it is given.
TEST(ChipSourceChecksTest, TheFirstFailingCheckInOrderDecides) {
  struct Case {
    const char* name;
    void (*change)(Facts&);
    Verdict verdict;
    const char* text;
  } cases[] = {
      {"passes", [](Facts&) {}, Verdict::Pass, ""},
      {"leadership over the limit, tries and stamina short too",
       [](Facts& f) {
         // One above the limit of 100. The next case sets exactly 100 and passes, so the limit
         // itself is still allowed.
         f.leadershipUsed = 101;
         f.triesLeft = 0;
         f.stamina = 0;
       },
       Verdict::Leadership, "您当前领导力已超上限,请调整队伍再来战斗"},
      {"leadership at the limit passes", [](Facts& f) { f.leadershipUsed = 100; }, Verdict::Pass, ""},
      {"no tries before stamina",
       [](Facts& f) {
         f.triesLeft = 0;
         f.stamina = 0;
       },
       Verdict::Refuse, "今日当前关卡次数已用完"},
      {"stamina short, purchases left, enough gold: buy", [](Facts& f) { f.stamina = 5; },
       Verdict::BuyStamina,
       "你的体力不足,现在花费50元宝即可在现有体力基础上再获得100体力。\n今天剩余购买次数 2"},
      {"stamina short, purchases left, gold short: recharge",
       [](Facts& f) {
         // Both values sit just below their bounds: stamina 5 against a cost of 6, gold 49 against
         // a price of 50.
         f.stamina = 5;
         f.gold = 49;
       },
       Verdict::RechargeForStamina, "你当前元宝不足,是否充值元宝?"},
      {"stamina short, purchases left, no price record: ask",
       [](Facts& f) {
         // The baseline's price of 50 is still in the facts, but without the price record it must
         // not be used.
         f.stamina = 5;
         f.hasPrices = false;
       },
       Verdict::AskPrices, ""},
      {"no purchases left and gold short: check 4's recharge, not check 5",
       [](Facts& f) {
         // With no purchases left and 10 gold against a price of 50, the gold shortage decides
         // before the spent purchases do.
         f.stamina = 5;
         f.staminaBuysLeft = 0;
         f.gold = 10;
       },
       Verdict::RechargeForStamina, "你当前元宝不足,是否充值元宝?"},
      {"no purchases left, gold enough",
       [](Facts& f) {
         f.stamina = 5;
         f.staminaBuysLeft = 0;
       },
       Verdict::StaminaSpent, "您今天的体力购买次数已用完!\n请明天再购买\n今天剩余购买次数为 0"},
      {"no purchases left, the recharge hint",
       [](Facts& f) {
         f.stamina = 5;
         f.staminaBuysLeft = 0;
         f.rechargeHint = true;
       },
       Verdict::StaminaSpent,
       "您今天的体力购买次数已用完!\n请明天再购买\n(更多充值可获更多每日购买次数)\n今天剩余购买次数为 0"},
      {"no purchases left, no price record: ask and show nothing",
       [](Facts& f) {
         // The price record is asked for even though nothing could be bought today, so the missing
         // record outranks the spent purchases.
         f.stamina = 5;
         f.staminaBuysLeft = 0;
         f.hasPrices = false;
       },
       Verdict::AskPrices, ""},
      {"249 cards in a full bag: three buttons",
       [](Facts& f) {
         // A count equal to the limit already means full. 249 is the last count that still offers
         // the expansion.
         f.cards = 249;
         f.cardLimit = 249;
       },
       Verdict::CardBagFull, "卡牌背包已满(249/249),请整理背包后再来挑战!"},
      {"250 cards: no expansion",
       [](Facts& f) {
         // Both bags are at 250, so the verdict also shows that the card bag is judged before the
         // weapon bag.
         f.cards = 250;
         f.cardLimit = 250;
         f.weapons = 250;
         f.weaponLimit = 250;
       },
       Verdict::CardBagAtCap, "卡牌背包已达(250/250),无法继续扩充!"},
      {"card bag full without the price record: ask",
       [](Facts& f) {
         f.cards = 100;
         f.hasPrices = false;
       },
       Verdict::AskPrices, ""},
      {"weapon bag full",
       [](Facts& f) {
         // The count may lie above the limit, and the text shows both numbers as they are,
         // 120/100.
         f.weapons = 120;
         f.weaponLimit = 100;
       },
       Verdict::WeaponBagFull, "法宝背包已满(120/100),请整理背包后再来挑战!"},
      {"weapon bag at 250",
       [](Facts& f) {
         f.weapons = 250;
         f.weaponLimit = 250;
       },
       Verdict::WeaponBagAtCap, "法宝背包已达(250/250),无法继续扩充!"},
  };
  for (const Case& c : cases) {
    // A fresh baseline for each case, so no change leaks into the next one.
    Facts f = passing();
    c.change(f);
    const chipsource::Step step = chipsource::check(f);
    EXPECT_EQ(step.verdict, c.verdict) << c.name;
    EXPECT_EQ(step.text, c.text) << c.name;
  }
}

}  // namespace
