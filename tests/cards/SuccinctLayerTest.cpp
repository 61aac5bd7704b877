// Refining (63): the values shown, the locks from touches on the board and
// the cost they make, the two check chains with their red questions, the
// requests byte for byte, the replies and the card list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthWorld.h"
#include "cards/SelReplaceLayer.h"
#include "cards/SuccinctLayer.h"
#include "control/CardUI.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/OwnCardData.h"
#include "hub/ExplainLayer.h"
#include "trestle/assets/Texture.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace growthtest {
namespace {

// Drives the refining panel in the GrowthWorld fixture with taps on the attribute board and with
// button tags. Taps change the locks, the locks set the cost, and the refine button sends them
// once gold and red questions are settled. Replies are fed in through deliver(), while a card-list
// push brings the new card records. Reading sent() also empties it, so each comparison covers only
// the requests made since the previous read.
constexpr int kCard = 10;

class RefiningTest : public GrowthWorld {
 protected:
  // The card and the gold are put in place before the panel is opened, so its first screen already
  // shows this card.
  void SetUp() override {
    GrowthWorld::SetUp();
    // Life +15 %, attack red +20 %, power without a row, speed +10.
    addCard({kCard, 5501, 55, 5, 0, -1, {101, 104, 0, 201}});
    setGold(1000);
    open(PanelId::SuccinctLayer, PanelId::TeamLayer, kCard);
  }
  SuccinctLayer* refining() const { return panel<SuccinctLayer>(PanelId::SuccinctLayer); }
  std::string toast() const { return toastText(refining()->toast()); }
  void press(int tag) {
    refining()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // A tap on the board in the middle of row `row` (0 at the top).
  void tapRow(int row) {
    const float h = refining()->board()->contentSize().height;
    // y grows upwards while rows count from the top, hence the subtraction. On a board 400 high,
    // row 1 gives 400 - 1.5 * 100 = 250, the middle of the second quarter.
    tapAt(refining()->board(), 200, h - (row + 0.5f) * h / 4);
  }
  void closeToast() {
    // Does nothing when no toast is showing, so tests may call it without checking first.
    if (ToastLayer* t = refining()->toast()) t->closeToast(nullptr);
    frames.step();
  }
  std::string lockImage(int row) const {
    trestle::Sprite* icon = refining()->lockIcon(row);
    // A missing icon or texture gives an empty name, which makes the comparison fail instead of
    // crashing the test.
    return icon && icon->texture() ? icon->texture()->name() : "";
  }
  // Builds the expected refine request: the card id as four bytes, then one byte per lock from the
  // top row down. Locking only the top row gives 1, 0, 0, 0.
  static Bytes refineBytes(std::vector<int> locks) {
    PayloadWriter w(210000);
    w.i32(kCard);
    for (int l : locks) w.u8(static_cast<unsigned>(l));
    return w;
  }
};

TEST_F(RefiningTest, TheCurrentValuesAddTheExtraAttributeInItsColour) {
  // Worked from the card's bases: 1000 + 15 % = 1150, 500 + 20 % = 600, 300 with no extra
  // attribute stays white, and speed adds plain points, 80 + 10 = 90.
  struct Row {
    std::string text;
    trestle::Color3 colour;
  } rows[] = {{"1150", trestle::Color3(0, 255, 0)},
              {"600", trestle::Color3(255, 0, 0)},
              {"300", trestle::Color3(255, 255, 255)},
              {"90", trestle::Color3(0, 0, 255)}};
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    ASSERT_NE(refining()->currentLabel(row), nullptr);
    EXPECT_EQ(refining()->currentLabel(row)->string(), rows[row].text);
    EXPECT_EQ(refining()->currentLabel(row)->color(), rows[row].colour);
    EXPECT_FALSE(refining()->offeredLabel(row)->isVisible());
    EXPECT_EQ(lockImage(row), SuccinctLayer::kUnlockImage);
  }
  EXPECT_EQ(refining()->costLabel()->string(), "消耗元宝：10");
}

TEST_F(RefiningTest, TouchesOnTheBoardLockTheirRowsAndTheCostFollows) {
  // A y equal to the full height lies on the border, and must still count as the top row.
  tapAt(refining()->board(), 200, refining()->board()->contentSize().height);  // the very top edge
  EXPECT_TRUE(refining()->locked(0));
  EXPECT_EQ(lockImage(0), SuccinctLayer::kLockImage);
  EXPECT_EQ(refining()->costLabel()->string(), "消耗元宝：20");
  tapRow(3);
  // Rows 0, 3 and 2 are locked now; three doublings of 10 make 80.
  tapRow(2);
  EXPECT_EQ(refining()->costLabel()->string(), "消耗元宝：80");
  // A second tap on a locked row releases it, which halves the cost again.
  tapRow(2);
  EXPECT_FALSE(refining()->locked(2));
  EXPECT_EQ(refining()->costLabel()->string(), "消耗元宝：40");
  tapRow(2);
  tapRow(1);
  EXPECT_EQ(refining()->costLabel()->string(), "消耗元宝：0");
  // With all four rows locked the cost is 0, yet neither button may send: the lock check has to
  // stop them, as gold never would.
  for (int tag : {SuccinctLayer::kRefineTag, SuccinctLayer::kKeepTag}) {
    press(tag);
    EXPECT_EQ(toast(), "您没有可以洗练的属性！");
    closeToast();
  }
  EXPECT_TRUE(sent().empty());
}

// On the edition's board each row's value lies in the quarter a touch
// picks that row by, and the board, drawn after the buttons, and the cost
// line under it leave the buttons uncovered.
TEST_F(RefiningTest, OnTheEditionsBoardATapOnARowsValueLocksThatRowAndTheButtonsStayClear) {
  // SetUp has already opened the panel with the fixture's sizes, so it is opened again after the
  // edition's sizes are declared.
  useEditionSizes();
  open(PanelId::SuccinctLayer, PanelId::TeamLayer, kCard);
  for (int row = 0; row < 4; ++row) {
    ASSERT_NE(refining()->currentLabel(row), nullptr);
    touch.tap(trestle::TouchInjector::worldCentre(refining()->currentLabel(row)));
    frames.step();
    // Locks pile up from tap to tap: after row 1, rows 0 and 1 are locked and 2 and 3 are not. A
    // tap landing in a neighbouring quarter would break this pattern.
    for (int other = 0; other < 4; ++other)
      EXPECT_EQ(refining()->locked(other), other <= row)
          << "after the tap on row " << row << ", row " << other;
  }
  const trestle::Rect board = trestle::NodeQuery::worldRect(refining()->board());
  const trestle::Rect cost = trestle::NodeQuery::worldRect(refining()->costLabel());
  int buttons = 0;
  for (const trestle::MenuItem* item :
       trestle::NodeQuery::findAll<trestle::MenuItem>(refining()->background())) {
    if (item->tag() != SuccinctLayer::kRefineTag && item->tag() != SuccinctLayer::kKeepTag) continue;
    ++buttons;
    const trestle::Rect button = trestle::NodeQuery::worldRect(item);
    EXPECT_FALSE(board.intersectsRect(button)) << "the board over button " << item->tag();
    EXPECT_FALSE(cost.intersectsRect(button)) << "the cost over button " << item->tag();
  }
  // Without this count the overlap checks would pass on a panel where neither button was found.
  EXPECT_EQ(buttons, 2);
}

TEST_F(RefiningTest, RefineChecksGoldAsksAboutRedAttributesInOrderAndSendsTheLocks) {
  tapRow(0);  // cost 20
  setGold(19);
  press(SuccinctLayer::kRefineTag);
  EXPECT_EQ(toast(), "元宝不足,请及时充值");
  closeToast();
  setGold(20);  // exactly the cost
  // The gold would pay for a refine, but no offer has arrived, so there is nothing to keep.
  press(SuccinctLayer::kKeepTag);
  EXPECT_EQ(toast(), "请先洗练卡牌！");
  closeToast();

  press(SuccinctLayer::kRefineTag);
  // The red attribute is 104 on row 1; the one lock set so far is on row 0 and does not cover it.
  EXPECT_EQ(toast(), "当前已拥有红色属性（未锁定），确定继续洗练？");
  EXPECT_TRUE(sent().empty());
  ToastLayer* question = refining()->toast();
  ASSERT_NE(question, nullptr);
  // Button 1 of the question goes ahead with the refine, and the locks travel as they stand.
  touch.tapNode(question->button(1));
  frames.step();
  EXPECT_EQ(refining()->toast(), nullptr);
  EXPECT_EQ(sent(), std::vector<Bytes>{refineBytes({1, 0, 0, 0})});
  setGold(1000);

  // An offer with red power: it is asked about before the red attack.
  ASSERT_TRUE(deliver(PayloadWriter(210001).u8(1).i32(104).i32(201).i32(304).i32(101)));
  // Row 0 is offered 104, which is red too, but that row is locked; the question comes from 304 on
  // row 2.
  press(SuccinctLayer::kRefineTag);
  EXPECT_EQ(toast(), "当前已洗练出红色属性（未拥有），确定继续洗练？");
  // Closing the question sends nothing: the read of sent() further down finds one request only.
  closeToast();
  // Locking row 2 silences the question about the offer, and the one about the card's own red
  // attack takes its place.
  tapRow(2);
  press(SuccinctLayer::kRefineTag);
  EXPECT_EQ(toast(), "当前已拥有红色属性（未锁定），确定继续洗练？");
  closeToast();
  tapRow(1);
  press(SuccinctLayer::kRefineTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{refineBytes({1, 1, 1, 0})});
  // The keep request carries the card id alone, without the offered values.
  press(SuccinctLayer::kKeepTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(210002).i32(kCard).bytes()});
}

TEST_F(RefiningTest, TheOfferShowsBesideTheUnlockedRowsAndTheCardListShowsTheKeptValues) {
  // The lock is set before the offer arrives, so row 3 is offered 101 but must not show it.
  tapRow(3);
  ASSERT_TRUE(deliver(PayloadWriter(210001).u8(1).i32(104).i32(101).i32(201).i32(101)));
  frames.advance(1.1);
  EXPECT_EQ(refining()->offeredLabel(0)->string(), "1200");
  EXPECT_EQ(refining()->offeredLabel(0)->color(), trestle::Color3(255, 0, 0));
  // Attribute 101 gives 15 % here, so 500 becomes 575.
  EXPECT_EQ(refining()->offeredLabel(1)->string(), "575");
  EXPECT_EQ(refining()->offeredLabel(2)->string(), "330") << "power + 10 %";
  for (int row = 0; row < 3; ++row) {
    EXPECT_TRUE(refining()->offeredLabel(row)->isVisible());
    EXPECT_TRUE(refining()->arrow(row)->isVisible());
  }
  EXPECT_FALSE(refining()->offeredLabel(3)->isVisible()) << "the locked row keeps its value";
  EXPECT_FALSE(refining()->arrow(3)->isVisible());

  // The first pair is spelled out in full because the loop takes its element type from it; bare
  // braces alone could not be deduced.
  for (auto [result, text] :
       {std::pair<int, const char*>{1, "洗练成功"}, {11, "属性值无效"}, {0, "服务器运行出错"}}) {
    ASSERT_TRUE(deliver(PayloadWriter(210003).u8(static_cast<unsigned>(result))));
    EXPECT_EQ(toast(), text);
    closeToast();
  }
  UserCard_V5* card = g->ownCardData->getUserCardById(kCard);
  // Stands in for the server storing the kept values. Row 3 is left out because it was locked. The
  // push replaces the card records, so this pointer must not be used after it.
  for (int row = 0; row < 3; ++row) card->nExtAttrID[row] = refining()->offered()[row];
  pushCardList();
  EXPECT_EQ(refining()->currentLabel(0)->string(), "1200");
  EXPECT_EQ(refining()->currentLabel(2)->string(), "330");
  for (int row = 0; row < 4; ++row) {
    EXPECT_FALSE(refining()->offeredLabel(row)->isVisible());
    EXPECT_FALSE(refining()->arrow(row)->isVisible());
  }
}

TEST_F(RefiningTest, RefusedRefinesAreToldAndTheOfferStays) {
  for (auto [result, text] :
       {std::pair<int, const char*>{11, "参数异常"}, {12, "元宝不足,请及时充值"}, {13, "卡牌不存在"}}) {
    ASSERT_TRUE(deliver(PayloadWriter(210001).u8(static_cast<unsigned>(result))));
    EXPECT_EQ(toast(), text);
    closeToast();
  }
  // Result 2 is passed over without a toast, unlike 11 to 13.
  ASSERT_TRUE(deliver(PayloadWriter(210001).u8(2)));
  EXPECT_EQ(refining()->toast(), nullptr);
  // Zero means that no offer was stored; these replies hold just the result byte and no
  // attributes.
  EXPECT_EQ(refining()->offered()[0], 0);
}

TEST_F(RefiningTest, HeaderPortraitAndLeavingForgetTheCard) {
  tapAt(refining()->portrait(), 10, 10);
  ASSERT_EQ(showing(), PanelId::SelReplaceLayer);
  EXPECT_EQ(panel<SelReplaceLayer>(PanelId::SelReplaceLayer)->caller(), PanelId::SuccinctLayer);

  open(PanelId::SuccinctLayer, PanelId::TeamLayer + 1000, kCard);  // the card detail popup's id
  EXPECT_EQ(refining()->returnPanel(), PanelId::TeamLayer + 1000);
  press(2);
  ASSERT_EQ(showing(), PanelId::ExplainLayer);
  auto* help = panel<ExplainLayer>(PanelId::ExplainLayer);
  EXPECT_EQ(help->senderId(), PanelId::SuccinctLayer);
  EXPECT_EQ(help->topicId(), SuccinctLayer::kHelpPage);

  // Opened with no sender and no card: neither card 10 nor the popup's id from the previous entry
  // may survive.
  open(PanelId::SuccinctLayer);
  EXPECT_EQ(refining()->cardItemId(), -1);
  EXPECT_FALSE(refining()->currentLabel(0)->isVisible());
  press(SuccinctLayer::kRefineTag);
  EXPECT_EQ(toast(), "请选择需要洗练的卡牌");
  // With nothing remembered, going back leads to the team panel.
  press(0);
  EXPECT_EQ(showing(), PanelId::TeamLayer);
  EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace growthtest
