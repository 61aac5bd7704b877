#pragma once
// The player's weapons (push 20009 replaces them, push 20023 appends), in the order the
// server sent them. The holder owns its records; lookups fall back to the warehouse.
#include "core/OwnedList.h"
#include "core/tagNetUserWeapon.h"

class WareHouse;

class OwnWeaponData {
 public:
  // The warehouse the lookup falls back to (the player state's embedded one); null for none.
  explicit OwnWeaponData(const WareHouse* wareHouse);

  // The first own weapon with that weapon item id, else the first stored one, else null.
  tagNetUserWeapon* getUserWeaponById(int weaponItemId) const;

  tagNetUserWeapon* addUserWeapon(const tagNetUserWeapon& weapon);
  void clear();
  // Frees and removes the first own weapon with that item id; nothing when absent.
  void clearByID(int weaponItemId);

  const OwnedList<tagNetUserWeapon>::Items& ownWeapon() const { return weapons_.items(); }
  tagNetUserWeapon* at(int index) const { return weapons_.at(index); }
  int count() const { return weapons_.count(); }

 private:
  const WareHouse* wareHouse_;
  OwnedList<tagNetUserWeapon> weapons_;
};
