// The district ranking fed through 160023: its request, its rows (the
// district name converted within its field), an empty ranking, and the
// header's two buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrossWorld.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "hub/ExplainLayer.h"
#include "social/CrossScoreRank.h"

namespace crosstest {
namespace {

// 160023: 40-byte rows {place, 32-byte GBK district, total score}.
Bytes districts(const std::vector<std::pair<std::string, int>>& rows) {
  PayloadWriter w(160023);
  int place = 1;
  for (const auto& r : rows) w.i32(place++).raw(field(r.first, 32)).i32(r.second);
  return w;
}

class CrossScoreRankTest : public CrossWorld {
 protected:
  CrossScoreRank* ranking() const { return panelAs<CrossScoreRank>(PanelId::CrossScoreRank); }
};

TEST_F(CrossScoreRankTest, EnteringAsksTheRankingAndEachDistrictGetsARow) {
  show(PanelId::CrossScoreRank);
  EXPECT_EQ(sent(), std::vector<Bytes>{request(160022)});
  const Bytes gbkZone = {0xB6, 0xAB, 0xC7, 0xF8};  // 东区
  ASSERT_TRUE(deliver(districts({{std::string(gbkZone.begin(), gbkZone.end()), 9000}, {"north", 50}})));
  const std::vector<trestle::Node*> rows = rowsOf(ranking()->table());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(textsOf(rows[0]), (std::vector<std::string>{"排名:1", "大区名称:东区", "总积分:9000"}));
  EXPECT_EQ(textsOf(rows[1]), (std::vector<std::string>{"排名:2", "大区名称:north", "总积分:50"}));

  // A district name filling its 32 bytes is read no further (kept within
  // the field, with its closing 0).
  ASSERT_TRUE(deliver(districts({{std::string(40, 'w'), 1}})));
  ASSERT_EQ(rowsOf(ranking()->table()).size(), 1u);
  EXPECT_TRUE(says(rowsOf(ranking()->table())[0], "大区名称:" + std::string(31, 'w')));

  ASSERT_TRUE(deliver(districts({})));
  ASSERT_NE(ranking()->table(), nullptr);
  EXPECT_TRUE(rowsOf(ranking()->table()).empty());
}

TEST_F(CrossScoreRankTest, TheRightButtonOpensHelpTopicNineAndBackTheCrossRanking) {
  show(PanelId::CrossScoreRank);
  ranking()->menuCallBack(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(2)));
  frames.step();
  EXPECT_EQ(current(), PanelId::ExplainLayer);
  EXPECT_EQ(panelAs<ExplainLayer>(PanelId::ExplainLayer)->topicId(), 9);
  EXPECT_EQ(panelAs<ExplainLayer>(PanelId::ExplainLayer)->senderId(), PanelId::CrossScoreRank);
  show(PanelId::CrossScoreRank);
  ranking()->menuCallBack(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(0)));
  frames.step();
  EXPECT_EQ(current(), PanelId::CrossRank);
}

}  // namespace
}  // namespace crosstest
