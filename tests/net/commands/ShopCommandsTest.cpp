// The shop replies: the buy limits, where a purchase result goes, and the
// receipt texts that stay until their button is pressed.
#include <gtest/gtest.h>

#include "../SocialPanels.h"
#include "core/CapacityInfo.h"

namespace {

using namespace socialtest;

class ShopCommandsTest : public SocialTest {};

TEST_F(ShopCommandsTest, PurchaseResultGoesToTheFirstBuyingPanelElseAToast) {
  struct Case {
    int panel;
    int result;
    const char* call;   // null: none
    const char* toast;  // null: none
  } cases[] = {
      {34, 11, "34 netDown(11)", nullptr},  // the panel, not the toast
      {31, 1, "31 netLotteryDown(1)", nullptr},
      {23, 14, "23 showMessageBox(14)", nullptr},
      {33, 11, "33 showMessageBox(11)", nullptr},
      {65, 1, nullptr, "购买成功"},
      {65, 11, nullptr, "元宝不足！请购买元宝"},
      {65, 12, nullptr, nullptr},
      {65, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.panel) + " result " + std::to_string(c.result));
    calls.clear();
    dialogs.clear();
    show(c.panel);
    ASSERT_TRUE(deliver(PayloadWriter(11005).u8(c.result)));
    EXPECT_EQ(calls, c.call ? Log{c.call} : Log{});
    EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
  }
}

TEST_F(ShopCommandsTest, BuyLimitsAreStoredAndShown) {
  PayloadWriter w(11003);
  for (int i = 0; i < 17; ++i) w.i32(10 * i);
  show(34);
  ASSERT_TRUE(deliver(w));
  show(61);
  ASSERT_TRUE(deliver(w));
  ASSERT_NE(g->capacityInfo, nullptr);
  EXPECT_EQ(g->capacityInfo->nValue[15], 150);
  EXPECT_EQ(calls, (Log{"34 NetReqAllBuyDataDown", "61 upDateMoney"}));
  EXPECT_FALSE(deliver(PayloadWriter(11003).i32(1)));  // a part of the record is refused
  EXPECT_EQ(g->capacityInfo->nValue[0], 0);
}

TEST_F(ShopCommandsTest, MallListReachesTheMall) {
  MallItemInfo item;
  item.nGold = 60;
  show(35);
  ASSERT_TRUE(deliver(PayloadWriter(11001).raw(bytesOf(item)).raw(bytesOf(item)).raw(bytesOf(item))));
  EXPECT_EQ(calls, (Log{"35 NetReqAllMaketDataDown(3)"}));
}

TEST_F(ShopCommandsTest, ReceiptTextStaysUntilItsButton) {
  // "测" three hundred times: 900 bytes of UTF-8, cut to 510 (170 characters).
  Bytes text;
  for (int i = 0; i < 300; ++i) text.insert(text.end(), {0xB2, 0xE2});
  for (int command : {11009, 11011}) {
    SCOPED_TRACE(command);
    dialogs.clear();
    ASSERT_TRUE(deliver(PayloadWriter(command).u8(0xFF).raw(text)));
    const RecordingNetDialogs::Shown* prompt = dialogs.last(RecordingNetDialogs::Kind::Prompt);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text.size(), 510u);
    EXPECT_EQ(prompt->text.substr(0, 3), "\xE6\xB5\x8B");
    EXPECT_FALSE(prompt->tapCloses);
    ASSERT_EQ(prompt->buttons.size(), 1u);
    EXPECT_EQ(prompt->buttons[0].caption, "确定");
    EXPECT_TRUE(prompt->showing);
    ASSERT_TRUE(dialogs.press(RecordingNetDialogs::Kind::Prompt, "确定"));
    EXPECT_FALSE(dialogs.last(RecordingNetDialogs::Kind::Prompt)->showing);
  }
}

TEST_F(ShopCommandsTest, RefreshTimePush) {
  EXPECT_EQ(g->refreshTime, 22);
  ASSERT_TRUE(deliver(PayloadWriter(13001).i32(21)));
  EXPECT_EQ(g->refreshTime, 21);
  ASSERT_TRUE(deliver(PayloadWriter(11007)));  // the payment report's reply: nothing to read
  EXPECT_TRUE(calls.empty());
}

}  // namespace
