// Fragment composing (27) and decomposing (28) through the headless world:
// the mode records, the rows, the detail popups of the picture side, the
// confirmations and their requests on the wire, the reply tables with the
// silver offer, and refreshes with and without a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChipWorld.h"
#include "cards/CardDivision.h"
#include "control/CardDecomposeCell.h"
#include "control/MessageBoxLayer.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "control/WeaponPopupSeams.h"
#include "core/OwnCardData.h"
#include "core/UserFragData.h"
#include "core/UserInfoRecords.h"
#include "items/BaseChipCell.h"
#include "items/ComposeChip.h"
#include "items/DeComposeChip.h"
#include "net/seams/CardDetailScreens.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace itemstest {
namespace {

using trestle::NodeQuery;
using trestle::Point;

// Fixture for both panels. It finds the open panel and its rows, taps them by touch position and
// answers the message box, while a recorder stands in for the card detail screens and notes what
// they were asked to show.
class FragmentPanelsTest : public ChipWorld {
 protected:
  // The base comes first, because setUniversal writes into the state it prepares. Two universal
  // fragments are the starting count that the texts below name.
  void SetUp() override {
    ChipWorld::SetUp();
    CardDetailScreens::install(&details);
    setUniversal(2);
  }
  // The recorder is a member of this fixture, so its registration is removed before the object
  // goes away. Otherwise the next user of the seam would reach a dead object.
  void TearDown() override {
    CardDetailScreens::install(nullptr);
    ChipWorld::TearDown();
  }
  ComposeChip* compose() const { return panel<ComposeChip>(PanelId::ComposeChip); }
  DeComposeChip* decompose() const { return panel<DeComposeChip>(PanelId::DeComposeChip); }
  // Gives null for a missing table, an index past the end or a row of another type, so a test can
  // check the result before using it.
  template <class Row>
  Row* row(PageTableView* table, unsigned i) const {
    trestle::RefArray* rows = table ? table->rows() : nullptr;
    return rows && i < rows->count() ? dynamic_cast<Row*>(rows->at(i)) : nullptr;
  }
  // A tap on the row's right side (the action) or its picture side.
  void tapRow(trestle::Node* node, bool pictureSide = false) {
    // A failed ASSERT leaves only this helper. The test that called it goes on with its next line.
    ASSERT_NE(node, nullptr);
    Point at = touch.worldCentre(node);
    // Only x moves; y stays at the row's centre, so the same row is hit on its picture side.
    if (pictureSide) at.x = 100;
    touch.tap(at);
    frames.step();
  }
  MessageBoxLayer* box() const { return NodeQuery::find<MessageBoxLayer>(scene); }
  // Calls the box's callback directly instead of touching a button. Tag 0 confirms and tag 1
  // cancels.
  void answerBox(int tag) {
    ASSERT_NE(box(), nullptr);
    box()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // A missing toast gives an empty string, so the comparison fails with a readable message instead
  // of crashing on null.
  static std::string firstText(trestle::Node* node) {
    std::vector<std::string> texts = node ? NodeQuery::texts(node) : std::vector<std::string>{};
    return texts.empty() ? "" : texts.front();
  }
  RecordingCardDetailScreens details;
};

// The last byte is the state of the tick box, 1 or 0, not a number of universal fragments. Command
// 20028 composes a card and 20030 a weapon.
Bytes composeRequest(int command, int fragId, int universalFirst) {
  return PayloadWriter(command).i32(fragId).u8(static_cast<unsigned>(universalFirst));
}

TEST_F(FragmentPanelsTest, ComposingAsksWithTheUniversalsAndSendsTheTickedState) {
  addCardFrag(501, 3);  // need 5: 3 own + 2 universal
  addCardFrag(509, 9);  // no table row
  // Set before opening, so that the 0 expected below proves the panel cleared it.
  g->cardFragBadge = 1;
  // The last argument picks the mode: 1 lists card fragments, 0 weapon fragments.
  open(PanelId::ComposeChip, PanelId::ArticleLayer, 1);
  ASSERT_EQ(showing(), PanelId::ComposeChip);
  EXPECT_TRUE(compose()->cardMode());
  EXPECT_EQ(g->cardFragBadge, 0);  // the bag menu's badge is cleared on entry
  BaseChipCell* first = row<BaseChipCell>(compose()->table(), 0);
  BaseChipCell* unknown = row<BaseChipCell>(compose()->table(), 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(first->composable());
  EXPECT_EQ(first->usable(), 2);
  EXPECT_FALSE(unknown->composable());
  EXPECT_EQ(unknown->childCount(), 0u);  // the row background alone
  EXPECT_EQ(compose()->universalLabel()->string(), "2");

  tapRow(first);
  ASSERT_NE(box(), nullptr);
  EXPECT_STREQ(box()->text(), "是否消耗100银两和2万能碎片合成碎501？");
  answerBox(0);
  // sent() hands over the requests since its last call and empties the list, so each check sees
  // only what the latest step sent.
  EXPECT_EQ(sent(), std::vector<Bytes>{composeRequest(20028, 501, 1)});

  // Unticking changes the next question and request, not the drawn rows.
  touch.tapNode(compose()->checkFrame());
  frames.step();
  EXPECT_FALSE(compose()->universalFirst());
  // The row still counts 2 universals from when it was drawn, while the question below already
  // leaves them out.
  EXPECT_EQ(first->usable(), 2);
  tapRow(first);
  EXPECT_STREQ(box()->text(), "是否消耗100银两合成碎501？");
  answerBox(1);  // cancel sends nothing
  EXPECT_TRUE(sent().empty());
  tapRow(first);
  answerBox(0);
  EXPECT_EQ(sent(), std::vector<Bytes>{composeRequest(20028, 501, 0)});

  // Not composable, or not in the tables: the toast, nothing sent.
  tapRow(unknown);
  ASSERT_NE(compose()->toast(), nullptr);
  EXPECT_EQ(firstText(compose()->toast()), "该碎片未收集完成，无法合成！");
  EXPECT_TRUE(sent().empty());
}

TEST_F(FragmentPanelsTest, ThePictureSideOpensTheProductDetailBeforeTheComposableTest) {
  // One owned of 4 needed is less than half, so the 2 universals cannot make it composable. A tap
  // on the action side would end in the toast.
  addCardFrag(502, 1);  // not composable
  open(PanelId::ComposeChip, PanelId::ArticleLayer, 1);
  tapRow(row<BaseChipCell>(compose()->table(), 0), true);
  EXPECT_EQ(details.baseCards, 1);
  // The detail shows the product, card 1002 from the row of fragment 502, as a new card: level 1,
  // no upgrade, and -1 for no weapon and no order skill.
  EXPECT_EQ(details.lastBaseCard.cardId, 1002);
  EXPECT_EQ(details.lastBaseCard.upgradeLevel, 0);
  EXPECT_EQ(details.lastBaseCard.level, 1);
  EXPECT_EQ(details.lastBaseCard.weaponId, -1);
  EXPECT_EQ(details.lastBaseCard.orderSkillId, -1);
  EXPECT_EQ(compose()->toast(), nullptr);
  EXPECT_EQ(box(), nullptr);

  // Weapon fragments, from panel 28's return record.
  addWeaponFrag(601, 6);
  open(PanelId::ComposeChip, PanelId::ComposeChip, 0);
  EXPECT_FALSE(compose()->cardMode());
  tapRow(row<BaseChipCell>(compose()->table(), 0), true);
  EXPECT_NE(scene->getChildByTag(kWeaponPopupTag), nullptr);
  scene->removeChildByTag(kWeaponPopupTag);  // the popup takes every touch while it lies there
  tapRow(row<BaseChipCell>(compose()->table(), 0));
  answerBox(0);
  // The flag is 1 although the 6 own fragments cover the need of 6 by themselves: it carries the
  // tick, whether or not universals are needed.
  EXPECT_EQ(sent(), std::vector<Bytes>{composeRequest(20030, 601, 1)});
  // Still the one call from the card part, so the weapon's picture went to its own popup and not
  // to the card screen.
  EXPECT_EQ(details.baseCards, 1);
}

// The panel is open in card mode, yet it handles the replies for cards (20029) and for weapons
// (20031) alike.
TEST_F(FragmentPanelsTest, ComposeRepliesAndTheSilverOffer) {
  addCardFrag(501, 5);
  open(PanelId::ComposeChip, PanelId::ArticleLayer, 1);
  struct Case {
    int command, code;
    const char* text;
  } toasts[] = {{20029, 1, "操作成功"},
                {20031, 11, "使用万能碎片的数量不能超过一半"},
                {20029, 13, "万能碎片不够 "},
                {20029, 14, "碎片不够 "},
                {20029, 2, "服务器运行出错"}};
  // The earlier toast is not dismissed between the cases, so each reply has to put its own text in
  // place of the last one.
  for (const Case& c : toasts) {
    ASSERT_TRUE(deliver(PayloadWriter(c.command).u8(static_cast<unsigned>(c.code))));
    frames.step();
    EXPECT_EQ(firstText(compose()->toast()), c.text) << c.code;
  }
  // Code 12 opens a question instead of a toast. Cancelling keeps the panel, so the same reply is
  // delivered a second time to try the confirming answer.
  ASSERT_TRUE(deliver(PayloadWriter(20029).u8(12)));
  frames.step();
  ASSERT_NE(box(), nullptr);
  EXPECT_STREQ(box()->text(), "你的银两不足，是否现在购买?");
  answerBox(1);
  EXPECT_EQ(showing(), PanelId::ComposeChip);
  ASSERT_TRUE(deliver(PayloadWriter(20029).u8(12)));
  frames.step();
  answerBox(0);
  EXPECT_EQ(showing(), PanelId::BuyMaxLayer);
}

TEST_F(FragmentPanelsTest, PagesAndRefreshesFollowTheHolder) {
  open(PanelId::ComposeChip, PanelId::ArticleLayer, 1);
  EXPECT_EQ(compose()->table(), nullptr);  // the empty-list label instead
  EXPECT_NE(NodeQuery::findText(compose(), "您目前没有卡牌碎片！"), nullptr);
  // A push while no table exists refreshes nothing.
  ASSERT_TRUE(deliver(PayloadWriter(20025).i32(1).i32(501).i32(3)));
  frames.step();
  EXPECT_EQ(compose()->table(), nullptr);

  // The push above left one record in the holder, so these ten make 11. Eleven rows take two pages
  // and ten take one, which puts the page size at 10.
  for (int i = 0; i < 10; ++i) addCardFrag(501, 1);
  open(PanelId::ComposeChip, PanelId::ArticleLayer, 1);
  ASSERT_NE(compose()->table(), nullptr);
  EXPECT_EQ(compose()->table()->pageCount(), 2);  // 11 fragments
  setUniversal(7);
  // The push replaces the holder's list: ten records appended to the 11 would need three pages,
  // but one is expected. The same refresh also brings the universal count of 7 to the label.
  PayloadWriter ten(20025);
  for (int i = 0; i < 10; ++i) ten.i32(i).i32(502).i32(1);
  ASSERT_TRUE(deliver(ten));
  frames.step();
  EXPECT_EQ(compose()->table()->pageCount(), 1);
  EXPECT_EQ(compose()->universalLabel()->string(), "7");
}

// --- decomposing -----------------------------------------------------------------------

TEST_F(FragmentPanelsTest, DecomposingListsTheFreeCardsAndSendsTheChosenOne) {
  addCard(1, 1001);
  addCard(2, 1001);
  addCard(3, 1002);
  // All three cards get a star code with a decompose row, so value alone rules none of them out.
  for (int id : {1, 2, 3}) g->ownCardData->getUserCardById(id)->cbStarLevel = 20;
  // Card 3 stands in the line-up, which is the only reason it is missing from the candidates.
  setSlots({3, -1, -1, -1, -1, -1});
  open(PanelId::ComposeChip, PanelId::ArticleLayer, 1);
  compose()->menuCallBack(nullptr, menuTagArg(ComposeChip::kDecomposeTag));
  frames.step();
  ASSERT_EQ(showing(), PanelId::DeComposeChip);
  EXPECT_TRUE(decompose()->cardMode());
  EXPECT_EQ(decompose()->candidates(), (std::vector<int>{1, 2}));
  ASSERT_NE(decompose()->headMenu(), nullptr);

  CardDecomposeCell* first = row<CardDecomposeCell>(decompose()->table(), 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value(), 3);
  tapRow(first, true);  // the picture side: the card's detail, nothing sent
  EXPECT_EQ(details.shownIds, 1);
  EXPECT_EQ(details.lastShownId, 1);
  EXPECT_EQ(box(), nullptr);
  tapRow(first);
  ASSERT_NE(box(), nullptr);
  EXPECT_STREQ(box()->text(), "是否要分解  卡1001?\n可获得万能碎片3");
  answerBox(0);
  // The request carries the id of the owned card, 1, and not its table id 1001. Card 2 shares that
  // table id and must stay untouched.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20036).i32(1)});

  // The card list push without card 1 and a higher universal count.
  setUniversal(5);
  // Removing the card changes the holder only. The candidates, the label and the pages follow when
  // refreshData works them out again.
  g->ownCardData->clearByID(1);
  decompose()->refreshData();
  EXPECT_EQ(decompose()->candidates(), std::vector<int>{2});
  EXPECT_EQ(decompose()->universalLabel()->string(), "5");
  EXPECT_EQ(decompose()->table()->pageCount(), 1);

  // The split button opens the card splitting panel, which lists the free
  // card with a split row; back returns the mode.
  decompose()->menuCallBack(nullptr, menuTagArg(DeComposeChip::kSplitTag));
  frames.step();
  EXPECT_EQ(showing(), PanelId::CardDivision);
  auto* split = panel<CardDivision>(PanelId::CardDivision);
  ASSERT_NE(split, nullptr);
  // Card 2 remains because star code 20 has a split row. Card 3 has the same code but is in the
  // line-up.
  EXPECT_EQ(split->candidates(), std::vector<int>{2});
  open(PanelId::DeComposeChip);
  // Tag 0 is the back button. It hands the mode back, so the compose panel shows cards again.
  decompose()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(showing(), PanelId::ComposeChip);
  EXPECT_TRUE(compose()->cardMode());
}

TEST_F(FragmentPanelsTest, WeaponModeListsUncarriedWeaponsWithoutTheSplitButton) {
  // Weapon 101 has star 1 and is worth 2. Weapon 401 would be worth 6, so being carried is all
  // that excludes it, while 201 has star 2, for which there is no row.
  addWeapon(11, 101);
  addWeapon(12, 401);  // carried
  addWeapon(13, 201);  // no decompose value
  // The third argument is the weapon the card carries, here weapon 12.
  addCard(1, 1001, 12);
  open(PanelId::DeComposeChip, PanelId::ComposeChip, 0);
  EXPECT_FALSE(decompose()->cardMode());
  EXPECT_EQ(decompose()->candidates(), std::vector<int>{11});
  // The right-hand button is the split button, which exists for cards only.
  EXPECT_EQ(decompose()->getRight(), nullptr);
  tapRow(row<trestle::Sprite>(decompose()->table(), 0), true);
  EXPECT_NE(scene->getChildByTag(kWeaponPopupTag), nullptr);
  EXPECT_TRUE(sent().empty());
  // The popup must go before the next tap, since it would take the touch meant for the row.
  scene->removeChildByTag(kWeaponPopupTag);
  tapRow(row<trestle::Sprite>(decompose()->table(), 0));
  EXPECT_STREQ(box()->text(), "是否要分解  法宝101?\n可获得万能碎片2");
  answerBox(0);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20038).i32(11)});
  // Even when the split tag reaches the callback in weapon mode, the panel stays where it is.
  decompose()->menuCallBack(nullptr, menuTagArg(DeComposeChip::kSplitTag));
  EXPECT_EQ(showing(), PanelId::DeComposeChip);

  // Replies for cards (20037) and weapons (20039) share one table. It differs from composing: 13
  // means too few fragments here, and 14 has no text of its own and falls to the general error.
  struct Case {
    int command, code;
    const char* text;
  } toasts[] = {{20039, 1, "操作成功"}, {20037, 13, "碎片不够 "}, {20039, 14, "服务器运行出错"}};
  for (const Case& c : toasts) {
    ASSERT_TRUE(deliver(PayloadWriter(c.command).u8(static_cast<unsigned>(c.code))));
    frames.step();
    EXPECT_EQ(firstText(decompose()->toast()), c.text) << c.code;
  }
  ASSERT_TRUE(deliver(PayloadWriter(20039).u8(12)));
  frames.step();
  answerBox(0);
  EXPECT_EQ(showing(), PanelId::BuyMaxLayer);
}

TEST_F(FragmentPanelsTest, AnEmptyDecomposeListHasNoTableAndARefreshBuildsNone) {
  // The player owns no card yet, so the panel opens without building a table.
  open(PanelId::DeComposeChip, PanelId::ComposeChip, 1);
  EXPECT_EQ(decompose()->table(), nullptr);
  addCard(1, 1001);
  // With this star code the card would be a candidate, so the table stays null because a refresh
  // only updates an existing one, not because the list is empty.
  g->ownCardData->getUserCardById(1)->cbStarLevel = 20;
  decompose()->refreshData();
  EXPECT_EQ(decompose()->table(), nullptr);
}

TEST_F(FragmentPanelsTest, SplitRowsNameTheMadeCardsAndTheSixStarPill) {
  struct Case {
    int star;
    const char* text;
  } cases[] = {{20, "可折分获得5级卡1001*2"}, {60, "可折分获得10级卡1001*4与一颗渡劫丹"}};
  for (const Case& c : cases) {
    // The empty braces set the other fields to zero, so the upgrade is 0 and the card matches the
    // split rows 20/0 and 60/0.
    UserCard_V5 card{};
    card.nCardID = 1001;
    card.cbStarLevel = static_cast<uint8_t>(c.star);
    // The cell is never added to a parent, so the test itself has to release it at the end of each
    // case.
    auto* split = new CardDecomposeCell();
    split->setData(card);
    split->createCardSplit();
    // The numbers come from the split row: 20/0 makes 2 cards of level 5 and 60/0 makes 4 of level
    // 10. Only the second text adds the pill.
    EXPECT_NE(NodeQuery::findText(split, c.text), nullptr) << c.star;
    split->release();
  }
}

}  // namespace
}  // namespace itemstest
