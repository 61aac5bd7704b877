/*
 * Finds friends by user id or by captain card item id, the three card getters sharing byCardItemId
 * and turning a miss into a default value.
 */
#include "core/UserFriendData.h"

UserFriendInfoEx* UserFriendData::getFriendInfoById(int userId) const {
  return friends_.findFirst([&](const UserFriendInfoEx& f) { return f.nUserID == userId; });
}

UserFriendInfoEx* UserFriendData::byCardItemId(int cardItemId) const {
  return friends_.findFirst([&](const UserFriendInfoEx& f) { return f.nCardItemID == cardItemId; });
}

int UserFriendData::getCardIDByCardIteamID(int cardItemId) const {
  const UserFriendInfoEx* f = byCardItemId(cardItemId);
  return f ? f->nCardID.get() : -1;
}

// A 0 means that no friend matched or that the record itself holds 0.
int UserFriendData::getUserFriendLevelById(int cardItemId) const {
  const UserFriendInfoEx* f = byCardItemId(cardItemId);
  return f ? f->cbCardLevel : 0;
}

int UserFriendData::getUserFriendUpGradeById(int cardItemId) const {
  const UserFriendInfoEx* f = byCardItemId(cardItemId);
  return f ? f->cbCardUpGrade : 0;
}
