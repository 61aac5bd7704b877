/*
 * Adds one extra to a finished card row: a badge with the card's leadership cost, or the name of
 * its order skill in the colour of the skill's type. Both read the card that setUserCard stored
 * and place themselves by fractions of the row's size.
 */
#include "control/GodsCard.h"

#include <string>

#include "control/RowParts.h"
#include "core/CardRecords.h"
#include "core/LMMemData.h"
#include "core/UserCard_V5.h"

using trestle::Color3;
using trestle::Size;

bool GodsCard::orderSkillColor(int type, Color3* color) {
  static const Color3 kColors[5] = {Color3(111, 205, 7), Color3(8, 160, 227), Color3(195, 5, 242),
                                    Color3(236, 163, 7), Color3(244, 7, 29)};
  // Types count from 1, so type 3 takes kColors[2], (195, 5, 242). On false `*color` is left as it
  // was.
  if (type < 1 || type > 5) return false;
  *color = kColors[type - 1];
  return true;
}

void GodsCard::createGodStru() {
  trestle::Sprite* badge = trestle::Sprite::create(kLeaderBadge);
  if (!badge) return;
  Size row = contentSize();
  badge->setPosition(row.width * 0.9f, row.height * 0.4f);
  addChild(badge);
  Size b = badge->contentSize();
  trestle::TextLabel* caption = rowparts::label("领导力", 22);
  float ch = caption->contentSize().height;
  caption->setPosition(b.width / 2, b.height - 0.8f * ch);
  badge->addChild(caption);
  // Without a card the badge keeps its caption and shows no number.
  if (!m_card) return;
  trestle::TextLabel* value = rowparts::label(std::to_string(m_card->cbLeader), 22);
  value->setPosition(b.width / 2, ch / 2);
  badge->addChild(value);
}

void GodsCard::showOrderSkill() {
  if (!m_card) return;
  OrderSkill skill = LMMemData::GetInstance()->findOrderSkillByID(m_card->nOrderSkillID);
  if (skill.id < 0) return;
  trestle::TextLabel* name = rowparts::label(skill.name, 30);
  Size row = contentSize();
  name->setPosition(row.width * 0.85f, row.height * 0.4f);
  Color3 color;
  if (orderSkillColor(skill.type, &color)) name->setColor(color);
  addChild(name);
}
