/*
 * Makes the bag's weapon row, falling back to a plain init() when the image fails, and leaves its
 * content to weaponrow::build.
 */
#include "items/WeaponCell.h"

#include "control/WeaponRowContent.h"
#include "trestle/base/Log.h"

WeaponCell* WeaponCell::create() {
  auto* cell = new WeaponCell();
  if (!cell->initWithFile(kRowImage)) {
    trestle::log("WeaponCell: no row image %s", kRowImage);
    cell->init();
  }
  cell->autorelease();
  return cell;
}

void WeaponCell::setData(const tagNetUserWeapon& weapon) {
  m_weapon = weapon;
  weaponrow::build(this, m_weapon, weaponrow::Style::Plain);
}
