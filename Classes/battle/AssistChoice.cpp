/*
 * Turns friend records and the server's helper offers into one common row type and puts them in
 * display order. The function candidates drives the rest: it takes the eligible friends, appends
 * the strangers drawn through pickStrangers, and sorts the joined list with compare. Nothing is
 * kept between calls except the state of the random source the caller passes in.
 */
#include "battle/AssistChoice.h"

#include <algorithm>
#include <cstring>

#include "core/AssistCardData.h"
#include "core/UserFriendData.h"
#include "trestle/base/Log.h"
#include "trestle/base/Random.h"

namespace assistchoice {

namespace {

// The random source gives values in [0, 2^31).
constexpr double kRandomRange = 2147483648.0;

// Copies at most kNameBytes - 1 bytes and stops at a terminator, so a source field without one is
// not read past its size. The row's last name byte stays as the row was constructed.
void copyName(AssistFriendData& row, const char* name, std::size_t bytes) {
  const std::size_t n = std::min(bytes, AssistFriendData::kNameBytes - 1);
  std::memcpy(row.szName, name, strnlen(name, n));
}

}  // namespace

AssistFriendData fromFriend(const UserFriendInfoEx& entry) {
  AssistFriendData row;
  row.nUserID = entry.nUserID.get();
  row.nCardItemID = entry.nCardItemID.get();
  row.nCardID = entry.nCardID.get();
  row.cbLevel = entry.cbCardLevel;
  row.cbUpGrade = entry.cbCardUpGrade;
  row.cbHelpCount = entry.cbAssistTimes;
  row.cbFriend = 1;
  copyName(row, entry.szName, sizeof entry.szName);
  row.setNameColor(entry.nNameColor.get());
  return row;
}

AssistFriendData fromStranger(const AssistCardInfo& entry) {
  AssistFriendData row;
  row.nUserID = entry.nUserID.get();
  row.nCardItemID = entry.card.nItemID.get();
  row.nCardID = entry.card.nCardID.get();
  row.cbLevel = entry.card.cbLevel;
  row.cbUpGrade = entry.card.cbExtraUpgrade;
  row.cbHelpCount = 0;
  row.cbFriend = 0;
  copyName(row, entry.szName, sizeof entry.szName);
  return row;
}

std::vector<AssistFriendData> friendCandidates(const UserFriendData* friends) {
  std::vector<AssistFriendData> out;
  if (!friends) return out;
  trestle::log("friendData->userFriendInfo.size()=%d", friends->count());
  for (const auto& entry : friends->friends())
    if (entry->cbAssistTimes < kMaxHelps) out.push_back(fromFriend(*entry));
  return out;
}

std::vector<int> pickStrangers(int count, trestle::Random& random) {
  std::vector<int> picks;
  if (count <= 0) return picks;
  // The cap at count is what lets the loop end: with a count of 2 it stops after two distinct
  // indices, where a fixed goal of 3 would spin forever.
  const int wanted = std::min(kStrangerPicks, count);
  while (static_cast<int>(picks.size()) < wanted) {
    // With count 7, a draw of 2^30 gives r = 0.5 and index 3.
    const double r = static_cast<double>(random.next()) / kRandomRange;
    // r below 1 keeps the index below count; a source out of its range is
    // held inside it all the same.
    const int index = std::clamp(static_cast<int>(r * count), 0, count - 1);
    if (std::find(picks.begin(), picks.end(), index) != picks.end()) continue;
    trestle::log("random[%d]=%d", static_cast<int>(picks.size()), index);
    picks.push_back(index);
  }
  return picks;
}

std::vector<AssistFriendData> strangerCandidates(const AssistCardData* strangers, trestle::Random& random) {
  std::vector<AssistFriendData> out;
  if (!strangers) return out;
  for (int index : pickStrangers(strangers->count(), random))
    if (const AssistCardInfo* entry = strangers->at(index)) out.push_back(fromStranger(*entry));
  return out;
}

bool compare(const AssistFriendData& a, const AssistFriendData& b) {
  if (a.cbFriend != b.cbFriend) return a.cbFriend > b.cbFriend;
  return a.cbHelpCount < b.cbHelpCount;
}

std::vector<AssistFriendData> candidates(const UserFriendData* friends, const AssistCardData* strangers,
                                         trestle::Random& random) {
  std::vector<AssistFriendData> out = friendCandidates(friends);
  for (const AssistFriendData& row : strangerCandidates(strangers, random)) out.push_back(row);
  // std::sort promises no order among equals, so rows with the same friend flag and help count may
  // change places.
  std::sort(out.begin(), out.end(), compare);
  return out;
}

}  // namespace assistchoice
