/*
 * Forwards every call to one OwnedList; adding neither clears the list nor looks for duplicates
 * here, so a replacing reply needs clear() before its first addApplyFriend().
 */
#pragma once
// Friend requests received (reply 50003 replaces them).
#include "core/FriendRecords.h"
#include "core/OwnedList.h"

class ApplyFriendData {
 public:
  FriendApplyInfo* addApplyFriend(const FriendApplyInfo& record) { return requests_.add(record); }
  void clear() { requests_.clear(); }

  const OwnedList<FriendApplyInfo>::Items& requests() const { return requests_.items(); }
  FriendApplyInfo* at(int index) const { return requests_.at(index); }
  int count() const { return requests_.count(); }

 private:
  OwnedList<FriendApplyInfo> requests_;
};
