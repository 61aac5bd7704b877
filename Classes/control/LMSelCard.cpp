/*
 * Builds a card row from three sources: the player's card gives the numbers, the base card the
 * name, and the extra attributes the colours of the stat values. setUserCard stores the card and
 * runs createStru, which checks its table data before it adds anything. Positions are fractions of
 * the row image's size, so the row scales with its image. The parts are children of the row, and
 * the members merely point at them.
 */
#include "control/LMSelCard.h"

#include <string>

#include "control/CardUI.h"
#include "control/RowParts.h"
#include "core/BattleCardID.h"
#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/UserCard_V5.h"

using trestle::Color3;
using trestle::Point;
using trestle::Size;
using trestle::TextLabel;

namespace {

// A stat value takes the colour of the card's extra attribute for that stat;
// a slot without a known attribute shows green.
Color3 statColor(int extAttrId) {
  // An id of 0 or less means the table has no such attribute, and the value turns green.
  CardExt ext = LMMemData::GetInstance()->findCardExtByID(extAttrId);
  if (ext.id > 0) return GlobalUserData::ColorTransformTo3B(ext.colour);
  return Color3(0, 255, 0);
}

}  // namespace

LMSelCard::LMSelCard(const char* tickImage, const char* rowImage, BtnSelfFn callback, bool selected)
    : BtnWithSel(tickImage, rowImage, callback, selected, Point(1, 1)) {}

void LMSelCard::setUserCard(UserCard_V5* card) {
  m_card = card;
  createStru();
}

// Parts are added without clearing earlier ones, so a row is built once, for one card.
void LMSelCard::createStru() {
  if (!m_card) return;
  LMMemData* tables = LMMemData::GetInstance();
  const LMCard* base = tables->findBaseCardById(m_card->nCardID);
  if (!base) return;
  // The property row is only checked for, not read. Both lookups come before the first addChild,
  // so a card with missing data leaves a plain row, not a half-built one.
  if (!tables->findCardProperty(base->star, m_card->cbLevel, m_card->cbExtraUpgrade, base->attackType))
    return;

  Size row = contentSize();
  float w = row.width, h = row.height;

  m_cardPicture = rowparts::newRowCard(m_card->nCardID, m_card->cbExtraUpgrade);
  addChild(m_cardPicture);
  // The row holds the portrait after addChild; this gives up the reference from newRowCard,
  // leaving the row as owner.
  m_cardPicture->release();
  Size card = m_cardPicture->getContentScaleSize();

  m_namePlate = trestle::Sprite::create(kNamePlate);
  if (m_namePlate) {
    m_namePlate->setPosition(w * 0.35f, h * 0.8f);
    addChild(m_namePlate);
    m_nameLabel = rowparts::label(base->name, 22);
    Size plate = m_namePlate->contentSize();
    m_nameLabel->setPosition(plate.width / 2, plate.height / 2);
    m_namePlate->addChild(m_nameLabel);
  }

  // HP, attack, speed, power; the extra attributes are kept in the order
  // HP, attack, power, speed.
  struct Stat {
    const char* caption;
    Point at;
    int value;
    // Index into nExtAttrID. It is named per stat because that array's order differs from the
    // order shown here.
    int extSlot;
  };
  const Stat stats[4] = {
      {"生命:", Point(w * 0.275f, h * 0.55f), m_card->nHP, CardExt::kHp},
      {"攻击:", Point(w * 0.55f, h * 0.55f), m_card->nAttack, CardExt::kAttack},
      {"速度:", Point(w * 0.55f, h * 0.25f), m_card->nSpeed, CardExt::kSpeed},
      {"仙力:", Point(w * 0.275f, h * 0.25f), m_card->nPower, CardExt::kPower},
  };
  for (int i = 0; i < 4; ++i) {
    TextLabel* caption = rowparts::leftLabel(stats[i].caption, 22);
    caption->setPosition(stats[i].at);
    addChild(caption);
    m_statCaptions[i] = caption;

    TextLabel* value = rowparts::label(std::to_string(stats[i].value), 22);
    value->setColor(statColor(m_card->nExtAttrID[stats[i].extSlot]));
    // The value is placed by its centre, hence half its width. With the caption at x 198 and 60
    // wide and a value 40 wide, the centre is 198 + 60 + 20 + 10 = 288, so the value starts at
    // 268, 10 points after the caption.
    value->setPosition(stats[i].at.x + caption->contentSize().width + value->contentSize().width / 2 + 10,
                       stats[i].at.y);
    addChild(value);
    m_statValues[i] = value;
  }

  m_levelLabel = rowparts::label("LV:" + std::to_string(m_card->cbLevel), 22);
  m_levelLabel->setPosition(w * 0.6f, h * 0.8f);
  addChild(m_levelLabel);

  // No badge while the battle slots have not arrived yet.
  const BattleCardID* slots = GlobalUserData::getInstance()->battleCardId;
  if (slots && slots->bInBattle(m_card->nItemID)) {
    m_inBattleBadge = trestle::Sprite::create(kInBattleBadge);
    if (m_inBattleBadge) {
      // Placed by the portrait's scaled size: a portrait 80 x 100 puts the badge at (80, 45).
      m_inBattleBadge->setPosition(card.width, card.height * 0.4f + 5);
      addChild(m_inBattleBadge);
    }
  }
}
