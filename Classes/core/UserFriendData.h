#pragma once
// The player's friends (reply 50001 replaces them). The helper lookups match the item id of
// the friend's captain card, the card a friend lends for a battle, not the user id.
#include "core/FriendRecords.h"
#include <algorithm>

#include "core/OwnedList.h"

class UserFriendData {
 public:
  UserFriendInfoEx* addUserFriend(const UserFriendInfoEx& record) { return friends_.add(record); }
  void clear() { friends_.clear(); }

  // The friend with that user id, or null.
  UserFriendInfoEx* getFriendInfoById(int userId) const;
  // By captain card item id: its base card id (-1 when none), level and upgrade (0 when none).
  int getCardIDByCardIteamID(int cardItemId) const;
  int getUserFriendLevelById(int cardItemId) const;
  int getUserFriendUpGradeById(int cardItemId) const;

  const OwnedList<UserFriendInfoEx>::Items& friends() const { return friends_.items(); }
  UserFriendInfoEx* at(int index) const { return friends_.at(index); }
  int count() const { return friends_.count(); }
  // Reorders the records (the friend list's order); they stay owned here,
  // so pointers handed out stay valid. Equal records keep their order.
  template <typename Before>
  void sortFriends(Before before) {
    auto& items = friends_.mutableItems();
    std::stable_sort(items.begin(), items.end(),
                     [&before](const auto& a, const auto& b) { return before(*a, *b); });
  }

 private:
  UserFriendInfoEx* byCardItemId(int cardItemId) const;
  OwnedList<UserFriendInfoEx> friends_;
};
