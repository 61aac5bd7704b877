// The result screen's rules: the count-up, the experience bar and its
// level-by-level plan, the drop places, the automatic helper and the
// refusal table.
#include <gtest/gtest.h>

#include <map>

#include "battle/BalanceRules.h"
#include "core/AssistCardData.h"
#include "core/FriendRecords.h"
#include "core/UserFriendData.h"
#include "trestle/testing/CaseName.h"

namespace {

using balance::Refusal;

// Plays the screen's frames. It tests the shown count, not the raw counter, so an overshoot ends
// the loop too. The cap of 1000 frames turns a counter that stops moving into a failed expectation
// instead of a hang.
int framesToReach(int target) {
  int counter = 0, frames = 0;
  while (balance::shownCount(counter, target) < target && frames < 1000) {
    counter = balance::countUp(counter, target);
    ++frames;
  }
  return frames;
}

TEST(BalanceRules, CountUpByOneBelowFortyElseByAFortieth) {
  // A fortieth of 30 is 0 in whole numbers, so a small target needs the step of one to arrive at
  // all; 4000 steps by 100 and takes 40 frames.
  EXPECT_EQ(balance::countUp(0, 30), 1);
  EXPECT_EQ(framesToReach(30), 30);
  EXPECT_EQ(balance::countUp(0, 4000), 100);
  EXPECT_EQ(framesToReach(4000), 40);
  // 4010 / 40 is 100 in whole numbers, so 40 steps end at 4000, still 10 short, and the 41st goes
  // past the target.
  EXPECT_EQ(balance::countUp(4000, 4010), 4100);  // overshoots, but the label stops at the target
  EXPECT_EQ(balance::shownCount(4100, 4010), 4010);
  // A target of 0 is below forty, yet it must not get the step of one: the counter stays where it
  // is.
  EXPECT_EQ(balance::countUp(5, 0), 5);
}

TEST(BalanceRules, ExperienceBarNeverDividesByANeedOfZero) {
  EXPECT_FLOAT_EQ(balance::expPercent(50, 200), 25);
  EXPECT_FLOAT_EQ(balance::expPercent(10, 0), 100);
  EXPECT_FLOAT_EQ(balance::expPercent(10, -5), 100);
}

TEST(BalanceRules, ExperiencePlanPassesLevelByLevel) {
  // needOf answers 0 for a level outside 10 to 12, and expPlan takes that as a level without a
  // need.
  const std::map<int, int> needs = {{10, 100}, {11, 200}, {12, 400}};
  auto needOf = [&](int level) {
    auto it = needs.find(level);
    return it == needs.end() ? 0 : it->second;
  };
  // 60 of 100 at level 10, 300 gained: level 10 (40 more) and 11 (200) passed, 60 of 400 left.
  balance::ExpPlan two = balance::expPlan(10, 60, 300, true, needOf);
  EXPECT_EQ(two.passedNeeds, (std::vector<int>{100, 200}));
  EXPECT_EQ(two.rest, 60);
  EXPECT_EQ(two.restNeed, 400);
  // Without the level-up flag no level is passed here and the gain is simply added: 60 + 20 = 80.
  balance::ExpPlan none = balance::expPlan(10, 60, 20, false, needOf);
  EXPECT_TRUE(none.passedNeeds.empty());
  EXPECT_EQ(none.rest, 80);
  // A level without a need (the tables lack it) stops the passing; the
  // server's level-up still passes one level.
  balance::ExpPlan missing = balance::expPlan(12, 0, 5000, true, needOf);
  // Of the 5000 gained, 400 pass level 12. The 4600 left meet level 13 with its need of 0, and
  // passing has to end there, or a need of 0 could be passed over and over.
  EXPECT_EQ(missing.passedNeeds, (std::vector<int>{400}));
  EXPECT_EQ(missing.restNeed, 0);
  balance::ExpPlan forced = balance::expPlan(20, 0, 10, true, needOf);
  EXPECT_EQ(forced.passedNeeds.size(), 1u);
}

TEST(BalanceRules, ExperienceTextStepsByATwentieth) {
  // A twentieth of 400 is 20. From 390 that would give 410, so the step is held at the need.
  EXPECT_EQ(balance::expTextStep(0, 400), 20);
  EXPECT_EQ(balance::expTextStep(390, 400), 400);
  // A twentieth of 15 is 0 in whole numbers and would never move the text, so it jumps to the
  // need.
  EXPECT_EQ(balance::expTextStep(0, 15), 15);  // below 20 at once
  EXPECT_EQ(balance::expTextStep(0, 0), 0);
}

TEST(BalanceRules, DropsFiveToTheUpperRowTheRestBelow) {
  const trestle::Size bg(700, 1000);
  // The five columns of a row sit at the odd tenths 1, 3, 5, 7 and 9 of the scaled width. Index 10
  // stays in the lower row and goes on to 11 tenths: 667.8 * 1.1 + 22 = 756.58, past the panel's
  // width of 700.
  const auto x = [](int n) { return 0.954f * 700 * static_cast<float>(n) / 10 + 22; };
  struct Place {
    int index;
    float x, y;
  };
  for (const Place& p :
       {Place{0, x(1), 2.6f * 1000 / 8}, Place{4, x(9), 2.6f * 1000 / 8}, Place{5, x(1), 1.1f * 1000 / 8},
        Place{9, x(9), 1.1f * 1000 / 8}, Place{10, x(11), 1.1f * 1000 / 8}}) {
    const trestle::Point at = balance::dropPosition(p.index, bg);
    EXPECT_FLOAT_EQ(at.x, p.x) << p.index;
    EXPECT_FLOAT_EQ(at.y, p.y) << p.index;
  }
}

// A friend is free while its cbAssistTimes is 0, and being picked uses it up, so equal calls give
// different answers: 12, then 13, then a stranger. The order of the calls below therefore matters.
TEST(BalanceRules, AutomaticHelperFirstFreeFriendThenARandomStranger) {
  UserFriendData friends;
  UserFriendInfoEx busy, free1, free2;
  busy.nUserID = 11;
  busy.cbAssistTimes = 1;
  free1.nUserID = 12;
  free2.nUserID = 13;
  friends.addUserFriend(busy);
  friends.addUserFriend(free1);
  friends.addUserFriend(free2);
  AssistCardData strangers;
  for (int id : {21, 22, 23}) {
    AssistCardInfo s;
    s.nUserID = id;
    strangers.addAssistCard(s);
  }
  EXPECT_EQ(balance::autoHelper(&friends, &strangers, 0), 12);
  EXPECT_EQ(friends.at(1)->cbAssistTimes, 1);  // it has helped now
  EXPECT_EQ(balance::autoHelper(&friends, &strangers, 0), 13);
  EXPECT_EQ(balance::autoHelper(&friends, &strangers, 4), 22);  // 4 mod 3
  // Both free friends are used up by now, so without a stranger list there is nobody left and the
  // answer is -1.
  EXPECT_EQ(balance::autoHelper(&friends, nullptr, 4), -1);
  EXPECT_EQ(balance::autoHelper(nullptr, nullptr, 0), -1);
}

// One row of the refusal table: the server's code and the player's state go in, the kind of prompt
// and its exact text come out.
struct RefusalCase {
  const char* name;
  int code;
  balance::RefusalFacts facts;
  Refusal kind;
  const char* text;
};

// Fills in a player's state with stamina priced at 50, so 10 gold is too little and 100 is enough.
// The one limit serves both bags; by default each holds 10 of 50, and a case about bags passes its
// own numbers.
balance::RefusalFacts facts(int gold, bool prices, int buysLeft, bool hint, int cards = 10, int limit = 50,
                            int weapons = 10) {
  balance::RefusalFacts f;
  f.gold = gold;
  f.hasPrices = prices;
  f.staminaPrice = 50;
  f.staminaBuysLeft = buysLeft;
  f.rechargeHint = hint;
  f.cards = cards;
  f.cardLimit = limit;
  f.weapons = weapons;
  f.weaponLimit = limit;
  return f;
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, KindAndText) {
  const RefusalCase& c = GetParam();
  const balance::RefusalStep s = balance::refusal(c.code, c.facts);
  EXPECT_EQ(s.kind, c.kind);
  EXPECT_EQ(s.text, c.text);
}

// The stamina rows show the order of the checks: missing prices win over too little gold (10 of
// 50). For the bags, a limit of 250 is the cap and changes the kind of prompt; without prices the
// text names that cap too, 60/250, and not the player's own limit of 50.
INSTANTIATE_TEST_SUITE_P(
    Codes, RefusalTest,
    ::testing::Values(
        RefusalCase{"StaminaNoPrices", 11, facts(10, false, 2, false), Refusal::AskPrices, ""},
        RefusalCase{"StaminaNoGold", 11, facts(10, true, 2, false), Refusal::RechargeForStamina,
                    "你当前元宝不足,是否充值元宝?"},
        RefusalCase{"StaminaBuy", 11, facts(100, true, 2, true), Refusal::BuyStamina,
                    "你的体力不足,现在花费50元宝即可在现有体力基础上再获得100体力。\n今天剩余购买次数 2"},
        RefusalCase{"StaminaSpentHint", 11, facts(100, true, 0, true), Refusal::StaminaSpentHint,
                    "您今天的体力购买次数已用完!\n请明天再购买\n(更多充值可获更多每日购买次数)"
                    "\n今天剩余购买次数为 0"},
        RefusalCase{"StaminaSpent", 11, facts(100, true, 0, false), Refusal::StaminaSpent,
                    "您今天的体力购买次数已用完!\n请明天再购买\n今天剩余购买次数为 0"},
        RefusalCase{"Tries", 12, facts(0, false, 0, false), Refusal::Text, "今日次数已用完"},
        RefusalCase{"Level", 14, facts(0, false, 0, false), Refusal::Text, "当前玩家等级不够"},
        RefusalCase{"CardBagNotFull", 15, facts(0, true, 0, false, 49, 50), Refusal::None, ""},
        RefusalCase{"CardBagFull", 15, facts(0, true, 0, false, 50, 50), Refusal::CardBag,
                    "卡牌背包已满(50/50),请整理背包后再来挑战!"},
        RefusalCase{"CardBagAtCap", 15, facts(0, true, 0, false, 250, 250), Refusal::CardBagCap,
                    "卡牌背包已满(250/250),请整理背包后再来挑战!"},
        RefusalCase{"CardBagNoPrices", 15, facts(0, false, 0, false, 60, 50), Refusal::CardBagCap,
                    "卡牌背包已满(60/250),请整理背包后再来挑战!"},
        RefusalCase{"WeaponBagFull", 16, facts(0, true, 0, false, 0, 50, 50), Refusal::WeaponBag,
                    "法宝背包已满(50/50),请整理背包后再来挑战!"},
        RefusalCase{"Gold", 17, facts(0, false, 0, false), Refusal::Text, "当前元宝不足"},
        RefusalCase{"Silver", 18, facts(0, false, 0, false), Refusal::Text, "当前银两不足"},
        RefusalCase{"Tokens", 20, facts(0, false, 0, false), Refusal::BuyTokens,
                    "您的清场令不足,是否花费30元宝获得10清场令？"},
        RefusalCase{"Other", 13, facts(0, false, 0, false), Refusal::None, ""}),
    [](const auto& info) { return trestle::caseName(info.param.name); });

}  // namespace
