/*
 * Draws a card row in two variants that share one base: createCommon lays out background, name,
 * level and portrait, then the caller adds a line on what the card yields. The card must be set
 * beforehand, because both variants read the stored copy. The yield is looked up by star code and
 * upgrade grade and kept as the row's value, which stays 0 when the base card is unknown.
 */
#include "control/CardDecomposeCell.h"

#include <cstdio>
#include <string>

#include "control/CardUI.h"
#include "control/RowParts.h"
#include "core/CardRecords.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/LabelHelpers.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;

namespace {

constexpr float kTextSize = 22;
constexpr int kSixStars = 60;

}  // namespace

int CardDecomposeCell::cardValue(int starCode, int upgrade) {
  return LMMemData::GetInstance()->findCardResolveById(starCode, upgrade);
}

std::string CardDecomposeCell::splitText(int starCode, int cardLevel, const std::string& name, int count) {
  char text[256];
  // Both formats take the same three arguments in the same order: level, name, count.
  std::snprintf(text, sizeof text,
                starCode == kSixStars ? "可折分获得%d级%s*%d与一颗渡劫丹" : "可折分获得%d级%s*%d", cardLevel,
                name.c_str(), count);
  return text;
}

bool CardDecomposeCell::createCommon() {
  // A missing background is only logged; the other parts are still added.
  if (!initWithFile(kRowImage)) trestle::log("CardDecomposeCell: no row image %s", kRowImage);
  const LMCard* base = LMMemData::GetInstance()->findBaseCardById(m_card.nCardID.get());
  if (!base) {
    trestle::log("CardDecomposeCell: card %d is not in the card table", m_card.nCardID.get());
    return false;
  }
  const trestle::Size s = contentSize();
  if (trestle::Sprite* plate = trestle::Sprite::create(kNamePlate)) {
    plate->setPosition(s.width / 3, s.height * 4 / 5);
    addChild(plate);
    trestle::TextLabel* name = rowparts::label(base->name, kTextSize);
    name->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(name);
  }
  trestle::TextLabel* level = rowparts::label("等级:" + std::to_string(m_card.cbLevel), kTextSize);
  setLabelAliment(level);
  // On a 480 by 240 row this is (130, 140); the value text uses the same x at y 90, so it sits
  // below the level.
  level->setPosition(s.width * 6.5f / 24, s.height * 14 / 24);
  addChild(level);

  auto* portrait = new CardUI();
  portrait->createCardUI(m_card.nCardID.get());
  portrait->addUpGrade(m_card.cbExtraUpgrade);
  portrait->setLittle();
  // Half the scaled width puts the portrait's left edge on the row's, so setLittle has to run
  // before this.
  portrait->setPosition(portrait->getContentScaleSize().width / 2, s.height / 2);
  addChild(portrait);
  // Drops the reference from new; the row now holds the portrait as its child.
  portrait->release();
  return true;
}

void CardDecomposeCell::addValueText(const char* text) {
  const trestle::Size s = contentSize();
  trestle::TextLabel* label = rowparts::label(text, kTextSize);
  setLabelAliment(label);
  label->setPosition(s.width * 6.5f / 24, s.height * 9 / 24);
  addChild(label);
}

void CardDecomposeCell::create() {
  m_value = 0;
  if (!createCommon()) return;
  m_value = cardValue(m_card.cbStarLevel, m_card.cbExtraUpgrade);
  trestle::log("count=%d. cardData->cbExtraUpgrade=%d", m_value, m_card.cbExtraUpgrade);
  addValueText(("可获得万能碎片" + std::to_string(m_value)).c_str());
}

void CardDecomposeCell::createCardSplit() {
  m_value = 0;
  if (!createCommon()) return;
  // Not null here, since createCommon has just found the same id.
  const LMCard* base = LMMemData::GetInstance()->findBaseCardById(m_card.nCardID.get());
  const CardSplit split =
      LMMemData::GetInstance()->findCardSplitBystarGrade(m_card.cbStarLevel, m_card.cbExtraUpgrade);
  m_value = split.cardCount;
  addValueText(splitText(m_card.cbStarLevel, split.cardLevel, base->name, split.cardCount).c_str());
}
