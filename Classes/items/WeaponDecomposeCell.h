#pragma once
// One weapon row of the decompose list: name, level, the universal
// fragments the weapon yields and its icon. A weapon without a weapon-table
// row draws the row background alone.
#include "core/tagNetUserWeapon.h"
#include "trestle/nodes/Sprite.h"

class WeaponDecomposeCell : public trestle::Sprite {
 public:
  static constexpr const char* kRowImage = "ui/listBG.png";
  static constexpr const char* kNamePlate = "ui/nameBG.png";

  // The weapon is copied.
  void setData(const tagNetUserWeapon& weapon) { m_weapon = weapon; }
  void create();

  int value() const { return m_value; }

 private:
  tagNetUserWeapon m_weapon;
  int m_value = 0;
};
