// The capacity purchases (panel 34) fed through replies 11003 and 11005:
// no rows before the prices, the room and gold checks, the stamina row's
// states, the triple speed once bought, and the purchase reply's toasts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopWorld.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/UserInfoRecords.h"
#include "hub/BuyMaxLayer.h"
#include "net/link/TcpClient.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/NodeQuery.h"

namespace shoptest {
namespace {

using trestle::Node;
using trestle::NodeQuery;

constexpr int kPanel = 34;

// Reply 11003: seventeen prices; value i is 100 + i unless given.
Bytes capacityReply(std::vector<int> values = {}) {
  // Values not given become -1 and are then replaced by 100 + i, while a list longer than 17 is
  // cut. capacityReply({5}) yields 5, 101, 102 and so on to 116; a given 0 stays 0.
  values.resize(17, -1);
  PayloadWriter w(11003);
  for (int i = 0; i < 17; ++i)
    w.i32(values[static_cast<size_t>(i)] >= 0 ? values[static_cast<size_t>(i)] : 100 + i);
  return w;
}

class BuyMaxLayerTest : public ShopWorld {
 protected:
  void SetUp() override {
    ShopWorld::SetUp();
    tagUserInfo& u = user();
    // 10000 gold covers each default price (100 to 116), so tests meet the gold check only when
    // they lower it. The 40 cards against nMaxCard 100 are the "40/100" looked for in row 0.
    u.nGold = 10000;
    u.nMaxCard = 100;
    u.nMaxWeapon = 100;
    u.nMaxFriend = 20;
    u.nTired = 30;
    u.cbMaxTired = 60;
    extra().nBuyTiredLeft = 3;
    ownCards(40);
  }

  // Looks the panel up on each call, since the tests leave panel 34 and show it again, and a kept
  // pointer could go stale.
  BuyMaxLayer* shop() const { return panelAs<BuyMaxLayer>(kPanel); }
  void open() {
    show(kPanel);
    // Checks the price request and, by reading it, takes it out of the list. A sent() after open()
    // therefore holds only what the test itself caused.
    EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11002).bytes()});
    ASSERT_TRUE(deliver(capacityReply()));
    frames.step();
  }
  trestle::RefArray* rows() const { return shop()->table() ? shop()->table()->rows() : nullptr; }
  Node* row(unsigned i) const {
    return rows() && i < rows()->count() ? static_cast<Node*>(rows()->at(i)) : nullptr;
  }
  // Calls the table callback directly with a loose cell that carries just the row index. No drawn
  // row is needed, so a tap can also be tried before the prices arrive, when there are no rows to
  // touch.
  void tap(unsigned r) {
    trestle::TableCell* cell = trestle::TableCell::create();
    cell->setIndex(r);
    shop()->tableCellTouchedCallBack(shop()->table() ? shop()->table()->table() : nullptr, cell,
                                     trestle::Point(), 1);
    frames.step();
  }
  ToastLayer* toast() const { return lastToast(shop()); }
  bool toastSays(const std::string& text) const { return says(toast(), text); }
  // Presses button `n` (1-3) of the prompt showing.
  void press(int n) { pressPromptButton(toast(), n); }
  // Counts only buttons that exist and are visible, since a prompt may hide the ones it does not
  // use. With no toast the result is 0.
  int visibleButtons() const {
    int n = 0;
    for (int i = 1; i <= 3; ++i)
      if (toast() && toast()->button(i) && toast()->button(i)->isVisible()) ++n;
    return n;
  }
};

TEST_F(BuyMaxLayerTest, NoRowsBeforeThePricesArrive) {
  show(kPanel);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11002).bytes()});
  EXPECT_EQ(CCTcpClient::getInstance()->keptCommands(), std::vector<int>{11002});
  ASSERT_NE(shop()->table(), nullptr);
  // No row list and an empty one are both accepted here; what matters is that nothing can be
  // bought before the prices are known.
  EXPECT_EQ(rows() ? rows()->count() : 0u, 0u);
  tap(0);
  EXPECT_EQ(toast(), nullptr);

  ASSERT_TRUE(deliver(capacityReply()));
  frames.step();
  ASSERT_EQ(rows()->count(), 12u);
  EXPECT_EQ(shop()->table()->pageCount(), 1);
  EXPECT_EQ(imageOf(row(0)), BuyMaxLayer::kRowImage);
  EXPECT_TRUE(says(row(0), "100元宝"));
  EXPECT_TRUE(says(row(0), "40/100"));
  // Rows and prices do not run in step. As value i is 100 + i, the text shows which one a row
  // uses: 110 is value 10 and 116 is value 16. The 107 in row 6 is value 7, shown as days and not
  // as a price.
  EXPECT_TRUE(says(row(3), "110元宝"));  // card warehouse: price 10
  EXPECT_TRUE(says(row(11), "116元宝"));
  EXPECT_TRUE(says(row(11), "获得10清场令"));
  EXPECT_TRUE(says(row(5), "购买一次获得60体力值"));
  EXPECT_TRUE(says(row(6), "剩余107天"));
}

TEST_F(BuyMaxLayerTest, AFullRoomRefusesAndAnyOtherAsksToConfirm) {
  struct Case {
    int capacity;
    int gold;
    std::string text;
    std::vector<int> sentOnFirstButton;
  } cases[] = {
      {250, 10000, "您的背包已经达到上限,不能购买", {}},
      {300, 10000, "您的背包已经达到上限,不能购买", {}},
      {245, 10000, "购买将花费100元宝,是否确定购买", {11004}},
      {245, 99, "您的元宝不足100,无法购买,是否进行充值?", {11000}},  // the mall's list
  };
  // A purchase adds 5 places, so 245 is a capacity that may still grow, to 250, while 250 and
  // above are refused. At 245 the price of 100 decides: 10000 gold gets the confirmation, 99 the
  // offer to recharge.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    user().nMaxCard = c.capacity;
    user().nGold = c.gold;
    open();
    tap(0);
    ASSERT_TRUE(toastSays(c.text));
    // The tap alone sends nothing. A request may go out only after the first button of the prompt
    // is pressed.
    EXPECT_TRUE(sent().empty());
    if (c.capacity >= 250) {
      // The animated flag tells the two kinds of toast apart: a refusal is only a message, while a
      // prompt waits for one of its buttons.
      EXPECT_TRUE(toast()->isAnimated());
    } else {
      EXPECT_FALSE(toast()->isAnimated());
      press(1);
      std::vector<Bytes> out = sent();
      ASSERT_EQ(out.size(), c.sentOnFirstButton.size());
      if (c.gold >= 100) {
        // The body is the purchase type as one byte, then a 32-bit 0. Types are not row indexes:
        // row 0 buys type 1, the stamina row type 4 and the speed row type 5.
        EXPECT_EQ(out[0], PayloadWriter(11004).u8(1).i32(0).bytes());
      } else {
        EXPECT_EQ(testsupport::commandOf(out[0]), 11000);
        EXPECT_EQ(showing(), PanelId::MaketLayer);  // recharge
      }
    }
    // Leaves the panel so that the next open() enters it afresh. Only an entry sends the 11002
    // which open() expects.
    show(0);
  }
}

struct StaminaCase {
  std::string what;
  int state;
  int hint;
  int left;
  std::string text;  // "" = nothing happens
  std::vector<std::string> buttons;
};

class StaminaRow : public BuyMaxLayerTest, public ::testing::WithParamInterface<StaminaCase> {};

TEST_P(StaminaRow, State) {
  const StaminaCase& c = GetParam();
  extra().cbBuyTiredState = static_cast<uint8_t>(c.state);
  extra().cbRechargeHint = static_cast<uint8_t>(c.hint);
  extra().nBuyTiredLeft = static_cast<uint16_t>(c.left);
  open();
  tap(BuyMaxLayer::kStaminaRow);
  // In state 2 the tap does nothing, so there is no prompt to examine and the test ends here.
  if (c.text.empty()) {
    EXPECT_EQ(toast(), nullptr);
    return;
  }
  ASSERT_NE(toast(), nullptr);
  EXPECT_TRUE(toastSays(c.text)) << testing::PrintToString(textsOf(toast()));
  EXPECT_EQ(visibleButtons(), static_cast<int>(c.buttons.size()));
  for (const std::string& b : c.buttons) EXPECT_TRUE(toastSays(b)) << b;
  // The type is remembered at the tap, even when the prompt only says that no purchases are left.
  EXPECT_EQ(shop()->purchaseType(), 4);
  press(1);
  std::vector<Bytes> out = sent();
  // The number of buttons has to be tested along with the text, because "确定" is also the only
  // button of the plain refusal. As one of two it buys; alone it just closes the prompt.
  if (c.buttons.size() == 2 && c.buttons[0] == "确定") {
    EXPECT_EQ(out, std::vector<Bytes>{PayloadWriter(11004).u8(4).i32(0).bytes()});
  } else if (c.buttons[0] == "充值") {
    EXPECT_EQ(showing(), PanelId::MaketLayer);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(testsupport::commandOf(out[0]), 11000);  // the mall's list, no purchase
  } else {
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(toast(), nullptr);  // "确定" only closes
  }
}

// 103 is value 3 of the default prices and 60 the stamina gained. The four texts differ in two
// ways: whether purchases are left, and whether the line about recharging for more daily purchases
// is included.
const std::string kAskHint =
    "您的体力未用完,确定花费103元宝在现有\n基础体力上再获得60体力吗？\n(更多充值可获更多每日购买次数)"
    "\n今天剩余购买次数为 3";
const std::string kAsk =
    "您的体力未用完,确定花费103元宝在现有\n基础体力上再获得60体力吗？\n今天剩余购买次数为 3";
const std::string kNoneHint =
    "您今天的体力购买次数已用完!\n请明天再购买\n(更多充值可获更多每日购买次数)\n今天剩余购买次数为 0";
const std::string kNone = "您今天的体力购买次数已用完!\n请明天再购买\n今天剩余购买次数为 0";

// State 0 shows the recharge line even with the hint at 0, whereas in state 1 the hint decides.
// With no purchases left, the recharge button comes and goes with that line, so state 1 with hint
// 0 offers only "确定".
INSTANTIATE_TEST_SUITE_P(
    Table, StaminaRow,
    ::testing::Values(StaminaCase{"state 0 with buys left", 0, 0, 3, kAskHint, {"确定", "取消"}},
                      StaminaCase{"state 0 without buys", 0, 0, 0, kNoneHint, {"充值", "取消"}},
                      StaminaCase{"state 1 hint on with buys left", 1, 1, 3, kAskHint, {"确定", "取消"}},
                      StaminaCase{"state 1 hint on without buys", 1, 1, 0, kNoneHint, {"充值", "取消"}},
                      StaminaCase{"state 1 hint off with buys left", 1, 0, 3, kAsk, {"确定", "取消"}},
                      StaminaCase{"state 1 hint off without buys", 1, 0, 0, kNone, {"确定"}},
                      StaminaCase{"state 2", 2, 1, 3, "", {}}),
    [](const auto& info) { return trestle::caseName(info.param.what); });

TEST_F(BuyMaxLayerTest, StaminaWantsGoldFirstAndFullStaminaIsRed) {
  // 50 gold is below the price of 103 while three purchases are left and stamina is full. The gold
  // message must win, which fixes the order of the checks.
  user().nGold = 50;
  user().nTired = 60;
  open();
  auto* second =
      dynamic_cast<trestle::TextLabel*>(NodeQuery::findText(row(BuyMaxLayer::kStaminaRow), "60/60"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->color(), trestle::Color3(255, 0, 0));
  tap(BuyMaxLayer::kStaminaRow);
  EXPECT_TRUE(toastSays("您的元宝不足103,无法购买,是否进行充值?"));
}

TEST_F(BuyMaxLayerTest, BoughtTripleSpeedShowsBoughtAndTheRowGoesInert) {
  open();
  EXPECT_FALSE(says(row(BuyMaxLayer::kSpeedRow), "已购买"));
  tap(BuyMaxLayer::kSpeedRow);
  ASSERT_TRUE(toastSays("购买将花费104元宝,是否确定购买"));
  press(1);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11004).u8(5).i32(0).bytes()});
  ASSERT_TRUE(deliver(PayloadWriter(11005).u8(1)));
  frames.step();
  EXPECT_TRUE(toastSays("购买3倍加速成功"));
  // The purchase reply alone changes the speed and the flag. The row shows "已购买" once the prices
  // have been asked for and delivered again.
  EXPECT_EQ(g->maxFightSpeed, 3);
  EXPECT_EQ(g->bBoughtSpeed, 1);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11002).bytes()});  // the prices again
  ASSERT_TRUE(deliver(capacityReply()));
  frames.step();
  EXPECT_TRUE(says(row(BuyMaxLayer::kSpeedRow), "已购买"));
  EXPECT_FALSE(says(row(BuyMaxLayer::kSpeedRow), "剩余107天"));
  // The success toast is still there, so a null check would not do. Comparing pointers shows that
  // the tap on the bought row put up no new one.
  ToastLayer* before = toast();
  tap(BuyMaxLayer::kSpeedRow);
  EXPECT_EQ(toast(), before);
  EXPECT_TRUE(sent().empty());
}

TEST_F(BuyMaxLayerTest, ASpeedAboveTwoCountsAsOwned) {
  // Only the speed is set, not bBoughtSpeed, so ownership must follow from the 3 alone. It is set
  // before open(), as the rows are built from it.
  g->maxFightSpeed = 3;
  open();
  EXPECT_TRUE(says(row(BuyMaxLayer::kSpeedRow), "已购买"));
  tap(BuyMaxLayer::kSpeedRow);
  EXPECT_EQ(toast(), nullptr);
}

// The reply carries a result but no purchase type, so the same result 1 must give a different text
// for each row. The panel gets that from the type remembered at the tap.
struct ReplyCase {
  int row;
  int result;
  std::string toast;
  bool asksAgain;
};

TEST_F(BuyMaxLayerTest, ThePurchaseReplyToastsByResultAndType) {
  const ReplyCase cases[] = {
      {0, 1, "购买成功,卡牌上限已经扩展5个位置", true},
      {1, 1, "购买成功,法宝上限已经扩展5个位置", true},
      {2, 1, "购买成功,好友上限已经扩展5个位置", true},
      {3, 1, "购买成功,卡牌仓库上限已经扩展5个位置", true},
      {4, 1, "购买成功,法宝仓库上限已经扩展5个位置", true},
      {5, 1, "购买体力成功", true},
      {7, 1, "获得银两成功", true},
      {10, 1, "获得银两成功", true},
      {11, 1, "获得清场令成功", true},
      {7, 11, "元宝不足,请及时充值", false},
      {5, 12, "今日购买体力次数已用尽", false},
      {5, 13, "您的体力已经超过上限", false},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.toast);
    open();
    tap(static_cast<unsigned>(c.row));
    press(1);
    // Reads the purchase request away, so the count after the reply covers only the new price
    // request: one for result 1, none for the refusals 11, 12 and 13.
    EXPECT_EQ(sent().size(), 1u);
    ASSERT_TRUE(deliver(PayloadWriter(11005).u8(static_cast<unsigned>(c.result))));
    frames.step();
    EXPECT_TRUE(toastSays(c.toast));
    EXPECT_TRUE(toast()->isAnimated());
    EXPECT_EQ(sent().size(), c.asksAgain ? 1u : 0u);
    show(0);
  }
}

TEST_F(BuyMaxLayerTest, AnUnknownResultToastsNoText) {
  open();
  tap(7);
  press(1);
  sent();
  ASSERT_TRUE(deliver(PayloadWriter(11005).u8(0)));
  frames.step();
  ASSERT_NE(toast(), nullptr);
  // Exactly one toast with an empty text is expected, so an unlisted result still puts a toast up
  // and does not ask for the prices again.
  EXPECT_EQ(toastTexts(shop()), std::vector<std::string>{""});
  EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace shoptest
