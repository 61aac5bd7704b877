// The line-up confirmation's rules: the slots' homes on the grid, where
// the sweep is offered, and both refusal tables.
#include <gtest/gtest.h>

#include <string>

#include "battle/ConfirmArmyRules.h"
#include "control/PanelIds.h"

namespace {

using namespace confirmarmy;
using trestle::Point;
using trestle::Size;

TEST(ConfirmArmyRulesTest, SlotsRestInTwoRowsOfThreeColumns) {
  const Size grid(600, 400);
  // With a width of 600 the columns are 200 wide and the cards rest at their centres, 100, 300 and
  // 500. Slots 0 to 2 share y = 305 and slots 3 to 5 share y = 115.
  const Point homes[6] = {{100, 305}, {300, 305}, {500, 305}, {100, 115}, {300, 115}, {500, 115}};
  for (int i = 0; i < 6; ++i) {
    const Point p = slotHome(i, grid);
    EXPECT_FLOAT_EQ(p.x, homes[i].x) << i;
    EXPECT_FLOAT_EQ(p.y, homes[i].y) << i;
  }
}

TEST(ConfirmArmyRulesTest, TheSweepIsOfferedForACampaignStageFromTheHelperChoiceOnly) {
  // Both conditions must hold. Kinds 1, 3 and 5 pass from the helper choice and kind 2 does not,
  // while kinds 1 and 3 are refused when the entry was from a rival list or from nowhere.
  struct Case {
    int from, kind;
    bool offered;
  } cases[] = {
      {PanelId::AssistFriendListView, 1, true},  {PanelId::AssistFriendListView, 3, true},
      {PanelId::AssistFriendListView, 5, true},  {PanelId::AssistFriendListView, 2, false},
      {PanelId::AthleticsListView, 1, false},    {PanelId::CrossRival, 3, false},
      {0, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(offersSweep(c.from, c.kind), c.offered) << c.from << " " << c.kind;
}

TEST(ConfirmArmyRulesTest, RefusalTexts) {
  struct Case {
    int code;
    const char* text;
  };
  // Codes 13 and 0 have no text of their own and get the general server error. The full-bag codes
  // 15 and 16 are absent because their texts carry the bag's numbers; ConfirmArmyTest covers them.
  const Case entry[] = {{11, "当前体力值不足"},
                        {12, "今日次数已用完"},
                        {14, "当前玩家等级不够"},
                        {17, "当前元宝不足"},
                        {18, "当前银两不足"},
                        {20, "您的清场令不足,是否花费30元宝获得10清场令？"},
                        {13, "服务器运行出错"},
                        {0, "服务器运行出错"}};
  for (const Case& c : entry) EXPECT_STREQ(entryRefusalText(c.code), c.text) << c.code;
  // The same number means something else here: 14 is too low a level for a stage entry but too
  // little 元宝 for a challenge. Codes 3 and 16 lie outside the known ones and show the fallback.
  const Case challenge[] = {{1, "付费成功"},
                            {11, "还有剩余攻打次数,不能付费增加"},
                            {12, "您今天的购买次数已用完\n请明天再来挑战！"},
                            {13, "挑战次数已用完!是否花费20元宝挑战？"},
                            {14, "元宝不足,请到商店充值购买元宝."},
                            {15, "跨区战活动已经结束"},
                            {3, "服务器运行出错"},
                            {16, "服务器运行出错"}};
  for (const Case& c : challenge) EXPECT_STREQ(challengeRefusalText(c.code), c.text) << c.code;
}

}  // namespace
