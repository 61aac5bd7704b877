/*
 * Both constructors hand the check-box work to BtnWithSel, and setUserCard keeps the weapon before
 * building the row from that kept copy.
 */
#include "control/WeaponUI.h"

#include "control/WeaponRowContent.h"

WeaponUI::WeaponUI(bool selected) : WeaponUI(kTickImage, kRowImage, nullptr, selected) {}

WeaponUI::WeaponUI(const char* markImage, const char* rowImage, BtnSelfFn callback, bool selected)
    : BtnWithSel(markImage, rowImage, callback, selected, trestle::Point(1, 1)) {}

void WeaponUI::setUserCard(const tagNetUserWeapon& weapon) {
  m_weapon = weapon;
  weaponrow::build(this, m_weapon, weaponrow::Style::Selectable);
}
