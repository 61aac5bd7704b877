// Refining rules: the cost by locks, the lock row of a touch (clamped at
// the board's edges), the red attributes and the order of the two check
// chains, and the reply texts.
#include <gtest/gtest.h>

#include "cards/SuccinctRules.h"
#include "core/CardRecords.h"

namespace {

using namespace succinct;

// Checks the refining rules as pure functions, with no panel involved. The locks feed both the
// cost and the check chains, and the refine chain compares gold with the cost of the current
// locks. That is why the chain test raises the gold whenever it adds a lock. Conditions are broken
// on top of one another, so each result shows which check comes first.
TEST(SuccinctRulesTest, TheCostDoublesWithEachLockAndAllFourCostNothing) {
  struct Case {
    Locks locks;
    int cost;
  } cases[] = {{{false, false, false, false}, 10},
               {{true, false, false, false}, 20},
               {{false, true, false, true}, 40},
               {{true, true, false, true}, 80},
               {{true, true, true, true}, 0}};
  for (const Case& c : cases) EXPECT_EQ(refineCost(c.locks), c.cost);
  EXPECT_EQ(costText(80), "消耗元宝：80");
}

TEST(SuccinctRulesTest, ATouchOnTheBoardLocksTheRowUnderItAndTheEdgesStayOnTheBoard) {
  // A 482-point board: quarters of 120, so y 480 to 482 is past the fourth
  // quarter and would be row -1 without the clamp.
  struct Case {
    float y;
    int row;
  } cases[] = {{0, 3},   {119.9f, 3}, {120, 2}, {250, 1}, {360, 0},
               {479, 0}, {480, 0},    {482, 0}, {600, 0}, {-5, 3}};
  // Rows count from the top and y from the bottom: 250 / 120 is quarter 2, so row 3 - 2 = 1. Below
  // zero the answer stays at row 3.
  for (const Case& c : cases) EXPECT_EQ(lockRowAt(c.y, 482), c.row) << c.y;
  // 3 / 4 is 0 in integers, which must not be used as a divisor.
  EXPECT_EQ(lockRowAt(1, 3), 0) << "a board under four points high has no quarters";
}

TEST(SuccinctRulesTest, TheValueFormulasAddAPercentageExceptForSpeed) {
  CardExt ext;
  ext.id = 101;
  ext.bonus = 15;
  EXPECT_EQ(ext.shownValue(CardExt::kHp, 1000), 1150);
  // 15 % of 333 is 49.95; the fraction is dropped, giving 382 and not 383.
  EXPECT_EQ(ext.shownValue(CardExt::kPower, 333), 382) << "integer division";
  EXPECT_EQ(ext.shownValue(CardExt::kSpeed, 80), 95);
  EXPECT_TRUE(isRed(104));
  EXPECT_TRUE(isRed(1204));
  // Red goes by the last digit, so a 4 elsewhere in the id does not count.
  EXPECT_FALSE(isRed(140));
  EXPECT_FALSE(isRed(0));
}

TEST(SuccinctRulesTest, TheRefineChecksRunInOrder) {
  auto state = [] {
    RefineState s;
    s.hasCard = true;
    s.hasProperty = true;
    s.gold = 10;
    return s;
  };
  RefineState s = state();
  EXPECT_EQ(refineStep(s), RefineStep::Send);
  s.offered[2] = 304;
  s.current[1] = 104;
  EXPECT_EQ(refineStep(s), RefineStep::AskOfferedRed) << "the offer is asked about first";
  s.locks[2] = true;
  // One lock raises the cost to 20; with 10 gold the chain would stop at NoGold before any
  // question.
  s.gold = 20;
  EXPECT_EQ(refineStep(s), RefineStep::AskCurrentRed) << "a locked offer is kept, so not asked about";
  s.locks[1] = true;
  s.gold = 40;
  EXPECT_EQ(refineStep(s), RefineStep::Send);
  s.gold = 39;
  EXPECT_EQ(refineStep(s), RefineStep::NoGold);
  s.hasProperty = false;
  EXPECT_EQ(refineStep(s), RefineStep::NoGold) << "gold before the property row";
  s.gold = 40;
  EXPECT_EQ(refineStep(s), RefineStep::NoProperty);
  // The property row is still missing, yet the locks are reported first.
  s.locks[0] = s.locks[3] = true;
  EXPECT_EQ(refineStep(s), RefineStep::AllLocked);
  s.hasCard = false;
  EXPECT_EQ(refineStep(s), RefineStep::NoCard);
}

TEST(SuccinctRulesTest, KeepingNeedsARefineOfThisVisit) {
  const Locks none = {false, false, false, false};
  const Locks all = {true, true, true, true};
  EXPECT_EQ(keepStep(true, none, true, true), KeepStep::Send);
  EXPECT_EQ(keepStep(true, none, true, false), KeepStep::NotRefined);
  // Both the property row and the refine are missing, and the property row is named.
  EXPECT_EQ(keepStep(true, none, false, false), KeepStep::NoProperty);
  EXPECT_EQ(keepStep(true, all, true, true), KeepStep::AllLocked);
  EXPECT_EQ(keepStep(false, all, true, true), KeepStep::NoCard);
}

TEST(SuccinctRulesTest, ReplyTexts) {
  EXPECT_EQ(refineReplyText(1), nullptr);
  EXPECT_STREQ(refineReplyText(11), "参数异常");
  EXPECT_STREQ(refineReplyText(12), "元宝不足,请及时充值");
  EXPECT_STREQ(refineReplyText(13), "卡牌不存在");
  // An unknown result is silent for a refine, while keeping answers 0 with the server error.
  EXPECT_EQ(refineReplyText(-1), nullptr);
  EXPECT_STREQ(keepReplyText(1), "洗练成功");
  EXPECT_STREQ(keepReplyText(11), "属性值无效");
  EXPECT_STREQ(keepReplyText(0), "服务器运行出错");
}

}  // namespace
