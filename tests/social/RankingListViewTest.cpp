// The arena ranking driven through its replies: the top-50 request, the
// pages without challenge buttons, the record button's 63-byte copy to the
// battle records, the reward bar and note, the claim and its replies, the
// card tap and the header.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ArenaWorld.h"
#include "control/BtnAthletics.h"
#include "control/CMenuUi.h"
#include "control/CardUI.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/ArenaLists.h"
#include "social/RankingListView.h"
#include "trestle/assets/Texture.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/testing/NodeQuery.h"

namespace arenatest {
namespace {

using trestle::NodeQuery;

// Entering the ranking must queue exactly this and nothing else, since open compares the whole
// drained queue with it.
const Bytes kTopFifty = PayloadWriter(80000).u8(0).u8(50).u8(1);
const Bytes kClaim = PayloadWriter(80014);

class RankingListViewTest : public ArenaWorld {
 protected:
  RankingListView* ranking() const { return panelAs<RankingListView>(PanelId::RankingListView); }
  // The ring record held (the rival list asked it), then the ranking.
  void open(const std::vector<Ranked>& rows, const Ring& ring = Ring()) {
    // The order counts. The ring record has to be held before the panel opens, as it decides
    // whether the claim button starts grey. The request is checked before the rows are delivered.
    // Any request a test left in the queue would fail that check, so callers drain it before they
    // open again.
    ASSERT_TRUE(deliver(ringReply(ring)));
    show(PanelId::RankingListView);
    EXPECT_EQ(sent(), std::vector<Bytes>{kTopFifty});
    ASSERT_TRUE(deliver(rankList(rows)));
  }
  // Covers the rows of the page on show. An index past them gives null, which callers that use the
  // result directly must rule out by the number of rows they open with.
  BtnAthletics* row(size_t i) const {
    std::vector<trestle::Node*> rows = rowsOf(ranking()->table());
    return i < rows.size() ? dynamic_cast<BtnAthletics*>(rows[i]) : nullptr;
  }
  // Needs a ranking with rows: an empty one has no claim menu, and this would go through a null
  // pointer.
  trestle::MenuItem* claim() const {
    return ranking()->claimMenu()->getItemByTag(RankingListView::kClaimTag);
  }
};

TEST_F(RankingListViewTest, FiftyPlacesMakeFivePagesOfRowsWithTheRecordButtonAndNoChallenge) {
  // Set before opening because the reward note is written with this hour; the last check looks for
  // 21点.
  g->refreshTime = 21;
  std::vector<Ranked> rows = ranked(50);
  // Puts the player's own row on the first page, so the loop below meets it at i = 3.
  rows[3].user = kMe;
  open(rows);
  ASSERT_NE(ranking()->table(), nullptr);
  EXPECT_EQ(ranking()->table()->pageCount(), 5);
  // Fifty rows at ten a page make five pages, counted from 1. The last page is built straight into
  // this array, without turning to it, so row(i) below still reads the first page.
  trestle::RefArray last;
  ranking()->createCellForTable(&last, 5);
  EXPECT_EQ(last.count(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(row(i), nullptr);
    ASSERT_NE(row(i)->menu(), nullptr);
    // The button is the record button of the row's own menu, the own row's included.
    EXPECT_EQ(row(i)->challengeButton(), row(i)->menu()->getChildByTag(BtnAthletics::kMenuButtonTag));
    // The texture is tested first because a sprite may have none.
    for (trestle::Sprite* s : NodeQuery::findAll<trestle::Sprite>(row(i)))
      EXPECT_FALSE(s->texture() && s->texture()->name() == BtnAthletics::kChallengeButton);
  }
  EXPECT_NE(NodeQuery::findText(ranking(), "排名积分"), nullptr);
  EXPECT_NE(NodeQuery::findText(ranking(), "50"), nullptr);
  EXPECT_NE(NodeQuery::findText(ranking(), "碎片奖励"), nullptr);
  EXPECT_NE(NodeQuery::findText(ranking(), "4"), nullptr);
  EXPECT_NE(NodeQuery::findText(ranking(), "根据每晚21点排名更新奖励"), nullptr);
}

TEST_F(RankingListViewTest, AnEmptyRankingShowsTheHeaderOnly) {
  // No rows means no table either, so neither row() nor claim() can be used here.
  open({});
  EXPECT_EQ(ranking()->table(), nullptr);
  EXPECT_EQ(ranking()->claimMenu(), nullptr);
  EXPECT_EQ(NodeQuery::findText(ranking(), "排名积分"), nullptr);
}

TEST_F(RankingListViewTest, TheRecordButtonHandsACopyOfTheRowsSixtyThreeBytesToTheRecords) {
  std::vector<Ranked> rows = ranked(3);
  rows[1].name = {'b', 'o', 'b'};
  rows[1].title = 29;
  open(rows);
  tap(row(1)->challengeButton());
  EXPECT_EQ(current(), PanelId::BattleInfoListLayer);
  const RankInfo* owner = g->battleListPage;
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(g->battleListPageFrom, PanelId::RankingListView);
  const Bytes wire = rankRow(rows[1]);
  // Compares the record byte for byte with the row as sent, so RankInfo has to match the wire
  // layout without padding.
  EXPECT_EQ(std::memcmp(owner, wire.data(), sizeof(RankInfo)), 0);
  // The records panel needs bytes of its own, because the row's belong to the panel just left. If
  // that row is gone by now, the comparison is with null and holds, as owner was checked above.
  EXPECT_NE(static_cast<const void*>(owner), static_cast<const void*>(row(1) ? row(1)->record() : nullptr));
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(160010).i32(rows[1].user)});
}

TEST_F(RankingListViewTest, ClaimRepliesAreToldAndSuccessGreysTheButton) {
  // Only code 1 greys the button. Code 11 says the reward was already collected, yet leaves the
  // button and its dot as they were; 0 and 12 share the general server error.
  const struct {
    int code;
    const char* text;
    bool grey;
  } cases[] = {{1, "领取成功!获得50积分,4万能碎片", true},
               {11, "已经领取奖励", false},
               {0, "服务器运行出错", false},
               {12, "服务器运行出错", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    open(ranked(2));
    // Each round starts from a fresh ring record with the reward uncollected, so the grey left by
    // code 1 does not reach the next case.
    ASSERT_TRUE(hasDot(claim()));
    ASSERT_TRUE(deliver(result(80015, c.code)));
    ASSERT_NE(ranking()->toast(), nullptr);
    EXPECT_NE(NodeQuery::findText(ranking()->toast(), c.text), nullptr);
    EXPECT_EQ(claim()->color() == trestle::Color3(166, 166, 166), c.grey);
    EXPECT_EQ(hasDot(claim()), !c.grey);
    // The stored flag waits for the server's next ring record.
    EXPECT_EQ(g->rivalUsersList->ringInfo.cbGiftRank, 0);
    // Leaves the ranking so that the next open enters it anew, then empties the queue, because
    // open accepts nothing there but the top-fifty request.
    show(PanelId::AthleticsListView);
    sent();
  }
}

TEST_F(RankingListViewTest, ACollectedRewardIsGreyAndItsButtonStillSends) {
  // Here the grey comes from the ring record at opening and not from a claim reply.
  Ring ring;
  ring.rankRewardTaken = 1;
  open(ranked(2), ring);
  EXPECT_EQ(claim()->color(), trestle::Color3(166, 166, 166));
  EXPECT_FALSE(hasDot(claim()));
  // Grey is only a look: the tap still sends the claim, and the answer is left to the server.
  tap(claim());
  EXPECT_EQ(sent(), std::vector<Bytes>{kClaim});
}

TEST_F(RankingListViewTest, ACardTapAsksThatPlayersCaptainAndTheHeaderLeadsBackOrToHelpTopicTen) {
  open(ranked(2));
  tap(row(1)->cardPicture());
  // The id asked is that of the second row's player, not the row's index.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(80016).i32(2002)});

  tap(ranking()->headMenu()->getItemByTag(2));
  EXPECT_EQ(current(), PanelId::ExplainLayer);
  EXPECT_EQ(standIn(PanelId::ExplainLayer)->lastFrom, PanelId::RankingListView);
  // The payload carries the help topic, while lastFrom tells the help page where to lead back.
  EXPECT_EQ(standIn(PanelId::ExplainLayer)->lastPayload, 10);

  // The help tap left the ranking, so it is opened again before the back button, tag 0, is tried.
  open(ranked(2));
  tap(ranking()->headMenu()->getItemByTag(0));
  EXPECT_EQ(current(), PanelId::AthleticsListView);
}

}  // namespace
}  // namespace arenatest
