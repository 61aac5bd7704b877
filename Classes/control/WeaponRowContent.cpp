/*
 * Lays out one owned weapon as child nodes placed by fractions of the row's size. build finds the
 * weapon's table row, adds icon, name, stars, level and power from it, then asks carrierName for
 * the card and places that by style. A missing table row ends the build before anything is added,
 * while a missing effect or carrier just leaves its text out.
 */
#include "control/WeaponRowContent.h"

#include "control/RowParts.h"
#include "control/WeaponSprite.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/OwnCardData.h"
#include "core/tagNetUserWeapon.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"

using trestle::Point;
using trestle::Size;

namespace weaponrow {

namespace {

constexpr float kNameSize = 30;
constexpr float kTextSize = 22;

void addLeft(trestle::Node* parent, const std::string& text, float size, Point at) {
  trestle::TextLabel* label = rowparts::leftLabel(text, size);
  label->setPosition(at);
  parent->addChild(label);
}

}  // namespace

std::string levelText(int level) {
  return std::string(kLevelCaption) + std::to_string(level) + kLevelUnit;
}

std::string powerText(int power) {
  return std::string(kPowerCaption) + std::to_string(power);
}

// Goes from the owned weapon to the user's card that holds it, then to that card's base row for
// the name. A null at any step gives "", which build takes as not bound.
std::string carrierName(int weaponItemId) {
  const OwnCardData* cards = GlobalUserData::getInstance()->ownCardData;
  const UserCard_V5* carrier = cards ? cards->getUserCardByWeaponID(weaponItemId) : nullptr;
  const LMCard* base = carrier ? LMMemData::GetInstance()->findBaseCardById(carrier->nCardID) : nullptr;
  return base ? base->name : std::string();
}

// Each star is set one full star width beyond x: from left 100 with stars 30 wide they land at
// 130, 160, 190 and so on. A star whose image fails takes no room, so the next one closes the gap.
// A `filled` above the slot count fills all slots, zero or less none.
void addStars(trestle::Node* parent, int filled, float left, float y) {
  float x = left;
  for (int slot = 0; slot < kStarSlots; ++slot) {
    trestle::Sprite* star = trestle::Sprite::create(slot < filled ? kStar : kStarSlot);
    if (!star) continue;
    const float w = star->contentSize().width;
    star->setPosition(x + w, y);
    parent->addChild(star);
    x += w;
  }
}

bool build(trestle::Node* row, const tagNetUserWeapon& weapon, Style style) {
  if (!row) return false;
  LMMemData* tables = LMMemData::GetInstance();
  const LMWeapon* info = tables->findLMWeaponById(weapon.nWeaponID);
  if (!info) {
    trestle::log("weapon row: weapon %d has no row for weapon id %d", weapon.nWeaponItemID.get(),
                 weapon.nWeaponID.get());
    return false;
  }
  const Size s = row->contentSize();
  const float w = s.width, h = s.height;
  // Cut to a whole number: a row 90 high gives 67, not 67.5. The name and the stars share this
  // height.
  const float y1 = static_cast<float>(static_cast<int>(3 * h / 4));

  auto* icon = new WeaponSprite();
  icon->createWeapon(info->getWeaponId());
  icon->setPosition(icon->contentSize().width / 2 + 10, h / 2);
  row->addChild(icon);
  // The row holds its own reference after addChild, so this gives up the one from `new`; without
  // it the icon would outlive the row.
  icon->release();

  addLeft(row, info->getName(), kNameSize, Point(w / 4, y1));
  addStars(row, info->getStarLv(), static_cast<float>(static_cast<int>(7 * w / 12)), y1);
  // In a row 120 high the level sits at 56 when plain and at 50 when selectable.
  const float levelY = style == Style::Plain ? 5.6f * h / 12 : 5 * h / 12;
  addLeft(row, levelText(info->getLv()), kTextSize, Point(w / 4, levelY));
  addLeft(row, powerText(info->getPower()), kTextSize, Point(w / 4, h / 4));
  if (const WeaponEffect* effect = tables->findWeaponEffectById(info->getEffectId()))
    addLeft(row, effect->name, kTextSize, Point(2 * w / 3, h / 4));

  // Cards are matched by the owned piece's item id, not by the table id used for the lookup above.
  const std::string carrier = carrierName(weapon.nWeaponItemID);
  if (carrier.empty()) return true;
  if (style == Style::Plain) {
    addLeft(row, kBoundCaption + carrier, kTextSize, Point(2 * w / 3, 5.6f * h / 12));
    return true;
  }
  // The picker's row: the caption and the card's name as two labels, the
  // name just after the caption.
  trestle::TextLabel* caption = rowparts::leftLabel(kBoundCaption, kTextSize);
  caption->setPosition(2 * w / 3, h / 2);
  row->addChild(caption);
  // In a row 600 wide with a caption 44 wide, the name starts at x 444.
  addLeft(row, carrier, kTextSize, Point(2 * w / 3 + caption->contentSize().width, h / 2));
  return true;
}

}  // namespace weaponrow
