// The chat replies: the history keeps the newest 50 lines, and the hub's
// badge or the open popup is told, never both.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../SocialPanels.h"
#include "core/ChatRecords.h"

namespace {

using namespace socialtest;

ChatInfo line(int userId, const char* gbkMessage) {
  ChatInfo c;
  c.nUserID = userId;
  c.nCardID = 10101;
  std::memcpy(c.szMessage, gbkMessage, std::min(std::strlen(gbkMessage), sizeof c.szMessage));
  std::memcpy(c.szTime, "12:34:56", 9);
  return c;
}

Bytes history(int from, int count) {
  PayloadWriter w(220003);
  for (int i = 0; i < count; ++i) w.raw(bytesOf(line(from + i, "hello")));
  return w;
}

class ChatCommandsTest : public SocialTest {};

TEST_F(ChatCommandsTest, HistoryKeepsTheNewestFiftyLines) {
  ASSERT_TRUE(deliver(history(1, 49)));
  ASSERT_EQ(g->chatList.size(), 49u);
  ASSERT_TRUE(deliver(history(100, 3)));  // 49 + 3: the two oldest go
  ASSERT_EQ(g->chatList.size(), 50u);
  EXPECT_EQ(g->chatList.front().nUserID, 3);
  EXPECT_EQ(g->chatList.back().nUserID, 102);

  // A line as kept: the 64 message bytes in the 128-byte field, the time after it.
  const std::string full(64, 'm');
  ASSERT_TRUE(deliver(PayloadWriter(220003).raw(bytesOf(line(7, full.c_str())))));
  const ChatInfo_V1& kept = g->chatList.back();
  EXPECT_EQ(std::string(kept.szMessage), full);
  EXPECT_EQ(std::string(kept.szTime), "12:34:56");
  EXPECT_EQ(kept.nCardID, 10101);

  // An empty reply changes nothing and tells nobody.
  openChat();
  calls.clear();
  ASSERT_TRUE(deliver(PayloadWriter(220003)));
  EXPECT_EQ(g->chatList.size(), 50u);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ChatCommandsTest, HistoryTellsTheBadgeOrTheOpenPopup) {
  show(MainMenuLayerReplies::kPanelId);
  ASSERT_TRUE(deliver(history(1, 1)));
  EXPECT_EQ(calls, (Log{"65 freshNewNtoChat"}));

  calls.clear();
  openChat();
  g->bNewChat = true;
  ASSERT_TRUE(deliver(history(2, 1)));
  EXPECT_EQ(calls, (Log{"chat getChatListDown"}));
  EXPECT_FALSE(g->bNewChat);

  calls.clear();
  show(3);  // the hub is not showing: only the list changes
  ASSERT_TRUE(deliver(history(3, 1)));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(g->chatList.size(), 3u);
}

TEST_F(ChatCommandsTest, NewChatNoticeOnlyWhileThePopupIsClosed) {
  show(MainMenuLayerReplies::kPanelId);
  ASSERT_TRUE(deliver(PayloadWriter(220007)));
  EXPECT_TRUE(g->bNewChat);
  EXPECT_EQ(calls, (Log{"65 freshNewNtoChat"}));

  calls.clear();
  g->bNewChat = false;
  openChat();
  ASSERT_TRUE(deliver(PayloadWriter(220007)));
  EXPECT_FALSE(g->bNewChat);
  EXPECT_TRUE(calls.empty());

  show(4);
  ASSERT_TRUE(deliver(PayloadWriter(220007)));
  EXPECT_FALSE(g->bNewChat);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ChatCommandsTest, FreeMessageCounts) {
  ASSERT_TRUE(deliver(PayloadWriter(220001).i32(5)));
  EXPECT_EQ(g->freeChatCount, 5);
  EXPECT_TRUE(calls.empty());

  openChat();
  ASSERT_TRUE(deliver(PayloadWriter(220001).i32(4)));
  ASSERT_TRUE(deliver(PayloadWriter(220005).u8(11).i32(3)));
  EXPECT_EQ(calls, (Log{"chat getChatTime(4)", "chat getChatTime(3)", "chat getSendChatDown(11)"}));
  EXPECT_EQ(g->freeChatCount, 4);  // the send reply's count is shown, not stored
}

}  // namespace
