#pragma once
// The friend screens' rules as plain functions: the friend-list order, the
// row and popup texts, which popup buttons are live, the reply texts of the
// requests, the popup and the invitation, the id typed on the invitation
// panel, stepping through the friends, and the friendship points a helper
// earns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct UserFriendInfoEx;

namespace friendrules {

// The stamina gift byte: nothing to collect, already collected; any other
// value waits to be collected.
constexpr uint8_t kGiftNone = 0;
constexpr uint8_t kGiftCollected = 255;
// What the client writes into the stamina-given byte after a gift.
constexpr uint8_t kGivenMark = 3;
constexpr int kRankBeyondList = -1;

// Online friends first, then the larger gift byte (255 counts as 0):
// key = online * 300 + gift. True when a goes before b.
int friendSortKey(const UserFriendInfoEx& f);
bool operatorCompar(const UserFriendInfoEx& a, const UserFriendInfoEx& b);

bool giftWaiting(uint8_t gift);

// "排行榜:%d", or "排行榜:>8000" for rank -1 (the list rows).
std::string rowRankText(int rank);
// "排行榜:%d位", or "排行榜:>8000位" (the popup).
std::string popupRankText(int rank);

// The popup's live buttons: collect only while a gift waits, give only
// before today's gift, neither for a friend offline; mail always.
struct DetailButtons {
  bool collect = false;
  bool give = false;
  bool mail = true;
  bool operator==(const DetailButtons& o) const {
    return collect == o.collect && give == o.give && mail == o.mail;
  }
};
DetailButtons detailButtons(uint8_t gift, uint8_t given, bool online);

// The popup's reply texts: kind 1 collect, 2 give, 3 delete. Empty for a
// combination not listed (an empty toast shows).
std::string detailReplyText(int result, int kind, int count);
// Panel 41's reply texts: kind 1 accept, 2 refuse (empty: an empty toast).
std::string applyReplyText(int result, int kind);
// Panel 42's reply texts; nullopt: nothing is shown.
std::optional<std::string> inviteReplyText(int result);

// The typed id: at least one character, all '0' to '9', and no more than
// 2,147,483,647 (leading zeros count for nothing). nullopt otherwise.
std::optional<int32_t> parseFriendId(std::string_view text);

// The index after stepping by `step` (+1 next, -1 previous) through
// `count` friends, wrapping at both ends; nullopt with no friends.
std::optional<int> steppedIndex(int index, int step, int count);

// The friendship points the helper of a won fight earns: 5 for a stranger,
// 10 for a friend who has not helped today, 0 for one who has.
int helperPoints(bool isFriend, uint8_t helpsToday);

}  // namespace friendrules
