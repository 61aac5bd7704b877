// The cross-server ranking fed through 160001: its request, the waiting
// text of an empty ranking, the rows with their districts and cross
// points, the points bar and both forms of the winner line, the mark a
// visit from the rivals leaves for the back button, and the row's card and
// record button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrossWorld.h"
#include "control/BtnAthletics.h"
#include "control/CardUI.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "core/ArenaRecords.h"
#include "social/BattleInfoListLayer.h"
#include "social/CrossRank.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"

namespace crosstest {
namespace {

Bytes ranking(const std::vector<Player>& players) {
  return crossRows(160001, players);
}

const Bytes kGbkEast = {0xB6, 0xAB, 0xC7, 0xF8};  // 东区
const std::string kEast(kGbkEast.begin(), kGbkEast.end());

class CrossRankTest : public CrossWorld {
 protected:
  CrossRank* crossRank() const { return panelAs<CrossRank>(PanelId::CrossRank); }
  std::vector<trestle::Node*> rows() const { return rowsOf(crossRank()->table()); }
  void back() {
    crossRank()->menuCallBack(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(0)));
    frames.step();
  }
  // The player's cross record (points 300) and last winner, as 160003 and 160015 leave them.
  void crossState(const std::string& winner) {
    const int shown = current();
    show(PanelId::SystemLayer);
    ASSERT_TRUE(deliver(PayloadWriter(160003).i32(4).i32(300).u8(3).u8(1).zeros(18)));
    ASSERT_TRUE(deliver(PayloadWriter(160015).i32(9).raw(Bytes(winner.begin(), winner.end()))));
    show(shown);
    sent();
  }
};

TEST_F(CrossRankTest, AnEmptyRankingShowsOnlyTheWaitingText) {
  show(PanelId::CrossRank);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(160000).u8(0).u8(50).bytes()});
  ASSERT_TRUE(deliver(ranking({})));
  EXPECT_EQ(crossRank()->table(), nullptr);
  EXPECT_TRUE(says(crossRank(), CrossRank::kWaitingText));
  EXPECT_FALSE(says(crossRank(), CrossRank::kPointsCaption));
}

TEST_F(CrossRankTest, RowsShowTheDistrictAndTheCrossPointsBesideTheBarAndTheWinnerLine) {
  show(PanelId::MainPageLayer);
  crossState("");
  show(PanelId::CrossRank);
  ASSERT_TRUE(deliver(ranking({{1, 501, "bob", kEast, 77, 4321}, {2, 502, "eve", "west", 5, 10}})));
  ASSERT_EQ(rows().size(), 2u);
  auto* first = dynamic_cast<BtnAthletics*>(rows()[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->shownPoints(), 4321);
  EXPECT_TRUE(says(first, "东区"));
  EXPECT_FALSE(says(crossRank(), CrossRank::kWaitingText));
  EXPECT_TRUE(says(crossRank(), "跨区战积分"));
  EXPECT_TRUE(says(crossRank(), "300"));
  EXPECT_TRUE(says(crossRank(), "上周冠军区  即将产生"));

  crossState(kEast);
  ASSERT_TRUE(deliver(ranking({{1, 501, "bob", kEast, 77, 4321}})));
  EXPECT_TRUE(says(crossRank(), "上周冠军区:东区"));
  EXPECT_FALSE(says(crossRank(), "上周冠军区  即将产生"));
  EXPECT_EQ(rows().size(), 1u);
}

TEST_F(CrossRankTest, AVisitFromTheRivalsMakesBackReturnThereForGood) {
  show(PanelId::CrossRank);  // from the hub: no mark
  back();
  EXPECT_EQ(current(), PanelId::ListVisitLayer);

  show(PanelId::CrossRank, PanelId::CrossRival, 0);
  EXPECT_TRUE(crossRank()->fromRivals());
  crossRank()->menuCallBack(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(2)));
  frames.step();
  ASSERT_EQ(current(), PanelId::CrossScoreRank);
  panelAs<MenuDeleGate>(PanelId::CrossScoreRank)->menuCallBack(nullptr, reinterpret_cast<void*>(intptr_t{0}));
  frames.step();
  ASSERT_EQ(current(), PanelId::CrossRank);
  back();
  EXPECT_EQ(current(), PanelId::CrossRival);

  show(PanelId::ListVisitLayer);
  show(PanelId::CrossRank);  // later, from the hub
  back();
  EXPECT_EQ(current(), PanelId::CrossRival);
}

TEST_F(CrossRankTest, TheCardAsksTheCaptainAndTheRecordButtonOpensTheRecordsWithTheRankingRecord) {
  show(PanelId::CrossRank);
  ASSERT_TRUE(deliver(ranking({{3, 501, "bob", kEast, 77, 4321}})));
  sent();
  trestle::TablePane* pane = crossRank()->table()->table();
  trestle::TableCell* cell = pane ? pane->cellAtIndex(0) : nullptr;
  ASSERT_NE(cell, nullptr);
  auto* row = dynamic_cast<BtnAthletics*>(rows()[0]);
  ASSERT_NE(row, nullptr);

  ASSERT_NE(row->cardPicture(), nullptr);
  touch.tapNode(row->cardPicture());
  frames.step();
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(80016).i32(501).bytes()});
  PayloadWriter card(80017);
  card.i32(77).i32(1001).zeros(73);
  ASSERT_TRUE(deliver(card));
  EXPECT_EQ(cardDetails.cardDetails, 1);

  ASSERT_NE(row->challengeButton(), nullptr);
  touch.tapNode(row->challengeButton());
  frames.step();
  ASSERT_EQ(current(), PanelId::BattleInfoListLayer);
  auto* records = panelAs<BattleInfoListLayer>(PanelId::BattleInfoListLayer);
  ASSERT_NE(records, nullptr);
  EXPECT_EQ(records->source(), PanelId::CrossRank);
  // The records panel got the row's ranking record: it asks the cross
  // records of its user.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(160016).i32(501).bytes()});
}

}  // namespace
}  // namespace crosstest
