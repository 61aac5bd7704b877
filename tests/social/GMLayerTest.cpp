// The game-master page: the minutes label after a send, the refusals by
// time and by empty text, the typing limit, the bytes of 100000 and its
// kept copy, the hotline from the settings and the keyboard lift.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MailWorld.h"
#include "control/PanelIds.h"
#include "core/SettingsKeys.h"
#include "net/link/TcpClient.h"
#include "control/CMenuUi.h"
#include "social/GMLayer.h"
#include "support/EditionSizes.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/testing/NodeQuery.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/ImeDriver.h"

namespace mailtest {
namespace {

// 你好 in GBK, written out by hand.
const Bytes kGbkHello = testsupport::bytesOf({0xC4, 0xE3, 0xBA, 0xC3});

class GMLayerTest : public MailWorld {
 protected:
  GMLayer* page() const { return panelAs<GMLayer>(PanelId::GMLayer); }
  void open() {
    show(PanelId::GMLayer);
    sent();
  }
  void press(int tag) {
    page()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // Moves the device clock by whole seconds and refreshes the label (the
  // frames would move the clock on by their own time).
  void wait(int seconds) {
    clock().advance(seconds);
    page()->timeCount(0);
  }
  std::string minutes() const { return page()->minutesLabel()->string(); }
  bool sceneSays(const std::string& text) const {
    const std::vector<std::string> t = sceneToastTexts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  void type(const std::string& text) {
    page()->textField()->attachKeyboard();
    keys.type(text);
  }

  trestle::ImeDriver keys;
};

TEST_F(GMLayerTest, ASendGoesAsGbkWithItsZeroAndTheMinutesCountDownRoundedUp) {
  open();
  EXPECT_EQ(minutes(), "0");
  type("你好");
  press(GMLayer::kSendTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(100000).raw(kGbkHello).u8(0).bytes()});
  EXPECT_TRUE(sceneSays("操作成功"));
  EXPECT_EQ(page()->textField()->string(), "你好") << "the text stays after a send";
  // Kept until written: the client drops it once its write completes, since
  // no reply ever would (the link tests write it over a real connection).
  EXPECT_TRUE(CCTcpClient::hasNoReply(100000));

  wait(0);
  EXPECT_EQ(minutes(), "31") << "0 s after";
  wait(1);
  EXPECT_EQ(minutes(), "30") << "1 s after";
  wait(1799);
  EXPECT_EQ(minutes(), "1") << "1800 s after";
  press(GMLayer::kSendTag);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(sceneSays("发送失败:发送不能过于频繁"));
  wait(1);
  EXPECT_EQ(minutes(), "0") << "1801 s after";
  press(GMLayer::kSendTag);
  EXPECT_EQ(sent().size(), 1u);
}

TEST_F(GMLayerTest, TheNextSendTimeOutlivesLeavingAndAnEmptyTextIsRefusedWhateverTheTime) {
  open();
  press(GMLayer::kSendTag);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(sceneSays("发送失败:请输入内容"));
  type("x");
  press(GMLayer::kSendTag);
  ASSERT_EQ(sent().size(), 1u);
  const int next = page()->nextSendTime();

  press(0);
  EXPECT_EQ(current(), PanelId::SystemLayer);
  wait(600);
  open();
  EXPECT_EQ(page()->nextSendTime(), next);
  EXPECT_EQ(minutes(), "0") << "built anew on entry";
  // The refresh runs every 2 s: some 602 s after the send, 1198 s are left.
  frames.advance(GMLayer::kMinutesTick + 0.1);
  EXPECT_EQ(minutes(), "20");
  type("y");
  press(GMLayer::kSendTag);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(sceneSays("发送失败:发送不能过于频繁"));
  page()->textField()->setString("");
  press(GMLayer::kSendTag);
  EXPECT_TRUE(sceneSays("发送失败:请输入内容"));
}

TEST_F(GMLayerTest, TypingStopsOncePast299Bytes) {
  open();
  page()->textField()->attachKeyboard();
  EXPECT_EQ(keys.type(std::string(299, 'a')), 299u);
  EXPECT_TRUE(keys.paste("bcd")) << "299 bytes: a long insertion may overshoot";
  EXPECT_EQ(keys.type("e"), 0u);
  EXPECT_EQ(page()->textField()->string().size(), 302u);
  EXPECT_EQ(keys.backspace(), 1u);
}

// One paste may take the text past what a packet holds; such a message
// never reached the server, so nothing may say it did.
TEST_F(GMLayerTest, AMessageTooLongForAPacketIsRefusedAndNeverKept) {
  open();
  page()->textField()->attachKeyboard();
  ASSERT_TRUE(keys.paste(std::string(5000, 'a')));
  press(GMLayer::kSendTag);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(CCTcpClient::getInstance()->keptCount(), 0) << "no reconnect writes it";
  EXPECT_TRUE(sceneSays("发送失败:内容过长"));
  EXPECT_FALSE(sceneSays("操作成功"));
  EXPECT_EQ(page()->nextSendTime(), 0) << "the clock does not start";
  page()->textField()->setString("ok");
  press(GMLayer::kSendTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(100000).text("ok").u8(0).bytes()});
}

TEST_F(GMLayerTest, ACharacterGbkLacksRefusesTheMessageInsteadOfEmptyingIt) {
  const std::string smile = "\xF0\x9F\x98\x80";
  for (const std::string& text : {smile + "你好", "你好" + smile}) {
    open();
    page()->textField()->setString(text);
    press(GMLayer::kSendTag);
    EXPECT_TRUE(sent().empty()) << text;
    EXPECT_TRUE(sceneSays("发送失败:不能发送表情等特殊字符")) << text;
    EXPECT_FALSE(sceneSays("操作成功")) << text;
    EXPECT_EQ(page()->nextSendTime(), 0);
    press(0);
  }
}

TEST_F(GMLayerTest, TheKeyboardLiftsTheMailAndTheHotlineComesFromTheSettings) {
  trestle::KeyValueStore::instance().setString(settings::kServiceHotline, "400-123");
  open();
  EXPECT_EQ(page()->hotlineLabel()->string(), "客服热线：400-123");
  const float y = page()->mailBackground()->position().y;
  // A touch that ends on the content frame opens the keyboard.
  touch.tapNode(page()->contentFrame());
  frames.step();
  EXPECT_TRUE(page()->keyboardOpen());
  EXPECT_FLOAT_EQ(page()->mailBackground()->position().y, y + GMLayer::kKeyboardLift);
  // One elsewhere (below the header band) closes it.
  touch.tap(trestle::Point(10, 10));
  frames.step();
  EXPECT_FALSE(page()->keyboardOpen());
  EXPECT_FLOAT_EQ(page()->mailBackground()->position().y, y);
}

// With the edition's pictures the countdown line stays under the mail
// sheet and its send button, and the sheet under the header's buttons.
TEST_F(GMLayerTest, TheCountdownAndTheHeaderStayClearOfTheMailSheet) {
  testsupport::declareEditionSizes(assets());
  open();
  using trestle::NodeQuery;
  const trestle::Rect countdown = NodeQuery::worldRect(NodeQuery::findText(page(), GMLayer::kWaitCaption));
  const trestle::Rect sheet = NodeQuery::worldRect(page()->mailBackground());
  ASSERT_GT(countdown.size.width, 0);
  EXPECT_LE(countdown.maxY(), sheet.minY());
  for (trestle::MenuItem* send : NodeQuery::findAll<trestle::MenuItem>(page()->mailBackground()))
    EXPECT_FALSE(countdown.intersectsRect(NodeQuery::worldRect(send)));
  for (trestle::MenuItem* head : NodeQuery::findAll<trestle::MenuItem>(page()->headMenu()))
    if (head->isVisible()) EXPECT_LE(sheet.maxY(), NodeQuery::worldRect(head).minY()) << "header " << head->tag();
}

}  // namespace
}  // namespace mailtest
