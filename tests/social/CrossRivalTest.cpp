// The cross-server rival list driven through its replies: the entry's two
// requests in order, the rows with their districts and the own row without
// a challenge, the challenge handed to the line-up confirmation, the buy
// prompt's purchase (160008) that shows at once without asking the ring
// record again, and the buttons with what they hand on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CrossWorld.h"
#include "battle/ConfirmArmy.h"
#include "control/BtnAthletics.h"
#include "control/CMenuUi.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/ArenaRecords.h"
#include "core/UserInfoRecords.h"
#include "social/CrossRank.h"
#include "social/CrossRival.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"

namespace crosstest {
namespace {

constexpr int kMe = 7;

const Bytes kRingRequest = request(160002);
const Bytes kRivalsRequest = request(160004);

// The cross ring record (160003): rank 4, points 300, `attacks` left, 2 purchases left.
Bytes crossRing(int attacks) {
  return PayloadWriter(160003).i32(4).i32(300).u8(static_cast<uint8_t>(attacks)).u8(2).zeros(18);
}

class CrossRivalTest : public CrossWorld {
 protected:
  void SetUp() override {
    CrossWorld::SetUp();
    g->userData = new tagUserInfo;
    g->userData->nUserID = kMe;
  }
  CrossRival* rivals() const { return panelAs<CrossRival>(PanelId::CrossRival); }
  // Enters with the ring record and the rows delivered as the server answers.
  void open(int attacks, const std::vector<Player>& rows) {
    show(PanelId::CrossRival);
    EXPECT_EQ(sent(), (std::vector<Bytes>{kRingRequest, kRivalsRequest}));
    ASSERT_TRUE(deliver(crossRing(attacks)));
    ASSERT_TRUE(deliver(crossRows(160005, rows)));
  }
  BtnAthletics* row(size_t i) const {
    std::vector<trestle::Node*> rows = rowsOf(rivals()->table());
    return i < rows.size() ? dynamic_cast<BtnAthletics*>(rows[i]) : nullptr;
  }
  void press(int tag) {
    rivals()->menuCallBack(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(tag)));
    frames.step();
  }
};

const char* const kPromptText =
    "挑战次数已用完!是否花费20元宝挑战？\n(会员增加每日5次购买次数上限)\n今天剩余购买次数     2";

const Bytes kGbkWest = {0xCE, 0xF7, 0xC7, 0xF8};  // 西区

std::vector<Player> twoRivals() {
  return {{42, 11, "rival", std::string(kGbkWest.begin(), kGbkWest.end()), 5, 777},
          {43, kMe, "myself", "", 6, 888}};
}

TEST_F(CrossRivalTest, EntryAsksTheRingThenTheRivalsAndRowsShowDistrictsAndNoOwnChallenge) {
  open(3, twoRivals());
  ASSERT_NE(rivals()->table(), nullptr);
  ASSERT_NE(row(1), nullptr);
  EXPECT_TRUE(says(row(0), "西区"));
  EXPECT_TRUE(says(row(0), "777"));  // the cross points, not the arena points
  EXPECT_NE(row(0)->challengeButton(), nullptr);
  EXPECT_EQ(row(1)->challengeButton(), nullptr);  // the player's own row
  EXPECT_EQ(rivals()->attacksLabel()->string(), "3/5");
  EXPECT_TRUE(says(rivals()->background(), "4"));  // the cross rank

  ASSERT_TRUE(deliver(crossRows(160005, {})));  // an empty list: the header only
  EXPECT_EQ(rivals()->table(), nullptr);
  EXPECT_EQ(rivals()->barMenu(), nullptr);
}

TEST_F(CrossRivalTest, AChallengeHandsTheStartRecordToTheLineUpWithTheRivalsRank) {
  g->selUserId = 77;
  open(3, twoRivals());
  touch.tapNode(row(0)->challengeButton());
  EXPECT_EQ(current(), PanelId::ConfirmArmy);
  EXPECT_EQ(g->m_nFightID, 42);
  EXPECT_EQ(g->selUserId, -1);

  // The line-up's start sends the cross-server challenge naming that rank.
  sent();
  auto* lineUp = panelAs<ConfirmArmy>(PanelId::ConfirmArmy);
  ASSERT_NE(lineUp->startMenu(), nullptr);
  touch.tapNode(lineUp->startMenu()->getItemByTag(ConfirmArmy::kStartTag));
  frames.step();
  const std::vector<Bytes> requests = sent();
  ASSERT_EQ(requests.size(), 1u);
  const Bytes head = PayloadWriter(160006).i32(42);
  EXPECT_TRUE(std::equal(head.begin(), head.end(), requests[0].begin())) << "160006 carries the fight id";
}

TEST_F(CrossRivalTest, ABoughtAttackShowsAtOnceButTheNextTapStillReadsTheStoredByte) {
  open(0, twoRivals());
  touch.tapNode(row(0)->challengeButton());
  EXPECT_EQ(current(), PanelId::CrossRival);
  ToastLayer* prompt = rivals()->toast();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(says(prompt, kPromptText));
  touch.tapNode(prompt->button(1));  // "确定"
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(160008).u8(1)});
  EXPECT_EQ(rivals()->toast(), nullptr);

  ASSERT_TRUE(deliver(PayloadWriter(160009).u8(1)));
  EXPECT_TRUE(says(rivals()->toast(), "付费成功"));
  EXPECT_EQ(rivals()->attacksLabel()->string(), "1/5");
  EXPECT_TRUE(sent().empty()) << "no fresh ring record is asked";

  frames.advance(10);  // the toast has closed itself
  EXPECT_EQ(rivals()->toast(), nullptr);
  touch.tapNode(row(0)->challengeButton());
  EXPECT_EQ(current(), PanelId::CrossRival);
  EXPECT_TRUE(says(rivals()->toast(), kPromptText));
}

TEST_F(CrossRivalTest, ButtonsLeadToTheHubTheRankingMarkedAndTheOwnRecords) {
  open(3, twoRivals());
  press(0);
  EXPECT_EQ(current(), PanelId::ListVisitLayer);

  sent();  // the hub's own requests
  open(3, twoRivals());
  press(CrossRival::kRankTag);
  EXPECT_EQ(current(), PanelId::CrossRank);
  EXPECT_TRUE(panelAs<CrossRank>(PanelId::CrossRank)->fromRivals());

  sent();
  open(3, twoRivals());
  press(CrossRival::kRecordsTag);
  EXPECT_EQ(current(), PanelId::BattleInfoListLayer);
  ASSERT_NE(g->battleListPage, nullptr);
  EXPECT_EQ(g->battleListPageFrom, PanelId::CrossRival);
  EXPECT_EQ(g->battleListPage->nUserID.get(), kMe);
  EXPECT_EQ(g->battleListPage->nCardID.get(), 0);  // no captain card: zeros
}

}  // namespace
}  // namespace crosstest
