#pragma once
// The rules of the helper choice before a campaign fight, apart from the
// screen: which friends are offered, which strangers of the server's helper
// list are drawn, and the order the rows are shown in.
//
// Friends are offered while they have helped fewer than twice today; of the
// strangers, min(3, n) distinct entries are drawn, each index as
// floor(r x n) with r uniform in [0, 1), drawn again while it repeats an
// earlier pick. Friends come first, and within friends or strangers the
// lower help count first.
#include <vector>

#include "control/AssistFriendData.h"

class AssistCardData;
class UserFriendData;
struct AssistCardInfo;
struct UserFriendInfoEx;

namespace trestle {
class Random;
}

namespace assistchoice {

constexpr int kMaxHelps = 2;      // a friend who helped this often today is not offered
constexpr int kStrangerPicks = 3;

// A candidate row from a friend's entry (is-friend 1) or a stranger's
// offer (is-friend 0, help count 0).
AssistFriendData fromFriend(const UserFriendInfoEx& entry);
AssistFriendData fromStranger(const AssistCardInfo& entry);

// The friends below kMaxHelps, in list order; none without a holder.
std::vector<AssistFriendData> friendCandidates(const UserFriendData* friends);
// min(kStrangerPicks, count) distinct indices below `count`, in pick order.
std::vector<int> pickStrangers(int count, trestle::Random& random);
// The drawn strangers, in pick order; none without a holder.
std::vector<AssistFriendData> strangerCandidates(const AssistCardData* strangers, trestle::Random& random);

// The order of the rows: a friend before a stranger, then the lower help
// count first (a strict weak ordering).
bool compare(const AssistFriendData& a, const AssistFriendData& b);
// Friends then strangers, sorted by compare.
std::vector<AssistFriendData> candidates(const UserFriendData* friends, const AssistCardData* strangers,
                                         trestle::Random& random);

}  // namespace assistchoice
