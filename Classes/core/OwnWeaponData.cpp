/*
 * Keeps the player's weapons in an owned list and answers an id lookup from it before asking the
 * warehouse, which may be null.
 */
#include "core/OwnWeaponData.h"

#include "core/WareHouse.h"
#include "trestle/base/Log.h"

OwnWeaponData::OwnWeaponData(const WareHouse* wareHouse) : wareHouse_(wareHouse) {}

tagNetUserWeapon* OwnWeaponData::getUserWeaponById(int weaponItemId) const {
  tagNetUserWeapon* own =
      weapons_.findFirst([&](const tagNetUserWeapon& w) { return w.nWeaponItemID == weaponItemId; });
  if (own) return own;
  return wareHouse_ ? wareHouse_->getNetUserWeaponByWeaponID(weaponItemId) : nullptr;
}

tagNetUserWeapon* OwnWeaponData::addUserWeapon(const tagNetUserWeapon& weapon) {
  return weapons_.add(weapon);
}

void OwnWeaponData::clear() {
  weapons_.clear();
}

void OwnWeaponData::clearByID(int weaponItemId) {
  trestle::log("clearByID(%d)", weaponItemId);
  // Pointers to the erased record dangle afterwards; those to other weapons stay valid, since each
  // has its own allocation.
  weapons_.eraseFirst([&](const tagNetUserWeapon& w) { return w.nWeaponItemID == weaponItemId; });
}
