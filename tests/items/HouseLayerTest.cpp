// The four warehouse panels (49 to 52) through the headless world: what
// they list and ask for on entry, the strict selection limit with its
// toast and the count's colour, the requests byte for byte, the portrait
// tap, the refreshes from the pushes and list replies, and the navigation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsWorld.h"
#include "control/BtnWithSel.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "items/CardInHouse.h"
#include "items/CardOutHouse.h"
#include "items/HouseLayer.h"
#include "items/WeaponInHouse.h"
#include "items/WeaponOutHouse.h"
#include "net/link/TcpClient.h"
#include "net/seams/CardDetailScreens.h"
#include "support/SessionPayloads.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace itemstest {
namespace {

using trestle::NodeQuery;
using trestle::Point;

const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kRed(255, 0, 0);

// The ids follow the command with no count in front: idsRequest(17000, {12, 10}) is the command,
// then 12, then 10.
Bytes idsRequest(int command, const std::vector<int>& ids) {
  PayloadWriter w(command);
  for (int id : ids) w.i32(id);
  return w;
}

// Answers request 17010 with three integers per weapon, the item id first. An empty vector gives a
// bare command, which stands for an empty warehouse.
Bytes storedWeaponsReply(const std::vector<int>& items) {
  PayloadWriter w(17011);
  for (int item : items) w.i32(item).i32(101).i32(0);
  return w;
}

// Answers request 17004 with one full card record per item, also without a count in front.
Bytes storedCardsReply(const std::vector<int>& items) {
  PayloadWriter w(17005);
  for (int item : items) w.raw(testsupport::cardRecord(item, 1001, false, 5));
  return w;
}

// Both warehouses hold up to 3 and both bags up to 6. Four cards and four weapons are owned, but
// card 13 is in the line-up and weapon 4 is carried, so the deposit panels offer three of each
// while the bag counts still read 4.
class HouseTest : public ItemsWorld {
 protected:
  void SetUp() override {
    ItemsWorld::SetUp();
    assets()
        .frames({"selInCard.png", "selOutCard.png", "SelInWeapon.png", "selOutWeapon.png", "weaponHouse.png",
                 "CardHouse.png", "sureDeposit.png", "getOut.png", "sureGetOut.png", "Deposit.png"},
                100, 40)
        .image("ui/LeaderPower.png", 60, 30);
    // The recorder is a member of the fixture, so TearDown uninstalls it before the fixture and
    // the recorder with it are destroyed.
    CardDetailScreens::install(&details);
    // Cards 10 to 13 (13 in the line-up), weapons 1 to 4 (4 carried by 10).
    for (int item = 10; item <= 13; ++item) addCard(item, 1001, item == 10 ? 4 : -1);
    setSlots({13, -1, -1, -1, -1, -1});
    for (int item = 1; item <= 4; ++item) addWeapon(item, 101);
    g->userExtraInfo = new tagUserExtraInfo();
    g->userExtraInfo->cbCardWareCap = 3;
    g->userExtraInfo->cbWeaponWareCap = 3;
    setWeaponLimit(6);
    g->userData->nMaxCard = 6;
  }
  void TearDown() override {
    CardDetailScreens::install(nullptr);
    ItemsWorld::TearDown();
  }
  HouseLayer* house(int id) const { return panel<HouseLayer>(id); }
  HouseLayer* shown() const { return house(showing()); }
  // Looks in the panel now showing, so the same index means another item after open() or a new
  // list. Null means no table, no such row or a row of another type.
  BtnWithSel* row(unsigned i) const {
    trestle::RefArray* rows = shown()->table() ? shown()->table()->rows() : nullptr;
    return rows && i < rows->count() ? dynamic_cast<BtnWithSel*>(rows->at(i)) : nullptr;
  }
  void tapRow(unsigned i) {
    ASSERT_NE(row(i), nullptr) << i;
    touch.tapNode(row(i));
    frames.step();
  }
  // A tap on the row's left end, over the card's portrait.
  void tapPortrait(unsigned i) {
    ASSERT_NE(row(i), nullptr) << i;
    const trestle::Size s = row(i)->contentSize();
    touch.tap(row(i)->convertToWorldSpace(Point(60, s.height / 2)));
    frames.step();
  }
  // Calls the menu handler directly instead of touching the screen, so a toast lying over the
  // panel cannot swallow the press as it does a row tap.
  void press(int tag) {
    shown()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // An empty string means that no toast is up, or that it has no text; the tests use it to see
  // that a toast has gone.
  std::string toastText() const {
    ToastLayer* t = shown()->toast();
    const std::vector<std::string> texts = t ? NodeQuery::texts(t) : std::vector<std::string>{};
    return texts.empty() ? "" : texts.front();
  }
  // The label shows the items already held on the receiving side plus those chosen, not the held
  // items alone.
  std::string count() const { return shown()->fillBar().countLabel()->string(); }
  trestle::Color3 countColour() const { return shown()->fillBar().countLabel()->color(); }

  RecordingCardDetailScreens details;
};

// --- entry -------------------------------------------------------------------------------

TEST_F(HouseTest, TheDepositPanelsListAtOnceAndTheWithdrawPanelsAskFirst) {
  // A deposit panel fills from the bag and counts against the warehouse, so it starts at 0 of 3. A
  // withdraw panel counts against the bag, 4 of 6, and has no rows until its list reply comes.
  struct Case {
    int id;
    std::vector<Bytes> request;
    std::vector<int> listed;
    std::string caption, count, limit;
  };
  const Case cases[] = {
      {PanelId::CardInHouse, {}, {10, 11, 12}, "卡牌仓库上限", "0", "/3"},
      {PanelId::CardOutHouse, {PayloadWriter(17004).bytes()}, {}, "卡牌背包上限", "4", "/6"},
      {PanelId::WeaponInHouse, {}, {1, 2, 3}, "法宝仓库上限", "0", "/3"},
      {PanelId::WeaponOutHouse, {PayloadWriter(17010).bytes()}, {}, "法宝背包上限", "4", "/6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    open(c.id);
    EXPECT_EQ(sent(), c.request);
    EXPECT_EQ(shown()->listed(), c.listed) << "no line-up card, no carried weapon";
    EXPECT_EQ(shown()->table() != nullptr, !c.listed.empty());
    EXPECT_EQ(shown()->fillBar().caption()->string(), c.caption);
    EXPECT_EQ(count(), c.count);
    EXPECT_EQ(shown()->fillBar().limitLabel()->string(), c.limit);
    open(PanelId::ArticleLayer);
  }
  // No reply was delivered in the loop, so both list requests are still kept, in the order the
  // panels were opened.
  EXPECT_EQ(CCTcpClient::getInstance()->keptCommands(), (std::vector<int>{17004, 17010}));
}

TEST_F(HouseTest, TheListRepliesBuildTheWithdrawTables) {
  open(PanelId::CardOutHouse);
  ASSERT_EQ(shown()->table(), nullptr);
  ASSERT_TRUE(deliver(storedCardsReply({30, 31})));
  EXPECT_EQ(shown()->listed(), (std::vector<int>{30, 31}));
  ASSERT_NE(shown()->table(), nullptr);
  ASSERT_NE(row(1), nullptr);
  // A row is chosen first so that the second reply has a selection to drop; the count must then be
  // the bag's 4 again.
  tapRow(1);
  ASSERT_TRUE(deliver(storedCardsReply({30, 31, 32})));
  EXPECT_EQ(shown()->listed(), (std::vector<int>{30, 31, 32}));
  EXPECT_TRUE(shown()->selection().empty()) << "a new list empties the selection";
  EXPECT_EQ(count(), "4");

  open(PanelId::WeaponOutHouse);
  ASSERT_EQ(shown()->table(), nullptr);
  ASSERT_TRUE(deliver(storedWeaponsReply({})));
  EXPECT_EQ(shown()->table(), nullptr) << "nothing stored, no table";
  ASSERT_TRUE(deliver(storedWeaponsReply({40, 41})));
  EXPECT_EQ(shown()->listed(), (std::vector<int>{40, 41}));
  ASSERT_NE(row(0), nullptr);
}

// --- choosing --------------------------------------------------------------------------------

TEST_F(HouseTest, WithNoCapacityEverySelectionIsRefused) {
  g->userExtraInfo->cbCardWareCap = 0;
  open(PanelId::CardInHouse);
  for (unsigned i : {0u, 1u, 2u}) {
    SCOPED_TRACE(i);
    tapRow(i);
    EXPECT_EQ(toastText(), "您的卡牌仓库空间不足,无法存入更多卡牌!");
    EXPECT_TRUE(shown()->selection().empty());
    EXPECT_FALSE(row(i)->isSelected());
    tapRow(i);  // the toast over the rows takes this tap and keeps it
    EXPECT_EQ(toastText(), "");
    EXPECT_TRUE(shown()->selection().empty());
  }
  press(HouseLayer::kConfirmTag);
  EXPECT_TRUE(sent().empty());
}

// With 1 stored and a limit of 3, rows 2 and 0 bring the count to 2 and then 3, which turns it
// red. Row 1 is refused because 1 + 2 is not below 3. Unchoosing row 2 brings it back to 2 and
// white.
TEST_F(HouseTest, TheLimitIsStrictAndTheCountTurnsRedAndWhite) {
  struct Case {
    int id;
    const char* refusal;
  };
  const Case cases[] = {
      {PanelId::CardInHouse, "您的卡牌仓库空间不足,无法存入更多卡牌!"},
      {PanelId::WeaponInHouse, "您的法宝仓库空间不足,无法存入更多法宝!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    open(c.id);  // one already stored, capacity 3
    // The reply is delivered while a deposit panel is open, to put one item in the matching
    // warehouse. Card and weapon stock count apart: the weapon case starts at 1 although a card
    // was stored before it.
    if (c.id == PanelId::CardInHouse)
      deliver(storedCardsReply({30}));
    else
      deliver(storedWeaponsReply({40}));
    shown()->UpdateSize();
    EXPECT_EQ(count(), "1");
    tapRow(2);
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(countColour(), kWhite);
    tapRow(0);
    EXPECT_EQ(count(), "3");
    EXPECT_EQ(countColour(), kRed) << "at the limit";
    tapRow(1);
    EXPECT_EQ(toastText(), c.refusal);
    EXPECT_FALSE(row(1)->isSelected());
    EXPECT_EQ(shown()->selection().size(), 2u);
    tapRow(2);  // the toast over the rows takes this tap and keeps it
    EXPECT_EQ(toastText(), "");
    EXPECT_EQ(count(), "3");
    // This is the same row as the tap before, but the toast is gone, so now the row itself takes
    // the tap and is unchosen.
    tapRow(2);
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(countColour(), kWhite);
    EXPECT_FALSE(row(2)->isSelected());
    open(PanelId::ArticleLayer);
    sent();
  }
}

// Taps are row indexes and the request carries item ids: rows 2 and 0 of {10, 11, 12} become 12,
// 10. Each deposit case comes before the withdraw case of its kind, whose reply stocks that
// warehouse. The last case ends exactly at the limit: 4 in the bag plus 2 chosen makes 6.
TEST_F(HouseTest, ConfirmSendsOnlyTheChosenIdsInTheOrderChosen) {
  struct Case {
    int id;
    Bytes listReply;
    std::vector<unsigned> taps;
    Bytes request;
    int kept;
  };
  const Case cases[] = {
      {PanelId::CardInHouse, {}, {2, 0}, idsRequest(17000, {12, 10}), 17000},
      {PanelId::CardOutHouse, storedCardsReply({30, 31, 32}), {1}, idsRequest(17002, {31}), 17002},
      {PanelId::WeaponInHouse, {}, {1, 2, 0}, idsRequest(17006, {2, 3, 1}), 17006},
      {PanelId::WeaponOutHouse, storedWeaponsReply({40, 41}), {1, 0}, idsRequest(17008, {41, 40}), 17008},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    open(c.id);
    // An empty reply marks a deposit panel, which needs none to show its rows.
    if (!c.listReply.empty()) {
      ASSERT_TRUE(deliver(c.listReply));
    }
    // Reading sent() also empties it. This and the next call discard what opening the panel sent
    // and kept, so that the checks below see the confirm request alone.
    sent();
    CCTcpClient::getInstance()->deleteAllNetData();
    for (unsigned i : c.taps) tapRow(i);
    press(HouseLayer::kConfirmTag);
    EXPECT_EQ(sent(), std::vector<Bytes>{c.request});
    EXPECT_EQ(CCTcpClient::getInstance()->keptCommands(), std::vector<int>{c.kept}) << "kept for resending";
    open(PanelId::ArticleLayer);
  }
}

// The withdraw panels get no list reply here, so confirming must also work with no table at all.
TEST_F(HouseTest, ConfirmWithoutASelectionOnlyTells) {
  const std::pair<int, const char*> cases[] = {
      {PanelId::CardInHouse, "请选择存入卡牌"},
      {PanelId::CardOutHouse, "请勾选您想取出的卡牌!"},
      {PanelId::WeaponInHouse, "请选择存入法宝"},
      {PanelId::WeaponOutHouse, "请勾选您想取出的法宝！"},
  };
  for (const auto& [id, text] : cases) {
    SCOPED_TRACE(id);
    open(id);
    // Drops the list request a withdraw panel sends on opening, which would otherwise fail the
    // empty check below.
    sent();
    press(HouseLayer::kConfirmTag);
    EXPECT_EQ(toastText(), text);
    EXPECT_FALSE(toastText().empty());
    EXPECT_TRUE(sent().empty());
  }
}

// Card 30 is in the warehouse and not in the bag, so the withdraw panel must open the detail from
// its own list. On a weapon row the same touch point chooses the weapon, and the number of details
// shown stays at 2.
TEST_F(HouseTest, APortraitTapOpensTheCardDetailWithoutChoosing) {
  open(PanelId::CardInHouse);
  tapPortrait(1);
  EXPECT_EQ(details.shownIds, 1);
  EXPECT_EQ(details.lastShownId, 11);
  EXPECT_TRUE(shown()->selection().empty());
  EXPECT_FALSE(row(1)->isSelected());

  open(PanelId::CardOutHouse);
  ASSERT_TRUE(deliver(storedCardsReply({30, 31})));
  tapPortrait(0);
  EXPECT_EQ(details.lastShownId, 30);
  EXPECT_TRUE(shown()->selection().empty());

  open(PanelId::WeaponInHouse);
  tapPortrait(0);
  EXPECT_EQ(details.shownIds, 2) << "weapon rows have no portrait area";
  EXPECT_EQ(shown()->selection(), std::vector<int>{1});
}

// --- refreshing --------------------------------------------------------------------------------

TEST_F(HouseTest, ThePushesRebuildTheDepositLists) {
  open(PanelId::CardInHouse);
  tapRow(0);
  // The push replaces the whole bag: 11 and 12 are absent from it and vanish, 14 is new, and 13 is
  // still held back by its line-up slot. Card 10 was chosen before and is listed again, yet the
  // selection is emptied.
  ASSERT_TRUE(deliver(PayloadWriter(20003)
                          .raw(testsupport::cardRecord(10, 1001, false, 5))
                          .raw(testsupport::cardRecord(14, 1001, false, 5))
                          .raw(testsupport::cardRecord(13, 1001, false, 5))));
  EXPECT_EQ(shown()->listed(), (std::vector<int>{10, 14}));
  EXPECT_TRUE(shown()->selection().empty());
  EXPECT_EQ(count(), "0");

  open(PanelId::WeaponInHouse);
  tapRow(0);
  ASSERT_TRUE(deliver(PayloadWriter(20009).i32(2).i32(101).i32(0).i32(5).i32(101).i32(0)));
  EXPECT_EQ(shown()->listed(), (std::vector<int>{2, 5}));
  EXPECT_TRUE(shown()->selection().empty());
  tapRow(1);
  // Unlike the push, a reply about the stored weapons keeps the choice on a deposit panel: 2
  // stored plus weapon 5 chosen reaches the limit of 3.
  ASSERT_TRUE(deliver(storedWeaponsReply({40, 41})));
  EXPECT_EQ(count(), "3") << "two stored and one chosen";
  EXPECT_EQ(countColour(), kRed);
}

// --- navigation ----------------------------------------------------------------------------------

TEST_F(HouseTest, TheButtonsSwitchAmongThePanels) {
  struct Case {
    int id, right, other;
  };
  const Case cases[] = {
      {PanelId::CardInHouse, PanelId::WeaponOutHouse, PanelId::CardOutHouse},
      {PanelId::CardOutHouse, PanelId::WeaponOutHouse, PanelId::CardInHouse},
      {PanelId::WeaponInHouse, PanelId::CardOutHouse, PanelId::WeaponOutHouse},
      {PanelId::WeaponOutHouse, PanelId::CardOutHouse, PanelId::WeaponInHouse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    open(c.id);
    press(HouseLayer::kRightTag);
    EXPECT_EQ(showing(), c.right);
    open(c.id);
    press(HouseLayer::kSwitchTag);
    EXPECT_EQ(showing(), c.other);
    open(c.id);
    press(HouseLayer::kBackTag);
    EXPECT_EQ(showing(), PanelId::ArticleLayer);
  }
}

}  // namespace
}  // namespace itemstest
