// The ticker and broadcast pushes.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../SessionTestKit.h"
#include "core/GlobalUserData.h"
#include "core/UserInfoRecords.h"
#include "net/protocol/AnalyPackange.h"
#include "net/commands/MessagePushes.h"
#include "trestle/nodes/LayerMultiplexer.h"

using testsupport::PayloadWriter;

namespace sessiontest {
namespace {

const Bytes kGbkWelcome = {0xBB, 0xB6, 0xD3, 0xAD};  // 欢迎
const Bytes kGbkSystem = {0xCF, 0xB5, 0xCD, 0xB3};   // 系统

// Markup "[x=255]<text>[/x]" reduced to its text, as the toolkit's reader does.
class MarkupScreens : public RecordingSessionScreens {
 public:
  // Every bracketed run is dropped, so "[x=255]欢迎[/x]" comes out as "欢迎".
  std::string markupPlainText(const std::string& markup) override {
    return std::regex_replace(markup, std::regex("\\[[^\\]]*\\]"), "");
  }
};

class MessagePushesTest : public SessionTest {
 protected:
  GlobalUserData& user() { return *GlobalUserData::getInstance(); }
};

TEST_F(MessagePushesTest, TickerMessagesWithinElevenSecondsFormOneBatch) {
  // No batch is open when the test starts, so the first push must replace this old entry rather
  // than append to it.
  user().systemMessages = {"stale"};
  deliver(PayloadWriter(100003).text("one").bytes());
  // Only the text before the NUL counts: the entry is "two", and the bytes behind it are dropped.
  deliver(PayloadWriter(100003).text("two").u8(0).text("after a NUL").bytes());
  EXPECT_EQ(user().systemMessages, (std::vector<std::string>{"one", "two"}));

  // Ten idle seconds keep the batch; the eleventh ends it.
  for (int s = 0; s < 10; ++s) pump().CaluTireTime(1.0f);
  deliver(PayloadWriter(100003).text("three").bytes());
  EXPECT_EQ(user().systemMessages.size(), 3u);
  // Eleven idle seconds after "three" close the batch, so "four" replaces the three held messages
  // instead of becoming the fourth.
  for (int s = 0; s < 11; ++s) pump().CaluTireTime(1.0f);
  deliver(PayloadWriter(100003).text("four").bytes());
  EXPECT_EQ(user().systemMessages, std::vector<std::string>{"four"});
}

TEST_F(MessagePushesTest, TickerStartsOnTheHubOnly) {
  runInGameScene(65);
  deliver(PayloadWriter(100003).text("x").bytes());
  // The log is compared once, after both pushes: its single entry belongs to the push on panel 65,
  // so the one on panel 3 started nothing.
  showPanel(3);
  deliver(PayloadWriter(100003).text("y").bytes());
  EXPECT_EQ(calls, CallLog{"65:startBroadCastTime"});
}

TEST_F(MessagePushesTest, BroadcastGoesToTheBannerAndAsASystemLineToTheChat) {
  MarkupScreens markup;
  // Installed by address, so the local object has to stay alive while the push is handled.
  SessionScreens::install(&markup);
  tagUserInfo& me = userRecord();
  me.nUserID = 4242;
  me.cbLevel = 17;
  deliver(PayloadWriter(100005).text("[x=255]").raw(kGbkWelcome).text("[/x]").bytes());

  // The banner keeps the markup and is converted to UTF-8; the chat line checked below loses the
  // markup and stays in GBK.
  EXPECT_EQ(user().broadcastMessages, std::vector<std::string>{"[x=255]欢迎[/x]"});
  ASSERT_EQ(user().chatList.size(), 1u);
  const ChatInfo_V1& line = user().chatList[0];
  EXPECT_EQ(line.nCardID, 0);
  EXPECT_EQ(line.nUserID, 4242);
  EXPECT_EQ(line.nLevel, 17);
  EXPECT_EQ(line.cbFlag1, 0);
  EXPECT_EQ(line.cbFlag2, 0);
  // The closing 0 is compared too: four GBK bytes and the terminator make the five bytes read from
  // the field.
  Bytes name = kGbkSystem;
  name.push_back(0);
  EXPECT_EQ(Bytes(line.szName, line.szName + 5), name);
  EXPECT_EQ(Bytes(line.szMessage, line.szMessage + 5), (Bytes{0xBB, 0xB6, 0xD3, 0xAD, 0}));
  // Only the shape of the time is checked, since the clock differs from run to run.
  EXPECT_TRUE(std::regex_match(std::string(line.szTime), std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]")))
      << line.szTime;
}

TEST_F(MessagePushesTest, TheChatKeepsTheNewestFiftyLinesAndCutsLongTexts) {
  for (int i = 0; i < 51; ++i) deliver(PayloadWriter(100005).text("line " + std::to_string(i)).bytes());
  ASSERT_EQ(user().chatList.size(), static_cast<size_t>(kChatListMax));
  EXPECT_STREQ(user().chatList.front().szMessage, "line 1");
  EXPECT_STREQ(user().chatList.back().szMessage, "line 50");

  Bytes longText;
  // One two-byte character repeated 100 times gives 200 bytes. With at most 127 bytes of text, 63
  // whole characters fit, which is 126 bytes; the odd byte left over must not hold half a
  // character.
  for (int i = 0; i < 100; ++i) longText.insert(longText.end(), kGbkWelcome.begin(), kGbkWelcome.begin() + 2);
  deliver(PayloadWriter(100005).raw(longText).bytes());
  const ChatInfo_V1& line = user().chatList.back();
  EXPECT_EQ(strnlen(line.szMessage, sizeof line.szMessage), 126u);  // whole GBK characters within 127
}

TEST_F(MessagePushesTest, BroadcastRefreshesTheOpenChatOnTheHub) {
  runInGameScene(65);
  deliver(PayloadWriter(100005).text("a").bytes());  // hub without chat popup
  // The popup is looked up under the hub's node by this tag, so only the second of the three
  // pushes finds one to refresh.
  panels->getNodeById(65)->addChild(ChatStandIn::create(&calls), 1, ChatLayerReplies::kTag);
  deliver(PayloadWriter(100005).text("b").bytes());
  showPanel(0);
  deliver(PayloadWriter(100005).text("c").bytes());
  EXPECT_EQ(calls, CallLog{"Chat::getChatListDown"});
}

}  // namespace
}  // namespace sessiontest
