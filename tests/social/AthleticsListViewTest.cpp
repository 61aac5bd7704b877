// The arena rival list driven through its replies: the entry's two
// requests in order, the pages, the player's own row, the bottom bar, the
// challenge handed to the line-up confirmation, the buy prompt and the
// purchase messages, the badges, the captain card and the buttons.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "core/BattleCardID.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "core/UserInfoRecords.h"
#include "net/link/TcpClient.h"
#include "social/AthleticsListView.h"
#include "support/ServerRecordBytes.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace arenatest {
namespace {

using trestle::NodeQuery;

// A payload starts with its command id and sent() returns whole payloads, so comparing with these
// two checks the id, the argument byte and the length at once.
const Bytes kRingRequest = PayloadWriter(80002);
const Bytes kRivalsRequest = PayloadWriter(80004).u8(1);

class AthleticsListViewTest : public ArenaWorld {
 protected:
  // A dynamic_cast over the panel now in the multiplexer: null if another type sits at that id,
  // and to be fetched anew after buildPanels().
  AthleticsListView* rivals() const { return panelAs<AthleticsListView>(PanelId::AthleticsListView); }
  // Enters with the ring record and the rows delivered as the server answers.
  void open(const std::vector<Ranked>& rows, const Ring& ring = Ring()) {
    // sent() empties the queue, so a test that calls open() sees afterwards only the requests its
    // own steps cause. The ring record goes before the rows because the badges are set when a list
    // arrives, from the ring record held by then. A failed ASSERT here leaves this helper only,
    // and the test goes on.
    show(PanelId::AthleticsListView);
    EXPECT_EQ(sent(), (std::vector<Bytes>{kRingRequest, kRivalsRequest}));
    ASSERT_TRUE(deliver(ringReply(ring)));
    ASSERT_TRUE(deliver(rivalList(rows)));
  }
  // The index counts within the current page, not the whole list. It gives null past the last row
  // or for a node of another type; the table itself must exist, so a list with rows has to be
  // delivered first.
  BtnAthletics* row(size_t i) const {
    std::vector<trestle::Node*> rows = rowsOf(rivals()->table());
    return i < rows.size() ? dynamic_cast<BtnAthletics*>(rows[i]) : nullptr;
  }
  trestle::Node* headerRight() const { return rivals()->headMenu()->getItemByTag(2); }
  // The bar does not exist after an empty list, so this needs at least one row delivered.
  trestle::Node* barItem(int tag) const { return rivals()->barMenu()->getItemByTag(tag); }
};

TEST_F(AthleticsListViewTest, TwentyThreeRivalsMakeTenTenAndThreeAndTheOwnRowHasNoChallenge) {
  std::vector<Ranked> rows = ranked(23);
  rows[1].user = kMe;
  // A name filling its field without a 0, its colour right after it.
  rows[2].name = testsupport::fullGbkName();
  // The lowest byte is red: 0x000000FF is expected below as (255, 0, 0). A name read past its
  // field would run into these bytes and no longer match.
  rows[2].colour = 0x000000FF;
  open(rows);
  ASSERT_NE(rivals()->table(), nullptr);
  EXPECT_EQ(rivals()->table()->pageCount(), 3);
  ASSERT_EQ(rowsOf(rivals()->table()).size(), 10u);
  EXPECT_NE(row(0)->challengeButton(), nullptr);
  EXPECT_EQ(row(1)->challengeButton(), nullptr);  // the player's own row
  EXPECT_NE(row(2)->challengeButton(), nullptr);
  auto* name = dynamic_cast<trestle::TextLabel*>(NodeQuery::findText(row(2), testsupport::fullNameAsUtf8()));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->color(), trestle::Color3(255, 0, 0));

  // Pages count from 1 and are built here directly, without turning the table. Page 3 starts at
  // rank 10 * (3 - 1) + 1 = 21 and holds the remaining 23 - 20 = 3 rows.
  for (int page : {2, 3}) {
    trestle::RefArray cells;
    rivals()->createCellForTable(&cells, page);
    EXPECT_EQ(cells.count(), page == 3 ? 3u : 10u) << "page " << page;
    auto* first = static_cast<BtnAthletics*>(cells.at(0));
    EXPECT_EQ(first->record()->nRank.get(), 10 * (page - 1) + 1);
  }

  // The bottom bar: the rank and the attacks left.
  EXPECT_NE(NodeQuery::findText(rivals(), "排名"), nullptr);
  // The 7 and the 3 of "3/5" are the defaults of Ring, so they come from the ring reply and not
  // from a rival's row.
  EXPECT_NE(NodeQuery::findText(rivals(), "7"), nullptr);
  EXPECT_NE(NodeQuery::findText(rivals(), "剩余次数"), nullptr);
  EXPECT_EQ(rivals()->attacksLabel()->string(), "3/5");
}

TEST_F(AthleticsListViewTest, AnEmptyListShowsTheHeaderOnly) {
  // The ring reply still arrives here, so it is the empty list alone that keeps the table and the
  // bar from being built.
  open({});
  EXPECT_EQ(rivals()->table(), nullptr);
  EXPECT_EQ(rivals()->barMenu(), nullptr);
  EXPECT_EQ(NodeQuery::findText(rivals(), "剩余次数"), nullptr);
}

TEST_F(AthleticsListViewTest, AChallengeHandsTheStartRecordToTheLineUpWithTheRivalsRank) {
  // The own cards 1 to 4; 9999 a campaign helper's card after an empty slot.
  g->ownCardData = new OwnCardData(&g->wareHouse);
  for (int id = 1; id <= 4; ++id) {
    UserCard_V5 card;
    card.nItemID = id;
    card.nCardID = kCard;
    g->ownCardData->addUserCard(card);
  }
  g->battleCardId = new BattleCardID;
  // Slot 1 is empty from the start and slot 5 names a card the player does not own. Only the
  // latter may change: the expected result has -1 in both, with the other ids still in their
  // places, so the line-up is not closed up.
  const int32_t slots[6] = {1, -1, 2, 3, 4, 9999};
  std::memcpy(g->battleCardId->battleCard, slots, sizeof slots);
  // Any value but -1 would do; it makes the reset checked below visible.
  g->selUserId = 77;
  std::vector<Ranked> rows = ranked(3);
  // A rank unlike the row's position (2) and its user id (2002) proves that the fight id is taken
  // from the record's rank.
  rows[1].rank = 42;
  open(rows);

  tap(row(1)->challengeButton());
  EXPECT_EQ(current(), PanelId::ConfirmArmy);
  StandIn* lineUp = standIn(PanelId::ConfirmArmy);
  EXPECT_EQ(lineUp->lastFrom, PanelId::AthleticsListView);
  ASSERT_TRUE(lineUp->gotStart);
  EXPECT_EQ(lineUp->start.nSceneID.get(), -1);
  EXPECT_EQ(lineUp->start.nAssistUserID.get(), -1);
  EXPECT_EQ(g->m_nFightID, 42);
  EXPECT_EQ(g->selUserId, -1);
  const int32_t cleared[6] = {1, -1, 2, 3, 4, -1};
  EXPECT_EQ(std::memcmp(g->battleCardId->battleCard, cleared, sizeof cleared), 0);
  EXPECT_TRUE(sent().empty());  // the line-up confirmation sends the challenge
}

// One kind of player: the test's name suffix, the flag byte put into the extra info, and the full
// prompt text expected for it.
struct PromptCase {
  const char* what;
  uint8_t member;
  std::string text;
};

class BuyPrompt : public AthleticsListViewTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(BuyPrompt, WithoutAttacksATapOffersOneAndConfirmSendsTheUnkeptPurchase) {
  g->userExtraInfo = new tagUserExtraInfo;
  g->userExtraInfo->cbThirdSpeed = GetParam().member;  // byte 12: the member flag
  Ring ring;
  // No attacks left is what turns the tap into a prompt instead of a switch to the line-up. The 4
  // purchases are the number the prompt's last line must show.
  ring.attacksLeft = 0;
  ring.purchasesLeft = 4;
  open(ranked(2), ring);

  tap(row(0)->challengeButton());
  EXPECT_EQ(current(), PanelId::AthleticsListView);
  ToastLayer* prompt = rivals()->toast();
  ASSERT_NE(prompt, nullptr);
  EXPECT_NE(NodeQuery::findText(prompt, GetParam().text), nullptr);
  EXPECT_FALSE(prompt->isClickRemove());
  EXPECT_TRUE(sent().empty());

  tap(prompt->button(1));  // "确定"
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(80008).u8(1)});
  const std::vector<int> kept = CCTcpClient::getInstance()->keptCommands();
  EXPECT_EQ(std::count(kept.begin(), kept.end(), 80008), 0) << "a purchase is not resent after a reconnect";
  EXPECT_EQ(rivals()->toast(), nullptr);
}

// Both texts end with the same count; only the player without the flag gets the middle line about
// the higher limit. The lambda turns `what` into part of the test name, so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Members, BuyPrompt,
    ::testing::Values(
        PromptCase{"member", 1, "挑战次数已用完!是否花费20元宝挑战？\n今天剩余购买次数     4"},
        PromptCase{
            "other", 0,
            "挑战次数已用完!是否花费20元宝挑战？\n(会员增加每日5次购买次数上限)\n今天剩余购买次数     4"}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.what); });

TEST_F(AthleticsListViewTest, PurchaseRepliesAreToldAndAPaidAttackShowsAtOnceAndAsksTheRingAgain) {
  const struct {
    int code;
    const char* text;
  } cases[] = {{1, "付费成功"},
               {11, "还有剩余攻打次数,不能付费增加"},
               {12, "您今天的购买次数已用完\n请明天再来挑战！"},
               {14, "元宝不足,请到商店充值购买元宝."},
               {0, "服务器运行出错"},
               {99, "服务器运行出错"}};
  open(ranked(2));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(deliver(result(80009, c.code)));
    ASSERT_NE(rivals()->toast(), nullptr);
    EXPECT_NE(NodeQuery::findText(rivals()->toast(), c.text), nullptr);
    // Only the successful purchase asks for the ring record. The test never answers that request,
    // so the stored count is not replaced between the cases.
    EXPECT_EQ(sent(), c.code == 1 ? std::vector<Bytes>{kRingRequest} : std::vector<Bytes>{});
    // The stored byte is 3; the label shows the bought attack until a ring
    // record replaces the stored one.
    EXPECT_EQ(rivals()->attacksLabel()->string(), "4/5");
  }
}

TEST_F(AthleticsListViewTest, BadgesFollowTheRingFlagsAtEachList) {
  open(ranked(2));
  EXPECT_TRUE(hasDot(headerRight()));  // the title's daily pay waits
  EXPECT_TRUE(hasDot(barItem(100)));   // the rank reward waits
  EXPECT_FALSE(hasDot(barItem(101)));

  Ring taken;
  taken.dailyPayTaken = 1;
  // A 3 instead of a 1 shows that the reward counts as taken for other values than 1 too.
  taken.rankRewardTaken = 3;
  ASSERT_TRUE(deliver(ringReply(taken)));
  EXPECT_TRUE(hasDot(headerRight())) << "only a list reply updates the badges";
  ASSERT_TRUE(deliver(rivalList(ranked(2))));
  EXPECT_FALSE(hasDot(headerRight()));
  EXPECT_FALSE(hasDot(barItem(100)));
}

TEST_F(AthleticsListViewTest, ACardTapAsksTheCaptainAndTheReplyOpensItsPopupFromTheThirteenOffsets) {
  std::vector<Ranked> rows = ranked(2);
  rows[0].user = kMe;  // the own row's card asks as well
  open(rows);
  tap(row(0)->cardPicture());
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(80016).i32(kMe)});

  // An 81-byte card with a distinct value at each offset the popup reads.
  Bytes card(81, 0);
  // Writes an int lowest byte first at any offset, aligned or not: 1400 is 0x0578, so put(14,
  // 1400) stores 0x78 at 14 and 0x05 at 15.
  auto put = [&card](size_t at, int v) {
    for (int i = 0; i < 4; ++i) card[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
  };
  put(4, kCard);
  card[10] = 3;   // upgrade
  card[11] = 45;  // level
  // From here on a value is its offset times 100, so a wrong result tells which offset was read
  // instead.
  put(14, 1400);
  put(18, 1800);
  put(22, 2200);
  put(26, 2600);
  put(57, 5700);
  put(61, 6100);
  // Offsets 65, 69, 73 and 77; the last value ends at byte 81, exactly the card's size.
  for (int i = 0; i < 4; ++i) put(65 + 4 * static_cast<size_t>(i), 6500 + i);
  ASSERT_TRUE(deliver(PayloadWriter(80017).raw(card)));
  ASSERT_EQ(cardPopups.cardDetails, 1);
  const DetailInfo& d = cardPopups.lastCard;
  const int got[13] = {d.nCardID,       d.nLevel,        d.nUpGrade,     d.nOrderSkillID, d.nHP,
                       d.nAttack,       d.nPower,        d.nSpeed,       d.nWeaponID,     d.nExtAttrID[0],
                       d.nExtAttrID[1], d.nExtAttrID[2], d.nExtAttrID[3]};
  // The order is that of `got`, not of the wire: the skill comes from 61, the power from 22, the
  // speed from 57 and the weapon from 26.
  const int want[13] = {kCard, 45, 3, 6100, 1400, 1800, 2200, 5700, 2600, 6500, 6501, 6502, 6503};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(got[i], want[i]) << "value " << i;
}

TEST_F(AthleticsListViewTest, ButtonsLeadToTheHubTheTitlesTheRankingAndTheOwnRecords) {
  const struct {
    int tag;
    bool header;
    int panel;
  } cases[] = {{0, true, PanelId::MainPageLayer},
               {2, true, PanelId::TitleUpGradeView},
               {100, false, PanelId::RankingListView}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    // Each case has to enter anew, as the tap before it left the list for another panel.
    open(ranked(1));
    tap(c.header ? rivals()->headMenu()->getItemByTag(c.tag) : barItem(c.tag));
    EXPECT_EQ(current(), c.panel);
    // Drops whatever the opened panel asked for; left in the queue, it would break the exact
    // comparison in the next open().
    sent();
  }
}

TEST_F(AthleticsListViewTest, TheOwnRecordsGetTheOwnRowWithTheCaptainOrZerosWithoutOne) {
  // The pass without a captain must come first, because the card data set in the other pass stays
  // in the player state.
  for (bool withCaptain : {false, true}) {
    SCOPED_TRACE(withCaptain);
    if (withCaptain) {
      g->ownCardData = new OwnCardData(&g->wareHouse);
      UserCard_V5 captain;
      captain.nItemID = 5;
      captain.nCardID = kCard;
      captain.cbExtraUpgrade = 4;
      captain.cbCaptain = 1;
      g->ownCardData->addUserCard(captain);
    }
    open(ranked(1));
    tap(barItem(101));
    EXPECT_EQ(current(), PanelId::BattleInfoListLayer);
    // The tap opens the real records panel, which keeps the record it was handed in the player
    // state; the checks read it there.
    const RankInfo* own = g->battleListPage;
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(g->battleListPageFrom, PanelId::AthleticsListView);
    EXPECT_EQ(own->nUserID.get(), kMe);
    // The only row delivered belongs to another user, so the id and the name must come from the
    // player's own data. The rank stays 0 although the ring record says 7.
    EXPECT_EQ(std::string(own->szName), "myself");
    EXPECT_EQ(own->nCardID.get(), withCaptain ? kCard : 0);
    EXPECT_EQ(own->cbUpGrade, withCaptain ? 4 : 0);
    EXPECT_EQ(own->nRank.get(), 0);
    EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(160010).i32(kMe)});
  }
}

}  // namespace
}  // namespace arenatest
