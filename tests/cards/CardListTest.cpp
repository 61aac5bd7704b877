// The card list (13) and card selling (14): the remembered page, the
// selection and the growth buttons of the list; the sale candidates, the
// filter, the four-star question, the sale on the wire and its reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardsPanelTest.h"
#include "cards/EvolveLayer.h"
#include "cards/GodsLayer.h"
#include "cards/SelUpCardLayer.h"
#include "cards/SellGodsLayer.h"
#include "cards/TeamLayer.h"
#include "cards/UpLVLayer.h"
#include "control/PanelIds.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "trestle/nodes/TextLabel.h"

namespace cardstest {
namespace {

using Ids = std::vector<int32_t>;
using trestle::Point;

// The ids go out in the order given, so comparing with this request also checks that a sale sends
// the cards in the order they were ticked, not in row order.
Bytes sellRequest(const Ids& ids) {
  PayloadWriter w(20012);
  for (int32_t id : ids) w.i32(id);
  return w;
}

// Both accessors look the panel up again at each call, so a test may leave a screen and open it
// anew without keeping a stale pointer.
class CardListTest : public CardsPanelTest {
 protected:
  void SetUp() override {
    CardsPanelTest::SetUp();
    // Touching user() also creates the user record, without which the list builds neither labels
    // nor table. 300 stays above the 176 cards of the largest test here, so the bag is full only
    // where a test lowers the limit.
    user().nMaxCard = 300;
  }
  GodsLayer* list() const { return panel<GodsLayer>(PanelId::GodsLayer); }
  SellGodsLayer* sale() const { return panel<SellGodsLayer>(PanelId::SellGodsLayer); }
  // One drag to the left moves the table one page forward; pages count from 0, so two calls lead
  // from the first page to page 2.
  void turnPage() {
    touch.drag(Point(600, 600), Point(300, 600), 6, 0.2);
    frames.step();
  }
};

// An empty bag still gets its two labels, but no table, and both growth buttons answer with the
// same request to select a card first.
TEST_F(CardListTest, TheBagCountTurnsRedWhenFull) {
  user().nMaxCard = 3;
  open(PanelId::GodsLayer);
  EXPECT_EQ(list()->table(), nullptr) << "no cards, no table";
  EXPECT_EQ(list()->countLabel()->string(), "0");
  EXPECT_EQ(list()->capacityLabel()->string(), "/3");
  press(list(), GodsLayer::kUpgradeTag);
  EXPECT_EQ(textOf(list()->toast()), "请先选择卡牌");
  press(list(), GodsLayer::kEvolveTag);
  EXPECT_EQ(textOf(list()->toast()), "请先选择卡牌");

  // The cards arrive while the list is already showing, so the test goes by way of the main page
  // to open it anew. Three cards of three already count as full; the count need not exceed the
  // limit.
  for (int id = 1; id <= 3; ++id) addCard(id, 1001);
  open(PanelId::MainPageLayer);
  open(PanelId::GodsLayer);
  EXPECT_EQ(list()->countLabel()->string(), "3");
  EXPECT_EQ(list()->countLabel()->color(), trestle::Color3(255, 0, 0));
}

// With ten rows to a page, 25 cards fill pages 0 to 2, the last holding five. Row 3 of page 2 is
// index 2 x 10 + 3 = 23, which is item 24.
TEST_F(CardListTest, ReturningShowsTheRememberedPageWhileItExists) {
  for (int id = 1; id <= 25; ++id) addCard(id, 1001);
  open(PanelId::GodsLayer);
  turnPage();
  turnPage();
  ASSERT_EQ(list()->table()->currentPage(), 2);
  tapRow(list()->table(), 3);
  EXPECT_EQ(list()->selectedCard(), 24);
  press(list(), GodsLayer::kUpgradeTag);
  ASSERT_EQ(showing(), PanelId::UpLVLayer);
  EXPECT_EQ(panel<UpLVLayer>(PanelId::UpLVLayer)->returnPanel(), PanelId::GodsLayer);
  EXPECT_EQ(panel<UpLVLayer>(PanelId::UpLVLayer)->target(), 24);

  open(PanelId::GodsLayer);
  EXPECT_EQ(list()->table()->currentPage(), 2);
  EXPECT_EQ(list()->selectedCard(), -1) << "the selection does not outlive the visit";
  // Twenty cards are left, exactly two pages, so the remembered third page no longer exists. The
  // list then falls back to the first page, not to the last one remaining.
  for (int id = 21; id <= 25; ++id) g->ownCardData->clearByID(id);
  open(PanelId::EvolveLayer);
  open(PanelId::GodsLayer);
  EXPECT_EQ(list()->table()->currentPage(), 0) << "page 3 is gone";

  // Page 1 still exists with 20 cards, so landing on page 0 afterwards shows that the return
  // button dropped the memory, not that the page was missing.
  turnPage();
  tapRow(list()->table(), 0);
  press(list(), 0);  // the return forgets the page
  open(PanelId::GodsLayer);
  EXPECT_EQ(list()->table()->currentPage(), 0);
}

// Selection is single: a tap on another row moves it, a tap on the selected row clears it, and a
// tap on the picture shows the detail without touching it.
TEST_F(CardListTest, RowTapsSelectOneCardAndThePictureOpensItsDetail) {
  for (int id = 1; id <= 3; ++id) addCard(id, 1001);
  // A target of -1 marks a card that cannot evolve; the pointer is to the stored record, so this
  // must happen before the list is opened and tapped.
  g->ownCardData->getUserCardById(2)->nEvoluteTarget = -1;
  open(PanelId::GodsLayer);
  tapRow(list()->table(), 1);
  EXPECT_EQ(list()->selectedCard(), 2);
  EXPECT_TRUE(rowOf(list()->table(), 1)->isSelected());
  press(list(), GodsLayer::kEvolveTag);
  EXPECT_EQ(textOf(list()->toast()), "卡牌无法进化");
  tapRow(list()->table(), 0);  // the toast over the rows takes this tap and keeps it
  EXPECT_EQ(textOf(list()->toast()), "");
  EXPECT_EQ(list()->selectedCard(), 2);
  tapRow(list()->table(), 0);
  EXPECT_EQ(list()->selectedCard(), 1);
  EXPECT_FALSE(rowOf(list()->table(), 1)->isSelected());
  tapRow(list()->table(), 0);
  EXPECT_EQ(list()->selectedCard(), -1) << "the selected row again clears it";
  tapPicture(list()->table(), 2);
  EXPECT_EQ(details.lastShownId, 3);
  EXPECT_EQ(list()->selectedCard(), -1);

  // A card-list push leaves the rows; the buttons look the card up again.
  tapRow(list()->table(), 2);
  // The copy differs from the held card 3 only in its level, 30 of 30 instead of 5 of 30. The
  // refusal to upgrade can therefore only come from the pushed record. Evolving does not depend on
  // the level, so that button still opens its screen.
  UserCard_V5 grown = *g->ownCardData->getUserCardById(3);
  grown.cbLevel = grown.cbMaxLevel;
  ASSERT_TRUE(pushCards({*g->ownCardData->getUserCardById(1), grown}));
  frames.step();
  press(list(), GodsLayer::kUpgradeTag);
  EXPECT_EQ(textOf(list()->toast()), "卡牌已经是最大等级，无法升级");
  press(list(), GodsLayer::kEvolveTag);
  ASSERT_EQ(showing(), PanelId::EvolveLayer);
  EXPECT_EQ(panel<EvolveLayer>(PanelId::EvolveLayer)->target(), 3);
}

// Adds six cards, one of them in a battle slot, so that the five others are the sale candidates in
// each test below.
class SaleTest : public CardListTest {
 protected:
  void SetUp() override {
    // The braces give level, maximum level and star code. Levels equal the item ids and a card
    // sells for ten times its level, so the silver shown tells which cards are ticked.
    CardListTest::SetUp();
    // 1 in a slot; 2, 3 low cards; 4 of star code 40; 5 the card 30205.
    addCard(1, 10101, {1, 30, 10});
    addCard(2, 30204, {2, 30, 10});
    addCard(3, 1001, {3, 30, 20});
    addCard(4, 1040, {4, 30, 40});
    addCard(5, 30205, {5, 30, 10});
    addCard(6, 30206, {6, 30, 10});
    setSlots({1});
  }
};

// Low cards 6 and 2 lead, newest first, then 5, 4 and 3; card 1 is held back by its slot. Rows 4
// and 1 are cards 3 and 2, worth 30 + 20 = 50, and the selection keeps the order of the taps.
TEST_F(SaleTest, CandidatesTicksAndTheSilver) {
  open(PanelId::SellGodsLayer);
  EXPECT_EQ(sale()->candidates(), (Ids{6, 2, 5, 4, 3}));
  EXPECT_EQ(rowIds(sale()->table()), (std::vector<int>{6, 2, 5, 4, 3}));
  tapRow(sale()->table(), 4);
  tapRow(sale()->table(), 1);
  EXPECT_EQ(sale()->selection(), (Ids{3, 2}));
  EXPECT_EQ(sale()->priceLabel()->string(), "50");
  tapRow(sale()->table(), 0);
  tapRow(sale()->table(), 0);
  EXPECT_EQ(sale()->priceLabel()->string(), "50") << "ticked and unticked: as before";
  tapPicture(sale()->table(), 3);
  EXPECT_EQ(details.lastShownId, 4);
  EXPECT_EQ(sale()->selection(), (Ids{3, 2}));
  press(sale(), SellGodsLayer::kResetTag);
  EXPECT_TRUE(sale()->selection().empty());
  EXPECT_EQ(sale()->priceLabel()->string(), "0");
  EXPECT_FALSE(rowOf(sale()->table(), 4)->isSelected());
  // With nothing ticked the button only shows a toast; no empty request may reach the wire.
  press(sale(), SellGodsLayer::kSellTag);
  EXPECT_EQ(textOf(sale()->toast()), "请选择要出售的仙将");
  EXPECT_TRUE(sent().empty());
}

TEST_F(SaleTest, TheFilterTakesTheFirstHundredLowCardsAndNever30205) {
  // Together with cards 2 and 6 this makes 152 low cards, more than the filter takes. The newest
  // hundred are items 249 down to 150, and at level 1 each they bring 100 x 10 = 1000.
  for (int i = 0; i < 150; ++i) addCard(100 + i, i % 2 ? 30204 : 30206, {1, 30, 10});
  // These twenty are the newest cards of all, yet they are listed after the low cards and must
  // stay unticked.
  for (int i = 0; i < 20; ++i) addCard(300 + i, 30205, {1, 30, 10});
  open(PanelId::SellGodsLayer);
  press(sale(), SellGodsLayer::kFilterTag);
  ASSERT_EQ(sale()->selection().size(), 100u);
  Ids expected;
  for (int i = 149; i >= 50; --i) expected.push_back(100 + i);  // newest first
  EXPECT_EQ(sale()->selection(), expected);
  EXPECT_EQ(sale()->priceLabel()->string(), "1000");
  EXPECT_TRUE(rowOf(sale()->table(), 0)->isSelected());
}

TEST_F(SaleTest, AFourStarCardAsksFirst) {
  // Answer 1 declines and 0 confirms. Declining runs first, so nothing has been sent yet when the
  // confirming round starts.
  for (int answer : {1, 0}) {
    SCOPED_TRACE(answer);
    // Passing through the list opens the sale anew in the second round, without the ticks of the
    // first.
    open(PanelId::GodsLayer);
    open(PanelId::SellGodsLayer);
    // Row 3 is card 4 with star code 40, the one that raises the question; row 1 is card 2. Both
    // are sold once confirmed, in that order.
    tapRow(sale()->table(), 3);
    tapRow(sale()->table(), 1);
    press(sale(), SellGodsLayer::kSellTag);
    ASSERT_EQ(messages(), std::vector<std::string>{SellGodsLayer::kFourStarQuestion});
    EXPECT_TRUE(sent().empty());
    trestle::NodeQuery::find<MessageBoxLayer>(scene)->menuCallBack(nullptr, menuTagArg(answer));
    frames.step();
    if (answer == 0)
      EXPECT_EQ(sent(), std::vector<Bytes>{sellRequest({4, 2})});
    else
      EXPECT_TRUE(sent().empty());
  }
}

TEST_F(SaleTest, TheReplyRemovesTheSoldCardsOrKeepsTheSelection) {
  open(PanelId::SellGodsLayer);
  tapRow(sale()->table(), 1);
  tapRow(sale()->table(), 0);
  press(sale(), SellGodsLayer::kSellTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{sellRequest({2, 6})}) << "star codes up to 39 sell at once";

  // The reply is a single result byte without ids. After a failure the ticks and all six cards
  // stay as they were, and the success that follows removes just the two ticked cards.
  ASSERT_TRUE(deliver(PayloadWriter(20013).u8(0)));
  EXPECT_EQ(textOf(sale()->toast()), "出售失败");
  EXPECT_EQ(sale()->selection(), (Ids{2, 6}));
  EXPECT_EQ(g->ownCardData->count(), 6);

  ASSERT_TRUE(deliver(PayloadWriter(20013).u8(1)));
  EXPECT_EQ(textOf(sale()->toast()), "出售成功");
  EXPECT_EQ(g->ownCardData->getUserCardById(2), nullptr);
  EXPECT_EQ(g->ownCardData->getUserCardById(6), nullptr);
  EXPECT_EQ(g->ownCardData->count(), 4);
  EXPECT_TRUE(sale()->selection().empty());
  EXPECT_EQ(sale()->priceLabel()->string(), "0");
  // The holder keeps four cards, but card 1 is still in its slot, so three remain for sale.
  EXPECT_EQ(sale()->candidates(), (Ids{5, 4, 3}));
  EXPECT_EQ(sale()->table()->currentPage(), 0);
  EXPECT_EQ(rowIds(sale()->table()), (std::vector<int>{5, 4, 3}));
}

TEST_F(SaleTest, ACardListPushStartsOver) {
  open(PanelId::SellGodsLayer);
  tapRow(sale()->table(), 0);
  // Card 6, ticked a moment ago, is left out of the push. The two records are copied into the
  // vector before the push replaces the list they come from.
  ASSERT_TRUE(pushCards({*g->ownCardData->getUserCardById(3), *g->ownCardData->getUserCardById(2)}));
  frames.step();
  EXPECT_TRUE(sale()->selection().empty());
  EXPECT_EQ(sale()->candidates(), (Ids{2, 3}));
  EXPECT_EQ(rowIds(sale()->table()), (std::vector<int>{2, 3}));
  press(sale(), 0);
  EXPECT_EQ(showing(), PanelId::GodsLayer);
}

}  // namespace
}  // namespace cardstest

namespace cardstest {
namespace {

// The screens that show numbers of the user record build nothing before
// it has arrived; the picker's feeding list does not need it.
TEST_F(CardListTest, NothingIsBuiltBeforeTheUserRecord) {
  for (int id = 1; id <= 3; ++id) addCard(id, 1001);
  // A leader is set so that the empty team screen below is due to the absent user record and not
  // to an empty line-up.
  setTeam({1});
  delete g->userData;
  // The pointer must be cleared as well as deleted, since the screens would otherwise read a freed
  // record.
  g->userData = nullptr;
  open(PanelId::TeamLayer);
  EXPECT_EQ(panel<TeamLayer>(PanelId::TeamLayer)->leaderLabel(), nullptr);
  EXPECT_EQ(panel<TeamLayer>(PanelId::TeamLayer)->portrait(0), nullptr);
  open(PanelId::GodsLayer);
  EXPECT_EQ(list()->table(), nullptr);
  EXPECT_EQ(list()->countLabel(), nullptr);
  open(PanelId::SelUpCardLayer, PanelId::TeamLayer, 0);
  EXPECT_EQ(panel<SelUpCardLayer>(PanelId::SelUpCardLayer)->table(), nullptr);
  // The same picker builds its table once the upgrade screen is the sender, and its return leads
  // back to that sender.
  open(PanelId::SelUpCardLayer, PanelId::UpLVLayer, 1);
  EXPECT_NE(panel<SelUpCardLayer>(PanelId::SelUpCardLayer)->table(), nullptr);
  press(panel<SelUpCardLayer>(PanelId::SelUpCardLayer), 0);
  EXPECT_EQ(showing(), PanelId::UpLVLayer);
}

}  // namespace
}  // namespace cardstest
