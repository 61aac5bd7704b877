/*
 * Computes the friend screens' decisions and wording from the arguments alone: it keeps no state
 * and touches neither screen nor network. The sort key and the live popup buttons both read the
 * gift byte, and in both a collected gift counts the same as none. The text builders write into a
 * fixed buffer through snprintf and return a copy.
 */
#include "social/FriendRules.h"

#include <cstdio>
#include <limits>

#include "core/FriendRecords.h"
#include "net/protocol/HandlerHelpers.h"

namespace friendrules {

namespace {

// Larger than any gift byte, so being online outweighs every gift: online with no gift scores 300,
// offline with a gift of 254 scores 254.
constexpr int kOnlineWeight = 300;
constexpr const char* kRankCaption = "排行榜";
constexpr const char* kBeyondList = ">8000";
constexpr const char* kPlace = "位";

}  // namespace

int friendSortKey(const UserFriendInfoEx& f) {
  // Without this step a collected gift, 255, would rank above smaller gifts still waiting. An
  // online friend who has collected scores 300, one with a gift of 2 scores 302.
  const int gift = f.cbTiredGift == kGiftCollected ? 0 : f.cbTiredGift;
  return f.cbOnline * kOnlineWeight + gift;
}

bool operatorCompar(const UserFriendInfoEx& a, const UserFriendInfoEx& b) {
  // The comparison must stay strict: sorting needs false for equal keys, and >= would break that
  // ordering rule.
  return friendSortKey(a) > friendSortKey(b);
}

bool giftWaiting(uint8_t gift) {
  return gift != kGiftNone && gift != kGiftCollected;
}

std::string rowRankText(int rank) {
  char text[64];
  if (rank == kRankBeyondList)
    std::snprintf(text, sizeof text, "%s:%s", kRankCaption, kBeyondList);
  else
    std::snprintf(text, sizeof text, "%s:%d", kRankCaption, rank);
  return text;
}

std::string popupRankText(int rank) {
  char text[64];
  if (rank == kRankBeyondList)
    std::snprintf(text, sizeof text, "%s:>8000%s", kRankCaption, kPlace);
  else
    std::snprintf(text, sizeof text, "%s:%d%s", kRankCaption, rank, kPlace);
  return text;
}

DetailButtons detailButtons(uint8_t gift, uint8_t given, bool online) {
  DetailButtons b;
  // An online friend with gift 2 and given 0 gets both buttons; once given is 3 only collect stays
  // live. Mail keeps its default of true.
  b.collect = online && giftWaiting(gift);
  b.give = online && given == 0;
  return b;
}

std::string detailReplyText(int result, int kind, int count) {
  switch (kind) {
    case 1:
      switch (result) {
        case 1:
          return "领取体力成功";
        case 0:
          return "领取体力失败";
        case 11:
          return "已过期,无法接受";
        case 12:
          return "已接受赠送体力了";
        // The only reply that uses count; the array is copied into the returned string before it
        // goes out of scope.
        case 13: {
          char text[64];
          std::snprintf(text, sizeof text, "今天已经领取%d次", count);
          return text;
        }
        default:
          return "";
      }
    case 2:
      if (result == 1) return "赠送2点免费体力成功";
      if (result == 0) return "赠送体力失败";
      return "";
    case 3:
      if (result == 1) return "删除好友成功";
      if (result == 0) return "删除好友失败";
      return "";
    default:
      return "";
  }
}

std::string applyReplyText(int result, int kind) {
  if (kind == 1) {
    switch (result) {
      case 1:
        return "添加好友成功";
      case 0:
        return "添加好友不存在";
      case 11:
        return "他已经是你的好友";
      case 12:
        return "您好友已满";
      case 13:
        return "对方好友已满";
      default:
        return reply::kServerErrorText;
    }
  }
  if (kind == 2) {
    if (result == 1) return "拒绝好友成功";
    if (result == 0) return "拒绝好友失败";
  }
  // Reached by an unlisted result of kind 2 as well as by any other kind; kind 1 has already
  // returned a text for every result.
  return "";
}

std::optional<std::string> inviteReplyText(int result) {
  switch (result) {
    case 1:
      return "申请成功";
    case 11:
      return "对方好友已满";
    case 12:
      return "您好友已满";
    case 13:
      return "你已经发出邀请，请耐心等待";
    case 14:
      return "不能邀请自己为好友";
    case 15:
      return "对方用户ID不存在";
    case 16:
      return "他已经是你的好友";
    default:
      return std::nullopt;
  }
}

std::optional<int32_t> parseFriendId(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // "0012" runs through 0, 0, 1, 12. The value before this step is at most 2,147,483,647, so ten
    // times it plus 9 fits easily in 64 bits.
    value = value * 10 + (c - '0');
    // Checked at every digit, so any length of digits stays in range.
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

std::optional<int> steppedIndex(int index, int step, int count) {
  if (count <= 0) return std::nullopt;
  int next = index + step;
  // Passing an end jumps to the opposite end and does not carry the remainder. Of 5 friends, 0
  // stepped by -1 gives 4 and 4 stepped by +1 gives 0; an index left over from a longer list, such
  // as 7, also lands on 0.
  if (next < 0) next = count - 1;
  if (next >= count) next = 0;
  return next;
}

int helperPoints(bool isFriend, uint8_t helpsToday) {
  // The help count does not matter for a stranger, so this is decided first.
  if (!isFriend) return 5;
  return helpsToday > 0 ? 0 : 10;
}

}  // namespace friendrules
