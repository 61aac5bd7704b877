/*
 * Assembles a large card picture from a frame, a portrait, a level label and a grade mark. The
 * frame is loaded first because the other parts are placed from its size. The base card supplies
 * the portrait number and the star code for the level colour, while level and grade come from the
 * player's card.
 */
#include "control/Card2Sprite.h"

#include <cstdio>

#include "control/UpGradeLabel.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/UserCard_V5.h"

using trestle::Color3;
using trestle::Size;
using trestle::Sprite;

Card2Sprite::Card2Sprite() {
  init();
}

Color3 Card2Sprite::levelColor(int starCode) {
  // Codes ending in 0 and 5 share a colour; 70 joins the 40s and 80 the 50s.
  switch (starCode) {
    case 20:
    case 25:
      return Color3(106, 240, 0);
    case 30:
    case 35:
      return Color3(0, 139, 195);
    case 40:
    case 45:
    case 70:
      return Color3(172, 77, 166);
    case 50:
    case 55:
    case 80:
      return Color3(255, 147, 0);
    case 60:
    case 65:
      return Color3(199, 16, 16);
    default:  // 10, 15 and every other code
      return Color3(255, 255, 255);
  }
}

void Card2Sprite::createCard2(UserCard_V5* card) {
  m_card = card;
  initWithFile(kFrame);
  if (!card) return;

  m_levelShown = true;
  Size size = contentSize();
  const LMCard* base = LMMemData::GetInstance()->findBaseCardById(card->nCardID);
  if (base) {
    char file[40];
    std::snprintf(file, sizeof file, "card/ka_2_%d.%s", base->ImageId, "png");
    if (Sprite* portrait = Sprite::create(file)) {
      // Puts the portrait's top edge on the frame's: frame height 400 and portrait height 300 give
      // a centre of 250.
      portrait->setPosition(size.width / 2, size.height - portrait->contentSize().height / 2);
      addChild(portrait);
    }
  }

  char text[16];
  std::snprintf(text, sizeof text, "LV%d", card->cbLevel);
  m_levelLabel = trestle::TextLabel::create(text, "Arial", 30);
  m_levelLabel->setPosition(size.width / 2, m_levelLabel->contentSize().height * 0.6f);
  // Without a base card there is no star code, so the level stays white.
  m_levelLabel->setColor(base ? levelColor(base->star) : Color3(255, 255, 255));
  addChild(m_levelLabel);

  if (trestle::AtlasLabel* grade = makeUpGradeLabel(card->cbExtraUpgrade)) {
    Size s = grade->contentSize();
    grade->setPosition(s.width * 0.25f, s.height * 0.7f);
    addChild(grade, kUpGradeZ, kUpGradeTag);
  }
}
