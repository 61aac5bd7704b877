/*
 * Builds one decompose row in a single pass. setData() must run before create(), which reads the
 * stored weapon, looks up its table row and adds the texts and the icon as children. The count
 * from chiprules::weaponValue is kept, so value() matches the number on the label.
 */
#include "items/WeaponDecomposeCell.h"

#include <string>

#include "control/RowParts.h"
#include "control/WeaponSprite.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/LabelHelpers.h"
#include "items/ChipRules.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/TextLabel.h"

namespace {

constexpr float kTextSize = 22;

void addLeft(trestle::Node* row, const std::string& text, float x, float y) {
  trestle::TextLabel* label = rowparts::label(text, kTextSize);
  setLabelAliment(label);
  label->setPosition(x, y);
  row->addChild(label);
}

}  // namespace

void WeaponDecomposeCell::create() {
  // Reset first, so value() is 0 when the table row is missing.
  m_value = 0;
  if (!initWithFile(kRowImage)) trestle::log("WeaponDecomposeCell: no row image %s", kRowImage);
  const LMWeapon* row = LMMemData::GetInstance()->findLMWeaponById(m_weapon.nWeaponID.get());
  if (!row) {
    trestle::log("WeaponDecomposeCell: weapon %d is not in the weapon table", m_weapon.nWeaponID.get());
    return;
  }
  const trestle::Size s = contentSize();
  // The name is a child of the plate, placed in the plate's coordinates; without the plate image
  // the row has no name.
  if (trestle::Sprite* plate = trestle::Sprite::create(kNamePlate)) {
    plate->setPosition(s.width / 3, 0.75f * s.height);
    addChild(plate);
    trestle::TextLabel* name = rowparts::label(row->getName(), kTextSize);
    name->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(name);
  }
  addLeft(this, "等级:" + std::to_string(row->getLv()), s.width * 6.5f / 24, 0.5f * s.height);
  m_value = chiprules::weaponValue(m_weapon.nWeaponID.get());
  trestle::log("count=%d. baseWeapon->getStarLv=%d", m_value, row->getStarLv());
  addLeft(this, "可获得万能碎片" + std::to_string(m_value), s.width * 6.5f / 24, 0.32f * s.height);

  auto* icon = new WeaponSprite();
  icon->createWeapon(row->getWeaponId());
  icon->setPosition(icon->contentSize().width / 2 + 4, s.height / 2);
  addChild(icon);
  // Drops the reference from new; the row now holds the icon.
  icon->release();
}
