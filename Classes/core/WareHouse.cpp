/*
 * Linear searches over the stored cards and weapons, returning the first match.
 */
#include "core/WareHouse.h"

#include "core/ListedCard.h"

UserCard_V5* WareHouse::addListedCard(const UserCard_V5& card) {
  // The leading :: is needed because the member of the same name hides the free function.
  return ::addListedCard(cards_, card, "stored card list");
}

UserCard_V5* WareHouse::getUserCardByItemID(int cardItemId) const {
  return cards_.findFirst([&](const UserCard_V5& c) { return c.nItemID == cardItemId; });
}

// Passing -1 finds the first card that carries no weapon.
UserCard_V5* WareHouse::getUserCardByWeaponID(int weaponItemId) const {
  return cards_.findFirst([&](const UserCard_V5& c) { return c.nEquipWeaponID == weaponItemId; });
}

tagNetUserWeapon* WareHouse::getNetUserWeaponByWeaponID(int weaponItemId) const {
  return weapons_.findFirst([&](const tagNetUserWeapon& w) { return w.nWeaponItemID == weaponItemId; });
}
