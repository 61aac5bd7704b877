// The friend replies: the lists they store (names converted within their
// fields) and where their results go.
#include <gtest/gtest.h>

#include <cstring>

#include "../SocialPanels.h"
#include "core/ApplyFriendData.h"
#include "core/UserFriendData.h"

namespace {

using namespace socialtest;

UserFriendInfoEx friendRecord(int userId, const Bytes& gbkName) {
  UserFriendInfoEx f;
  f.nUserID = userId;
  f.nNameColor = 0x414141;  // "AAA": an unbounded read of the name would take it along
  std::memcpy(f.szName, gbkName.data(), std::min(gbkName.size(), sizeof f.szName));
  return f;
}

class FriendCommandsTest : public SocialTest {};

TEST_F(FriendCommandsTest, FriendListReplacesTheFriendsAndConvertsFullNames) {
  show(FriendLayerReplies::kPanelId);
  PayloadWriter w(50001);
  w.raw(bytesOf(friendRecord(1, {'a', 'b'})));
  w.raw(bytesOf(friendRecord(2, fullGbkName())));  // a name with no closing 0
  w.u8(9);                                         // a remainder, ignored
  ASSERT_TRUE(deliver(w));

  ASSERT_NE(g->userFriendData, nullptr);
  ASSERT_EQ(g->userFriendData->count(), 2);
  EXPECT_EQ(std::string(g->userFriendData->at(0)->szName), "ab");
  EXPECT_EQ(std::string(g->userFriendData->at(1)->szName), fullNameAsUtf8());
  EXPECT_EQ(g->userFriendData->at(1)->nNameColor, 0x414141);  // the field after the name is untouched
  EXPECT_EQ(calls, (Log{"40 getNetAllFriendListData(2)"}));

  // The next list replaces the friends.
  ASSERT_TRUE(deliver(PayloadWriter(50001).raw(bytesOf(friendRecord(3, {'c'})))));
  ASSERT_EQ(g->userFriendData->count(), 1);
  EXPECT_EQ(g->userFriendData->at(0)->nUserID, 3);
}

TEST_F(FriendCommandsTest, RequestListConvertsTheNameAtByte17) {
  FriendApplyInfo request;
  request.nUserID = 55;
  std::memcpy(request.szName, fullGbkName().data(), sizeof request.szName);
  request.nNameColor = 7;
  show(FriendAddLayerReplies::kPanelId);
  ASSERT_TRUE(deliver(PayloadWriter(50003).raw(bytesOf(request))));
  ASSERT_NE(g->applyFriendData, nullptr);
  ASSERT_EQ(g->applyFriendData->count(), 1);
  EXPECT_EQ(std::string(g->applyFriendData->at(0)->szName), fullNameAsUtf8());
  EXPECT_EQ(g->applyFriendData->at(0)->nNameColor, 7);
  EXPECT_EQ(calls, (Log{"41 getNetAllAddFriendListData(1)"}));
}

TEST_F(FriendCommandsTest, ResultsGoToTheirPanelOrPopup) {
  struct Case {
    int panel;  // showing; -1 the friend detail popup over panel 40
    Bytes reply;
    const char* call;
  } cases[] = {
      {42, PayloadWriter(50005).u8(13), "42 setNetResult(13)"},
      {41, PayloadWriter(50007).u8(1), "41 setNetApplyResult(1,1)"},
      {41, PayloadWriter(50009).u8(0), "41 setNetApplyResult(0,2)"},
      {-1, PayloadWriter(50011).u8(1), "friend setNetFriendDetailResult(1,3,10)"},
      {-1, PayloadWriter(50013).u8(0), "friend setNetFriendDetailResult(0,2,10)"},
      // The first byte is not used: the second is the result, the third the count.
      {-1, PayloadWriter(50015).u8(99).u8(13).u8(3), "friend setNetFriendDetailResult(13,1,3)"},
  };
  openFriendDetail();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    calls.clear();
    show(c.panel < 0 ? FriendLayerReplies::kPanelId : c.panel);
    ASSERT_TRUE(deliver(c.reply));
    EXPECT_EQ(calls, (Log{c.call}));
  }
}

TEST_F(FriendCommandsTest, NothingIsToldWhenTheAskingScreenIsGone) {
  show(3);
  for (int command : {50005, 50007, 50009, 50011, 50013}) ASSERT_TRUE(deliver(PayloadWriter(command).u8(1)));
  ASSERT_TRUE(deliver(PayloadWriter(50015).u8(0).u8(1).u8(2)));
  EXPECT_TRUE(calls.empty());
  // A cut-short stamina reply is refused before it is read.
  openFriendDetail();
  EXPECT_FALSE(deliver(PayloadWriter(50015).u8(0).u8(1)));
  EXPECT_TRUE(calls.empty());
}

}  // namespace
