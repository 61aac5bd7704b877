// The friend screens' rules as tables: the list order, the rank texts, the
// popup's live buttons, the reply texts, the typed id and stepping through
// the friends.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/FriendRecords.h"
#include "social/FriendRules.h"

namespace {

using namespace friendrules;

// Sets only the three fields the order depends on; the id is there to recognise the friend
// afterwards.
UserFriendInfoEx friendOf(int id, int online, int gift) {
  UserFriendInfoEx f;
  f.nUserID = id;
  f.cbOnline = static_cast<uint8_t>(online);
  f.cbTiredGift = static_cast<uint8_t>(gift);
  return f;
}

TEST(FriendRulesTest, OnlineFriendsComeFirstAndACollectedGiftCountsAsNone) {
  // id: online, gift
  std::vector<UserFriendInfoEx> list = {friendOf(1, 1, 255), friendOf(2, 0, 200), friendOf(3, 1, 1),
                                        friendOf(4, 0, 0),   friendOf(5, 1, 0),   friendOf(6, 1, 254)};
  // The stable sort keeps ties in the order given, which makes the result exact: 1 stays ahead of
  // 5.
  std::stable_sort(list.begin(), list.end(), operatorCompar);
  std::vector<int> ids;
  for (const auto& f : list) ids.push_back(f.nUserID.get());
  // 254 and 1 wait; 255 and 0 tie at key 300; the offline friend with a gift after every online one.
  EXPECT_EQ(ids, (std::vector<int>{6, 3, 1, 5, 2, 4}));
  // An online friend starts at 300, above 254, the largest value an uncollected gift can give an
  // offline one. That gap is what keeps every online friend in front.
  EXPECT_EQ(friendSortKey(friendOf(0, 1, 255)), 300);
  EXPECT_EQ(friendSortKey(friendOf(0, 0, 254)), 254);
}

TEST(FriendRulesTest, RankTexts) {
  // -1 stands for a rank outside the table and must not be printed as a number. The row and popup
  // texts differ only in the popup's closing "位".
  EXPECT_EQ(rowRankText(-1), "排行榜:>8000");
  EXPECT_EQ(rowRankText(37), "排行榜:37");
  EXPECT_EQ(popupRankText(-1), "排行榜:>8000位");
  EXPECT_EQ(popupRankText(5), "排行榜:5位");
}

TEST(FriendRulesTest, PopupButtonsFollowGiftGivenAndOnline) {
  struct Case {
    int gift, given;
    bool online;
    // The three flags stand for collect, give and mail, in that order. The cases touch both ends
    // of the waiting range, 1 and 254, and the values just outside it, 0 and 255. Mail is live in
    // each case, also for an offline friend.
    DetailButtons live;
  } cases[] = {
      {0, 0, true, {false, true, true}},   {255, 0, true, {false, true, true}},
      {1, 0, true, {true, true, true}},    {254, 3, true, {true, false, true}},
      {7, 1, false, {false, false, true}}, {0, 0, false, {false, false, true}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(detailButtons(static_cast<uint8_t>(c.gift), static_cast<uint8_t>(c.given), c.online), c.live)
        << "gift " << c.gift << " given " << c.given << " online " << c.online;
}

TEST(FriendRulesTest, ReplyTexts) {
  struct Detail {
    // Kind 1 is collecting, 2 giving and 3 deleting. The count is passed in each case but shows
    // only in the text for result 13, where 5 gives "领取5次".
    int result, kind, count;
    const char* text;
  } details[] = {
      {1, 1, 10, "领取体力成功"},
      {0, 1, 10, "领取体力失败"},
      {11, 1, 10, "已过期,无法接受"},
      {12, 1, 10, "已接受赠送体力了"},
      {13, 1, 5, "今天已经领取5次"},
      {1, 2, 10, "赠送2点免费体力成功"},
      {0, 2, 10, "赠送体力失败"},
      {1, 3, 10, "删除好友成功"},
      {0, 3, 10, "删除好友失败"},
      // Not listed: an empty toast.
      {14, 1, 10, ""},
      {11, 2, 10, ""},
      {12, 3, 10, ""},
      {1, 4, 10, ""},
  };
  for (const Detail& d : details)
    EXPECT_EQ(detailReplyText(d.result, d.kind, d.count), d.text) << d.result << "/" << d.kind;

  struct Apply {
    // Kind 1 is accepting a request and 2 refusing it. The fallbacks differ: an unlisted result
    // such as 5 reads as a server error when accepting, while 11 gives an empty text when
    // refusing.
    int result, kind;
    const char* text;
  } applies[] = {
      {1, 1, "添加好友成功"}, {0, 1, "添加好友不存在"}, {11, 1, "他已经是你的好友"},
      {12, 1, "您好友已满"},  {13, 1, "对方好友已满"},  {5, 1, "服务器运行出错"},
      {1, 2, "拒绝好友成功"}, {0, 2, "拒绝好友失败"},   {11, 2, ""},
  };
  for (const Apply& a : applies)
    EXPECT_EQ(applyReplyText(a.result, a.kind), a.text) << a.result << "/" << a.kind;

  struct Invite {
    int result;
    // No value means that no toast is shown at all, which is not the same as the empty text of the
    // other two tables. Result 0 and the unlisted 17 both end there.
    std::optional<std::string> text;
  } invites[] = {
      {1, "申请成功"},
      {11, "对方好友已满"},
      {12, "您好友已满"},
      {13, "你已经发出邀请，请耐心等待"},
      {14, "不能邀请自己为好友"},
      {15, "对方用户ID不存在"},
      {16, "他已经是你的好友"},
      {0, std::nullopt},
      {17, std::nullopt},
  };
  for (const Invite& i : invites) EXPECT_EQ(inviteReplyText(i.result), i.text) << i.result;
}

TEST(FriendRulesTest, TheTypedIdIsDigitsThatFitAnId) {
  struct Case {
    const char* text;
    // A sign or a leading space is refused like a letter. The twenty nines do not fit 64 bits
    // either, so the bound has to be kept while the digits are read, not checked on an overflowed
    // result. "0" is a valid number, and the empty text is not taken for it.
    std::optional<int32_t> id;
  } cases[] = {
      {"", std::nullopt},
      {"12a", std::nullopt},
      {"-5", std::nullopt},
      {" 12", std::nullopt},
      {"00123", 123},
      {"00000000123", 123},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"3000000000", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"0", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(parseFriendId(c.text), c.id) << '"' << c.text << '"';
}

TEST(FriendRulesTest, SteppingWrapsAndDoesNothingWithoutFriends) {
  // The arguments are the index, the step and the count. 0 - 1 wraps to 2 and 2 + 1 wraps to 0 in
  // a list of three; with a single friend the step ends where it began.
  EXPECT_EQ(steppedIndex(0, -1, 3), 2);
  EXPECT_EQ(steppedIndex(2, +1, 3), 0);
  EXPECT_EQ(steppedIndex(1, +1, 3), 2);
  EXPECT_EQ(steppedIndex(5, +1, 3), 0) << "an index past a shorter list starts again";
  EXPECT_EQ(steppedIndex(0, +1, 1), 0);
  // A count of zero is answered with no index before any wrapping, since a remainder by zero has
  // no value.
  EXPECT_EQ(steppedIndex(0, -1, 0), std::nullopt);
  EXPECT_EQ(steppedIndex(-1, +1, 0), std::nullopt);
}

TEST(FriendRulesTest, HelperPoints) {
  // The second argument counts only in combination with the first: with true, 0 gives the double
  // value 10 and 1 gives nothing, while false with 0 gives 5.
  EXPECT_EQ(helperPoints(false, 0), 5);
  EXPECT_EQ(helperPoints(true, 0), 10);
  EXPECT_EQ(helperPoints(true, 1), 0);
}

}  // namespace
