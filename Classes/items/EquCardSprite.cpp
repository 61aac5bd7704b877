/*
 * Extends a card row with the weapon its card carries, drawn at the right end. The row must have
 * its card first, as createEquCard reads m_hasCard and m_card.
 */
#include "items/EquCardSprite.h"

#include "control/RowParts.h"
#include "control/WeaponSprite.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/OwnWeaponData.h"

using trestle::Size;

namespace {

const trestle::Color3 kGreen(0, 255, 0);

}  // namespace

EquCardSprite* EquCardSprite::create() {
  auto* row = new EquCardSprite();
  row->initRow();
  // The caller gets an autoreleased row and must not release it, unlike a row made with new.
  row->autorelease();
  return row;
}

void EquCardSprite::createEquCard() {
  const Size s = contentSize();
  const LMWeapon* carried = nullptr;
  if (m_hasCard && m_card.nEquipWeaponID != -1) {
    // Two lookups: the item id finds the owned weapon, whose nWeaponID finds the base row. A miss
    // at either counts as no weapon.
    const OwnWeaponData* weapons = GlobalUserData::getInstance()->ownWeaponData;
    const tagNetUserWeapon* weapon = weapons ? weapons->getUserWeaponById(m_card.nEquipWeaponID) : nullptr;
    carried = weapon ? LMMemData::GetInstance()->findLMWeaponById(weapon->nWeaponID) : nullptr;
  }
  m_weaponIcon = new WeaponSprite();
  m_weaponIcon->createWeapon(carried ? carried->getWeaponId() : -1);
  m_weaponIcon->setScale(kIconScale);
  m_weaponIcon->setPosition(0.85f * s.width, 0.45f * s.height);
  addChild(m_weaponIcon);
  m_weaponIcon->release();
  if (!carried) return;
  trestle::TextLabel* name = rowparts::label(carried->getName(), kNameSize);
  name->setColor(kGreen);
  name->setPosition(0.85f * s.width, name->contentSize().height / 2 + 10);
  addChild(name);
}
