#pragma once
// The cards and weapons stored out of the bag (replies 17005 and 17011 replace the lists).
// The player state embeds one; the card and weapon holders fall back to it in their lookups.
#include "core/OwnedList.h"
#include "core/UserCard_V5.h"
#include "core/tagNetUserWeapon.h"

class WareHouse {
 public:
  UserCard_V5* addUserCard(const UserCard_V5& card) { return cards_.add(card); }
  // A card of the stored card list (17005): one record per item id, the later one kept
  // (logged; core/ListedCard.h).
  UserCard_V5* addListedCard(const UserCard_V5& card);
  tagNetUserWeapon* addNetUserWeapon(const tagNetUserWeapon& weapon) { return weapons_.add(weapon); }
  void clearUserCard() { cards_.clear(); }
  void clearNetUserWeapon() { weapons_.clear(); }

  // First stored card with that item id, or null.
  UserCard_V5* getUserCardByItemID(int cardItemId) const;
  // First stored card whose carried weapon has that item id, or null.
  UserCard_V5* getUserCardByWeaponID(int weaponItemId) const;
  // First stored weapon with that weapon item id, or null.
  tagNetUserWeapon* getNetUserWeaponByWeaponID(int weaponItemId) const;

  const OwnedList<UserCard_V5>::Items& userCards() const { return cards_.items(); }
  const OwnedList<tagNetUserWeapon>::Items& netUserWeapons() const { return weapons_.items(); }
  int cardCount() const { return cards_.count(); }
  int weaponCount() const { return weapons_.count(); }

 private:
  OwnedList<UserCard_V5> cards_;
  OwnedList<tagNetUserWeapon> weapons_;
};
