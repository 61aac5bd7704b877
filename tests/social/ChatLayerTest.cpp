// The world chat popup on the hub: the requests on entry and every 10 s
// while open (none after it closed), the price label, the width limit and
// the sliding field, the send checks and the bytes of 220004, the send
// reply, and the list's lines (50-line cap, empty history, broadcasts).
#include "social/ChatLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "SocialWorld.h"
#include "control/SocialPopupSeams.h"
#include "core/CapacityInfo.h"
#include "core/ChatRecords.h"
#include "social/ChatListLayer.h"
#include "social/ChatRules.h"
#include "trestle/base/Clock.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/nodes/TextInput.h"
#include "trestle/testing/ImeDriver.h"

namespace socialtest {
namespace {

using testsupport::PayloadWriter;
using trestle::Point;

// A history record of 119 bytes: a player line unless `cardId` is 0.
Bytes record(int cardId, const std::string& name, const std::string& message, const std::string& time) {
  PayloadWriter w(0);
  w.i32(cardId).i32(7).raw(Bytes(name.begin(), name.end())).zeros(28 - name.size());
  w.i32(0x0000FF).i32(12).u8(0).u8(2);
  w.raw(Bytes(message.begin(), message.end())).zeros(64 - message.size());
  w.raw(Bytes(time.begin(), time.end())).zeros(9 - time.size());
  Bytes b = w.bytes();
  return Bytes(b.begin() + 4, b.end());
}

Bytes history(const std::vector<Bytes>& records) {
  PayloadWriter w(220003);
  for (const Bytes& r : records) w.raw(r);
  return w.bytes();
}

class ChatLayerTest : public SocialWorld {
 protected:
  ChatLayer* open() {
    auto* popup = onHub<ChatLayer>(newChatLayer());
    return popup;
  }
  void setPrice(int gold) {
    g->capacityInfo = new CapacityInfo;
    g->capacityInfo->nValue[15] = gold;
  }
  trestle::ImeDriver ime;
};

TEST_F(ChatLayerTest, AsksOnEntryAndEveryTenSecondsUntilClosed) {
  ChatLayer* chat = open();
  EXPECT_EQ(sentCommands(), (std::vector<int>{220000, 220002}));
  frames.advance(9.9);
  EXPECT_TRUE(sentCommands().empty());
  frames.advance(0.2);
  EXPECT_EQ(sentCommands(), (std::vector<int>{220002}));
  frames.advance(10);
  EXPECT_EQ(sentCommands(), (std::vector<int>{220002}));
  chat->action(byTag(chat, ChatLayer::kCloseTag));
  EXPECT_EQ(hub()->getChildByTag(ChatLayerReplies::kTag), nullptr);
  frames.advance(30);
  EXPECT_TRUE(sentCommands().empty());
}

TEST_F(ChatLayerTest, PriceLabelFromTheFreeCountOrThePriceRecord) {
  g->freeChatCount = 2;
  ChatLayer* chat = open();
  EXPECT_EQ(chat->priceLabel()->string(), "(免费2次)");
  chat->getChatTime(0);
  EXPECT_EQ(chat->priceLabel()->string(), "(免费2次)") << "unchanged without the price record";
  setPrice(8);
  ASSERT_TRUE(deliver(PayloadWriter(220001).i32(0).bytes()));
  EXPECT_EQ(g->freeChatCount, 0);
  EXPECT_EQ(chat->priceLabel()->string(), "(花费8元宝)");
}

TEST_F(ChatLayerTest, TypingIsCappedAt750PointsAndTheFieldSlides) {
  ChatLayer* chat = open();
  // Clip: 1.4 x 400 = 560 wide; letters 12.5 points, CJK 25 at size 25.
  ASSERT_EQ(chat->inputRect().size.width, 560);
  const float start = chat->fieldStartX();
  touch.tap(chat->convertToWorldSpace(chat->inputRect().origin + Point(5, 5)));
  ASSERT_TRUE(ime.isOpen());
  EXPECT_TRUE(ime.paste(std::string(44, 'a')));  // 550
  EXPECT_EQ(chat->field()->position().x, start);
  EXPECT_TRUE(ime.paste("bb"));  // 575 > 560: slides by 25
  EXPECT_EQ(chat->field()->position().x, start - 25);
  EXPECT_FALSE(ime.paste("你好你好你好你好")) << "575 + 200 > 750: refused whole";
  EXPECT_EQ(chat->field()->string().size(), 46u);
  EXPECT_TRUE(ime.paste("你好你好你好你"));  // 575 + 175 = 750
  EXPECT_EQ(chat->field()->position().x, start - 200);
  EXPECT_EQ(ime.backspace(7), 7u);  // 750 -> 575: each step slides right by 25
  EXPECT_EQ(chat->field()->position().x, start - 25);
  EXPECT_EQ(ime.backspace(1), 1u);  // 575 -> 562.5, still wider: right by 12.5
  EXPECT_EQ(chat->field()->position().x, start - 12.5f);
  EXPECT_EQ(ime.backspace(1), 1u);  // 562.5 -> 550: back at the start
  EXPECT_EQ(chat->field()->position().x, start);
  touch.tap(Point(10, 10));
  EXPECT_FALSE(ime.isOpen()) << "a touch outside the strip closes the keyboard";
}

// The keyboard may also set the whole text at once (a suggestion, a
// dictation): the same 750 points hold, and the field slides as if it had
// been typed.
TEST_F(ChatLayerTest, AWholeTextFromTheKeyboardKeepsTheCapAndTheSlide) {
  ChatLayer* chat = open();
  const float start = chat->fieldStartX();
  touch.tap(chat->convertToWorldSpace(chat->inputRect().origin + Point(5, 5)));
  ASSERT_TRUE(ime.isOpen());
  EXPECT_FALSE(ime.replaceAll(std::string(61, 'a'))) << "762.5 > 750: refused";
  EXPECT_EQ(chat->field()->string(), "");
  EXPECT_TRUE(ime.replaceAll(std::string(46, 'a')));  // 575 > 560
  EXPECT_EQ(chat->field()->position().x, start - 575);
  EXPECT_TRUE(ime.replaceAll(std::string(60, 'a')));  // exactly 750
  EXPECT_EQ(chat->field()->string().size(), 60u);
  EXPECT_FALSE(ime.replaceAll("你好你好你好你好你好你好你好你好你好你好你好你好你好你好你好你"))
      << "775 points";
  EXPECT_EQ(chat->field()->string().size(), 60u);
  EXPECT_TRUE(ime.replaceAll("hi"));
  EXPECT_EQ(chat->field()->position().x, start);
}

// A message with an emoji used to go out cut at the emoji, empty when it
// stood first; it is now refused whole and the text stays to be mended.
TEST_F(ChatLayerTest, AMessageWithACharacterGbkLacksIsRefusedWithAToast) {
  ChatLayer* chat = open();
  sent();
  trestle::Node* sendButton = byTag(chat, ChatLayer::kSendTag);
  ASSERT_NE(sendButton, nullptr);
  g->freeChatCount = 3;
  chat->field()->setString("\xF0\x9F\x98\x80hello");
  chat->action(sendButton);
  EXPECT_TRUE(sent().empty());
  ASSERT_NE(chat->toast().current(), nullptr);
  EXPECT_EQ(trestle::NodeQuery::texts(chat->toast().current()).front(), "发送失败:不能发送表情等特殊字符");
  EXPECT_EQ(chat->field()->string(), "\xF0\x9F\x98\x80hello");
}

TEST_F(ChatLayerTest, SendChecksAndTheBytesOnTheWire) {
  ChatLayer* chat = open();
  sent();
  trestle::Node* sendButton = byTag(chat, ChatLayer::kSendTag);
  ASSERT_NE(sendButton, nullptr);

  chat->action(sendButton);
  EXPECT_TRUE(sent().empty());
  ASSERT_NE(chat->toast().current(), nullptr);
  EXPECT_EQ(trestle::NodeQuery::texts(chat->toast().current()).front(), ChatLayer::kEmptyText);

  // No free message and no price record: the record is asked for, nothing sent.
  g->freeChatCount = 0;
  chat->field()->setString("hello");
  chat->action(sendButton);
  EXPECT_EQ(sentCommands(), (std::vector<int>{11002}));

  // Too little gold: the recharge prompt, nothing sent; recharging opens the shop.
  setPrice(10);
  g->userData->nGold = 9;
  chat->action(sendButton);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(trestle::NodeQuery::texts(chat->toast().current()).front(), ChatLayer::kNoGoldText);

  // Enough gold: 62 letters and a two-byte character go as the 62 letters.
  g->userData->nGold = 10;
  const std::string letters(62, 'm');
  chat->field()->setString(letters + "你");
  chat->field()->setPosition(chat->fieldStartX() - 300, chat->field()->position().y);
  chat->action(sendButton);
  const std::vector<Bytes> out = sent();
  ASSERT_EQ(out.size(), 1u);
  Bytes expected = PayloadWriter(220004).bytes();
  expected.insert(expected.end(), letters.begin(), letters.end());
  EXPECT_EQ(out[0], expected);
  EXPECT_EQ(chat->field()->position().x, chat->fieldStartX());
  EXPECT_EQ(chat->field()->string(), letters + "你") << "the text stays until the reply";
}

TEST_F(ChatLayerTest, SendReplyClearsTheFieldOrPromptsToRecharge) {
  ChatLayer* chat = open();
  chat->field()->setString("hello");
  ASSERT_TRUE(deliver(PayloadWriter(220005).u8(11).i32(0).bytes()));
  EXPECT_EQ(chat->field()->string(), "hello");
  ASSERT_NE(chat->toast().current(), nullptr);
  EXPECT_EQ(trestle::NodeQuery::texts(chat->toast().current()).front(), ChatLayer::kNoGoldText);
  ASSERT_TRUE(deliver(PayloadWriter(220005).u8(1).i32(4).bytes()));
  EXPECT_EQ(chat->field()->string(), "");
  EXPECT_EQ(chat->priceLabel()->string(), "(免费4次)");

  ToastLayer* prompt = nullptr;
  ASSERT_TRUE(deliver(PayloadWriter(220005).u8(11).i32(0).bytes()));
  prompt = chat->toast().current();
  ASSERT_NE(prompt, nullptr);
  trestle::Node* recharge = nullptr;
  for (trestle::MenuItem* item : trestle::NodeQuery::findAll<trestle::MenuItem>(prompt))
    if (item->tag() == 1) recharge = item;
  ASSERT_NE(recharge, nullptr);
  touch.tapNode(recharge);
  frames.step();
  EXPECT_EQ(showing(), PanelId::MaketLayer);
}

TEST_F(ChatLayerTest, TheListKeepsFiftyLinesAndShowsNewOnes) {
  ChatLayer* chat = open();
  ASSERT_NE(chat->list(), nullptr);
  ASSERT_NE(chat->list()->table(), nullptr);
  EXPECT_EQ(chat->list()->table()->rowCount(), 0u);

  ASSERT_TRUE(deliver(history({})));
  EXPECT_TRUE(g->chatList.empty()) << "an empty history changes nothing";

  std::vector<Bytes> records;
  for (int i = 0; i < 50; ++i) records.push_back(record(1000 + i, "n", "m" + std::to_string(i), "12:00:00"));
  ASSERT_TRUE(deliver(history(records)));
  ASSERT_EQ(g->chatList.size(), 50u);
  EXPECT_EQ(chat->list()->table()->rowCount(), 50u);
  ASSERT_TRUE(deliver(history({record(2000, "late", "m50", "12:00:01")})));
  ASSERT_EQ(g->chatList.size(), 50u);
  EXPECT_STREQ(g->chatList.front().szMessage, "m1") << "the oldest dropped";
  EXPECT_STREQ(g->chatList.back().szMessage, "m50");
  EXPECT_EQ(chat->list()->table()->rowCount(), 50u);
}

// The list is a child of the popup's background, not of the window: sized
// to the window it started above the popup and covered the input row and
// both buttons.
TEST_F(ChatLayerTest, TheListLiesInsideThePopupBelowTheInputRowAndTheButtons) {
  ChatLayer* chat = open();
  ASSERT_NE(chat->list()->table(), nullptr);
  using trestle::NodeQuery;
  const trestle::Rect popup = NodeQuery::worldRect(chat->background());
  const trestle::Rect table = NodeQuery::worldRect(chat->list()->table());
  const trestle::Rect input(chat->convertToWorldSpace(chat->inputRect().origin), chat->inputRect().size);
  EXPECT_GT(table.size.height, 0);
  EXPECT_GE(table.minX(), popup.minX());
  EXPECT_LE(table.maxX(), popup.maxX());
  EXPECT_GE(table.minY(), popup.minY());
  EXPECT_LE(table.maxY(), input.minY());
  for (int tag : {ChatLayer::kSendTag, ChatLayer::kCloseTag})
    EXPECT_LE(table.maxY(), NodeQuery::worldRect(byTag(chat, tag)).minY()) << "button " << tag;
}

TEST_F(ChatLayerTest, FullFieldsAreReadWithinTheirWidth) {
  ChatLayer* chat = open();
  // A name of 28 letters, a message of 64 and a time of 9: no closing 0 anywhere.
  ASSERT_TRUE(deliver(history({record(1001, std::string(28, 'N'), std::string(64, 'M'), "123456789")})));
  chat->list()->table()->setContentOffset(Point(0, 0));
  const std::vector<std::string> shown = trestle::NodeQuery::texts(chat->list());
  EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(28, 'N')), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(64, 'M')), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "123456789"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "LV:12"), shown.end());
}

TEST_F(ChatLayerTest, ABroadcastWhileOpenIsShownAsASystemLine) {
  ChatLayer* chat = open();
  frames.advance(3725);  // the clock moves on; the line carries the time of arrival
  ASSERT_TRUE(deliver(PayloadWriter(100005).text("sys news").bytes()));
  const std::tm now = trestle::Clock::current().localTime();
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
  ASSERT_EQ(g->chatList.size(), 1u);
  EXPECT_TRUE(chat::isSystemLine(g->chatList[0]));
  EXPECT_EQ(chat->list()->table()->rowCount(), 1u);
  const std::vector<std::string> shown = trestle::NodeQuery::texts(chat->list());
  for (const char* text : {ChatListLayer::kSystemLevel, "sys news", static_cast<const char*>(time)})
    EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
}

}  // namespace
}  // namespace socialtest
