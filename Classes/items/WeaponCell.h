#pragma once
// The plain row of the weapon bag: one weapon on "ui/listBG.png" with its
// icon, name, stars, level, power, effect and the card carrying it.
#include "core/tagNetUserWeapon.h"
#include "trestle/nodes/Sprite.h"

class WeaponCell : public trestle::Sprite {
 public:
  static constexpr const char* kRowImage = "ui/listBG.png";

  // An autoreleased row showing kRowImage (an empty sprite of that size
  // when the image is missing); null never.
  static WeaponCell* create();

  // Keeps a copy of the weapon (the holder's records do not outlive a
  // push) and builds the row; a weapon without a table row shows nothing.
  void setData(const tagNetUserWeapon& weapon);
  const tagNetUserWeapon& weapon() const { return m_weapon; }

 private:
  tagNetUserWeapon m_weapon;
};
