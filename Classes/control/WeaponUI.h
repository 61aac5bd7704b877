#pragma once
// The selectable weapon row of every weapon picker: a check-box button
// (its box in the top-right corner) showing one weapon as the weapon bag's
// rows do. The owning panel toggles it.
#include "control/BtnWithSel.h"
#include "core/tagNetUserWeapon.h"

class WeaponUI : public BtnWithSel {
 public:
  static constexpr const char* kTickImage = "ui/Comm/check.png";
  static constexpr const char* kRowImage = "ui/listBG.png";

  // As the pickers make it: kTickImage, kRowImage, no callback.
  explicit WeaponUI(bool selected);
  WeaponUI(const char* markImage, const char* rowImage, BtnSelfFn callback, bool selected);

  // Keeps a copy of the weapon and builds the row; a weapon without a
  // table row shows only the button.
  void setUserCard(const tagNetUserWeapon& weapon);
  int weaponItemId() const { return m_weapon.nWeaponItemID; }

 private:
  tagNetUserWeapon m_weapon;
};
