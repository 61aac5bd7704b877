// The activities hub fed through its entry replies: the four requests in
// order, the rows with their countdowns, the taps on each row and the
// cross-server record's reply opening the ranking or the rivals once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrossWorld.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/ArenaLists.h"
#include "cards/ReplayceLayer.h"
#include "net/link/TcpClient.h"
#include "social/ListVisitLayer.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace crosstest {
namespace {

using trestle::NodeQuery;

// 160003: the 28-byte cross ring record with its rank.
Bytes ringInfo(int rank) {
  // 4 + 4 + 1 + 1 bytes of values and 18 zeros make the 28. Only the rank varies, because it alone
  // chooses the panel in these tests.
  return PayloadWriter(160003).i32(rank).i32(300).u8(4).u8(2).zeros(18);
}

class ListVisitLayerTest : public CrossWorld {
 protected:
  ListVisitLayer* hub() const { return panelAs<ListVisitLayer>(PanelId::ListVisitLayer); }

  // Enters the panel and answers its four requests as the server does.
  void open(int stillSecond, int changeTime, int doubleExp) {
    // The requests are compared as one exact list, so an extra, missing or reordered one fails.
    // Whatever was sent earlier must therefore have been drained before open is called.
    show(PanelId::ListVisitLayer);
    EXPECT_EQ(sent(), (std::vector<Bytes>{request(160014), request(190000), request(20060), request(160020)}));
    ASSERT_TRUE(deliver(PayloadWriter(160015).i32(9).raw(field("zone", 8))));
    ASSERT_TRUE(deliver(PayloadWriter(190001).i32(doubleExp)));
    ASSERT_TRUE(deliver(PayloadWriter(20061).i32(changeTime)));
    // Has to come last: this answer builds the rows from the exchange time and the event flag
    // already received. A 20061 delivered afterwards changes the stored time but not the list.
    ASSERT_TRUE(deliver(PayloadWriter(160021).i32(stillSecond)));
  }
  std::vector<trestle::Node*> rows() const { return rowsOf(hub()->table()); }
  std::vector<int> rowTags() const {
    std::vector<int> tags;
    for (trestle::Node* r : rows()) tags.push_back(r->tag());
    return tags;
  }
  void tapRow(int tag) {
    for (trestle::Node* r : rows())
      if (r->tag() == tag) {
        touch.tapNode(r);
        frames.step();
        // Leaves at once, since the tap may have switched panels and the gathered row pointers may
        // no longer be valid.
        return;
      }
    // Records a failure without ending the test, so the checks after the tap still run.
    ADD_FAILURE() << "no row with tag " << tag;
  }
};

// Rows 0 and 1 are there in each case. Row 2 needs an exchange time above zero, so 0 and -3 both
// leave it out; row 3 appears for the event values 1 and 5 alike.
TEST_F(ListVisitLayerTest, TheRowsFollowTheExchangeAndTheDoubleExperienceEvent) {
  struct Case {
    int changeTime, doubleExp;
    std::vector<int> tags;
  };
  for (const Case& c : {Case{0, 0, {0, 1}}, Case{-3, 1, {0, 1, 3}}, Case{120, 0, {0, 1, 2}},
                        Case{120, 5, {0, 1, 2, 3}}}) {
    open(100, c.changeTime, c.doubleExp);
    EXPECT_EQ(rowTags(), c.tags) << c.changeTime << " " << c.doubleExp;
    // Leaves the hub, so that the next open enters it anew and the four requests go out again.
    show(PanelId::MainPageLayer);
  }
}

// The first list has rows 0 and 1. The new exchange time of 120 shows only once the second opening
// time rebuilds the list, which then has row 2 as well.
TEST_F(ListVisitLayerTest, ASecondOpeningTimeReplacesTheListInsteadOfAddingOne) {
  open(100, 0, 0);
  ASSERT_TRUE(deliver(PayloadWriter(20061).i32(120)));
  ASSERT_TRUE(deliver(PayloadWriter(160021).i32(0)));
  int tables = 0;
  // Counts over the children, because a lookup by tag returns one node and would not reveal a
  // leftover table.
  for (trestle::Ref* child : hub()->background()->children())
    if (static_cast<trestle::Node*>(child)->tag() == ListVisitLayer::kTableTag) ++tables;
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(hub()->background()->getChildByTag(ListVisitLayer::kTableTag), hub()->table());
  EXPECT_EQ(rowTags(), (std::vector<int>{0, 1, 2})) << "the list of the later answer";
}

TEST_F(ListVisitLayerTest, TheArenaRowTellsWhenItOpensAndTheExchangeWhenItCloses) {
  open(90000, 59, 0);
  ASSERT_EQ(rows().size(), 3u);
  // 90000 s are one day of 86400 s and 3600 s more, hence 1 day and 01 hour.
  EXPECT_EQ(textsOf(rows()[0]), std::vector<std::string>{"1天01小时后开启"});
  // 59 s read as 1 minute, so the remainder is rounded up rather than shown as 0.
  EXPECT_EQ(textsOf(rows()[2]), std::vector<std::string>{"1分钟后关闭"});
  auto* label = NodeQuery::findAll<trestle::TextLabel>(rows()[0]).front();
  EXPECT_EQ(label->color(), trestle::Color3(255, 0, 0));
  // The 160015 answer leaves its name in the global data; the pointer is tested first so that a
  // missing record fails instead of crashing.
  EXPECT_TRUE(g->crossRivalUserList && std::string(g->crossRivalUserList->szLastWinnerName) == "zone");

  show(PanelId::MainPageLayer);
  open(0, 0, 0);
  // At zero seconds the row says that the arena is open, and its colour turns from red to green.
  EXPECT_EQ(textsOf(rows()[0]), std::vector<std::string>{"已经开启"});
  label = NodeQuery::findAll<trestle::TextLabel>(rows()[0]).front();
  EXPECT_EQ(label->color(), trestle::Color3(0, 255, 0));
}

TEST_F(ListVisitLayerTest, TheBoardsRowOpensTheLeaderboardsAndTheBackButtonTheMainPage) {
  open(0, 0, 0);
  tapRow(1);
  EXPECT_EQ(current(), PanelId::RankHeroLayer);
  show(PanelId::ListVisitLayer);
  hub()->menuCallBack(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(2)));  // any tag
  EXPECT_EQ(current(), PanelId::MainPageLayer);
}

TEST_F(ListVisitLayerTest, TheExchangeRowOpensTheExchangeWhileItRunsElseTellsItHasNotOpened) {
  open(0, 600, 0);
  sent();
  // The time ran out after the list was built: the row stays but refuses.
  ASSERT_TRUE(deliver(PayloadWriter(20061).i32(0)));
  // The tap goes by the time stored now, 0, and not by the 600 the row was built with.
  tapRow(2);
  EXPECT_EQ(current(), PanelId::ListVisitLayer);
  ASSERT_NE(hub()->toast(), nullptr);
  EXPECT_TRUE(says(hub()->toast(), ListVisitLayer::kNotOpenText));

  // The exchange in weapon mode first, so that the hub's {54, 1} shows.
  show(PanelId::ReplayceLayer, PanelId::ListVisitLayer, 0);
  // Establishes that card mode is off beforehand; otherwise the true at the end could be left over
  // from before and not set by the tap.
  ASSERT_FALSE(panelAs<ReplayceLayer>(PanelId::ReplayceLayer)->cards());
  open(0, 600, 0);
  sent();
  tapRow(2);
  EXPECT_EQ(current(), PanelId::ReplayceLayer);
  EXPECT_TRUE(panelAs<ReplayceLayer>(PanelId::ReplayceLayer)->cards());
}

TEST_F(ListVisitLayerTest, TheArenaRowAsksTheCrossRecordWhoseRankChoosesTheRankingOrTheRivals) {
  // Rank 0 leads to the ranking and 7 to the rivals; both go through the same tap and request, so
  // only the reply makes the difference.
  for (int rank : {0, 7}) {
    open(0, 0, 0);
    tapRow(0);
    EXPECT_EQ(sent(), std::vector<Bytes>{request(160002)});
    EXPECT_EQ(CCTcpClient::getInstance()->keptCommands().back(), 160002);
    ASSERT_TRUE(deliver(ringInfo(rank)));
    EXPECT_EQ(current(), rank == 0 ? PanelId::CrossRank : PanelId::CrossRival) << rank;
    show(PanelId::MainPageLayer);
    // Drained here because the next round's open compares the sent payloads with exactly its own
    // four.
    sent();  // what the opened panel asked
  }
}

TEST_F(ListVisitLayerTest, ASecondCrossRecordInTheSameVisitSwitchesNoMore) {
  open(0, 0, 0);
  tapRow(0);
  tapRow(0);
  // Both taps send a request. The limit of one per visit applies to switching panels, not to
  // asking.
  EXPECT_EQ(sent(), (std::vector<Bytes>{request(160002), request(160002)}));
  // Fetched while the hub is the current panel, for the direct call made after the switch.
  ListVisitLayer* visit = hub();
  ASSERT_TRUE(deliver(ringInfo(0)));
  ASSERT_EQ(current(), PanelId::CrossRank);
  // The second reply, with a rank now, as it would reach the hub.
  g->crossRivalUserList->ringInfo.nRank = 4;
  // Rank 4 would choose the rivals, so remaining on the ranking proves that this call did nothing.
  // With the rank left at 0, a second switch would lead to the same panel and go unnoticed.
  visit->skipCrossModel();
  frames.step();
  EXPECT_EQ(current(), PanelId::CrossRank);
}

}  // namespace
}  // namespace crosstest
