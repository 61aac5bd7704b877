// The arena rules: the attacks label and the buy
// prompt, the message tables of the rivals, the ranking reward and the
// titles, the next title and where the battle records come from and lead.
#include <gtest/gtest.h>

#include <string>

#include "control/PanelIds.h"
#include "social/ArenaRules.h"

namespace {

TEST(ArenaRules, AttacksAndTheBuyPrompt) {
  EXPECT_EQ(arena::attacksText(0), "0/5");
  // The count is printed as given and not capped at the limit: 6 gives "6/5".
  EXPECT_EQ(arena::attacksText(6), "6/5");
  EXPECT_EQ(arena::buyPromptText(true, 3), "挑战次数已用完!是否花费20元宝挑战？\n今天剩余购买次数     3");
  // With false as the first argument, the prompt gains a middle line telling what members get.
  EXPECT_EQ(arena::buyPromptText(false, 0),
            "挑战次数已用完!是否花费20元宝挑战？\n(会员增加每日5次购买次数上限)\n今天剩余购买次数     0");
}

TEST(ArenaRules, MessageTables) {
  // Each row holds one reply code and the text it gives in either table. The same code can differ
  // widely: 14 means too little gold for a rival but a successful claim for a title. Codes that a
  // table has no text for fall back to the server error.
  const struct {
    int code;
    std::string rivals, titles;
  } cases[] = {
      {1, "付费成功", "升级成功"},
      {11, "还有剩余攻打次数,不能付费增加", "称号已到最高等级"},
      {12, "您今天的购买次数已用完\n请明天再来挑战！", "您的积分不足!"},
      {13, "服务器运行出错", "您的银两不足!"},  // 13 is the rivals' local prompt, not a text
      {14, "元宝不足,请到商店充值购买元宝.", "领取成功!获得25元宝"},
      {24, "服务器运行出错", "奖励已经领取"},
      {100, "服务器运行出错", "当前称号无法获得元宝!"},
      {0, "服务器运行出错", "服务器运行出错"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(arena::rivalMessageText(c.code), c.rivals) << c.code;
    // Of the codes tried here, 14 alone uses the amount, 25.
    EXPECT_EQ(arena::titleMessageText(c.code, 25), c.titles) << c.code;
  }
  // Code 1 puts both amounts into the text, points before fragments; the two other codes ignore
  // them.
  EXPECT_EQ(arena::rankClaimText(1, 120, 7), "领取成功!获得120积分,7万能碎片");
  EXPECT_EQ(arena::rankClaimText(11, 120, 7), "已经领取奖励");
  EXPECT_EQ(arena::rankClaimText(2, 120, 7), "服务器运行出错");
  EXPECT_EQ(arena::settlementText(22), "根据每晚22点排名更新奖励");
}

TEST(ArenaRules, TheNextTitleNeverPassesThirty) {
  // Ids step up by one until 30 and then stay: 29 gives 30, and so do 30, 31 and 255.
  const int cases[][2] = {{0, 1}, {1, 2}, {29, 30}, {30, 30}, {31, 30}, {255, 30}};
  for (const auto& c : cases) EXPECT_EQ(arena::nextTitleId(c[0]), c[1]) << c[0];
}

// RankingListView is an arena source, yet back leads to AthleticsListView and not to the ranking.
// The two cross panels lead back to themselves, and an id that is no source, such as 0, ends at
// ListVisitLayer.
TEST(ArenaRules, RecordSourcesAndWhereBackLeads) {
  const struct {
    int from;
    bool source, arena;
    int back;
  } cases[] = {
      {PanelId::AthleticsListView, true, true, PanelId::AthleticsListView},
      {PanelId::RankingListView, true, true, PanelId::AthleticsListView},
      {PanelId::CrossRank, true, false, PanelId::CrossRank},
      {PanelId::CrossRival, true, false, PanelId::CrossRival},
      {PanelId::ListVisitLayer, false, false, PanelId::ListVisitLayer},
      {0, false, false, PanelId::ListVisitLayer},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(arena::isRecordsSource(c.from), c.source) << c.from;
    EXPECT_EQ(arena::isArenaSource(c.from), c.arena) << c.from;
    EXPECT_EQ(arena::recordsBackPanel(c.from), c.back) << c.from;
  }
}

}  // namespace
