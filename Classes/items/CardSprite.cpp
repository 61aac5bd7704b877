/*
 * Draws one card as a list row from its own copy of the card record. create returns a row with
 * just the background, and createCard then adds the portrait, name, stats, level and battle mark
 * at fractions of the background's size. The name comes from the base card table, the numbers from
 * the record, and the mark from the player's battle slots.
 */
#include "items/CardSprite.h"

#include <string>

#include "control/CardUI.h"
#include "control/RowParts.h"
#include "core/BattleCardID.h"
#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "trestle/base/Log.h"

using trestle::Point;
using trestle::Size;

namespace {

constexpr float kTextSize = 22;

}  // namespace

// The caller must add or retain the row before the autorelease pool lets it go.
CardSprite* CardSprite::create() {
  auto* row = new CardSprite();
  row->initRow();
  row->autorelease();
  return row;
}

bool CardSprite::initRow() {
  if (initWithFile(kRowImage)) return true;
  trestle::log("CardSprite: no row image %s", kRowImage);
  // Falls back to an empty sprite, so create still returns a usable row when the image fails to
  // load.
  return init();
}

void CardSprite::createCard(const UserCard_V5* card) {
  if (!card) return;
  m_card = *card;
  // Set before the table checks, so hasCard() can be true while portrait() is still null.
  m_hasCard = true;
  LMMemData* tables = LMMemData::GetInstance();
  const LMCard* base = tables->findBaseCardById(m_card.nCardID);
  // The property row is only tested for presence; the stats drawn below come from the card record.
  if (!base || !tables->findCardProperty(base->star, m_card.cbLevel, m_card.cbExtraUpgrade, base->attackType))
    return;

  const Size s = contentSize();
  const float w = s.width, h = s.height;

  m_portrait = new CardUI();
  m_portrait->createCardUI(m_card.nCardID);
  m_portrait->setLittle();
  // Measured after setLittle, so the offsets fit the reduced portrait. A size of 80 by 100 puts it
  // at (46, 55).
  const Size on = m_portrait->getContentScaleSize();
  m_portrait->setPosition(on.width / 2 + 6, on.height / 2 + 5);
  addChild(m_portrait);
  m_portrait->release();

  if (trestle::Sprite* plate = trestle::Sprite::create(kNamePlate)) {
    plate->setPosition(1.4f * w / 4, 8 * h / 10);
    addChild(plate);
    trestle::TextLabel* name = rowparts::label(base->name, kTextSize);
    name->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(name);
  }

  struct Stat {
    const char* caption;
    int value;
    Point at;
  };
  // The stats form a grid with columns at 0.275 and 0.55 of the width and lines at 0.55 and 0.25
  // of the height; a row 600 wide has its columns at 165 and 330.
  const Stat stats[] = {
      {"生命:", m_card.nHP, Point(1.1f * w / 4, 5.5f * h / 10)},
      {"攻击:", m_card.nAttack, Point(1.1f * w / 2, 5.5f * h / 10)},
      {"速度:", m_card.nSpeed, Point(1.1f * w / 2, 2.5f * h / 10)},
      {"仙力:", m_card.nPower, Point(1.1f * w / 4, 2.5f * h / 10)},
  };
  for (const Stat& stat : stats) {
    trestle::TextLabel* label = rowparts::leftLabel(stat.caption + std::to_string(stat.value), kTextSize);
    label->setPosition(stat.at);
    addChild(label);
  }

  trestle::TextLabel* level = rowparts::label("LV:" + std::to_string(m_card.cbLevel), kTextSize);
  level->setPosition(0.6f * w, 0.8f * h);
  addChild(level);

  // No mark while the battle slots have not arrived.
  const BattleCardID* slots = GlobalUserData::getInstance()->battleCardId;
  if (slots && slots->bInBattle(m_card.nItemID)) {
    if (trestle::Sprite* mark = trestle::Sprite::create(kInBattleMark)) {
      // The mark is a child of the row, so it takes the portrait's x in row coordinates.
      mark->setPosition(m_portrait->position().x, 0.4f * on.height);
      addChild(mark);
    }
  }
}
