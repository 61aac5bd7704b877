/*
 * Fills a helper row once from a borrowed record: setUserCard stores the record, and createStru
 * looks up the base card and its stats and adds pictures and labels as children placed by
 * fractions of the row's size. The card picture pointer doubles as the "already built" mark and is
 * what the touch test uses. Missing images or stats leave out their own part, and the rest of the
 * row is still built.
 */
#include "control/BtnAssistCard.h"

#include <string>

#include "control/AssistFriendData.h"
#include "control/CardUI.h"
#include "control/RowParts.h"
#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/LabelHelpers.h"

using trestle::Color3;
using trestle::Point;
using trestle::Size;
using trestle::TextLabel;

BtnAssistCard::BtnAssistCard(const char* tickImage, const char* rowImage, BtnSelfFn callback, bool selected)
    : BtnWithSel(tickImage, rowImage, callback, selected, Point(1, 1)) {}

BtnAssistCard::~BtnAssistCard() {
  // Gives back the creation reference that createStru kept. The pointer is null when the row was
  // never built.
  if (m_cardPicture) m_cardPicture->release();
}

void BtnAssistCard::setLabelAlignment(TextLabel* label) {
  setLabelAliment(label);
}

// The help count matters only for friends; a stranger's count is ignored.
int BtnAssistCard::friendPoints(const AssistFriendData& record) {
  if (!record.cbFriend) return 5;
  return record.cbHelpCount == 0 ? 10 : 0;
}

// Once the row is built, a later call changes only what record() returns, because createStru then
// leaves the children as they are.
void BtnAssistCard::setUserCard(AssistFriendData* record) {
  m_record = record;
  createStru();
}

void BtnAssistCard::createStru() {
  // A picture already present means the row is built; going on would add each label a second time.
  if (!m_record || m_cardPicture) return;
  LMMemData* tables = LMMemData::GetInstance();
  const LMCard* base = tables->findBaseCardById(m_record->nCardID);
  // An unknown card id leaves the picture null, so a later setUserCard can still build the row.
  if (!base) return;
  // The star and attack type come from the base card, the level and upgrade from the record. A
  // null result drops only the four stat labels below.
  const CardProperty* property =
      tables->findCardProperty(base->star, m_record->cbLevel, m_record->cbUpGrade, base->attackType);

  Size row = contentSize();
  float w = row.width, h = row.height;

  // The creation reference stays with the row (released when it goes).
  m_cardPicture = rowparts::newRowCard(m_record->nCardID, m_record->cbUpGrade);
  addChild(m_cardPicture);

  // The name label is a child of the plate, so without the plate image the name is not shown
  // either.
  if (trestle::Sprite* plate = trestle::Sprite::create("ui/nameBG.png")) {
    plate->setPosition(w * 0.35f, h * 0.8f);
    addChild(plate);
    TextLabel* name = rowparts::label(std::string(m_record->name()), 22);
    name->setColor(GlobalUserData::ColorTransformTo3B(m_record->nameColor()));
    Size p = plate->contentSize();
    name->setPosition(p.width / 2, p.height / 2);
    plate->addChild(name);
  }

  const Color3 green(0, 255, 0);
  if (trestle::Sprite* badge = trestle::Sprite::create(kFriendBadge)) {
    Size b = badge->contentSize();
    // Measured from the right edge so that it follows the row's width: a badge 100 wide sits at w
    // - 65.
    badge->setPosition(w - 0.65f * b.width, h * 0.3f);
    addChild(badge);
    TextLabel* points = rowparts::label(std::to_string(friendPoints(*m_record)), 22);
    points->setColor(green);
    points->setPosition(b.width / 2, b.height / 4);
    badge->addChild(points);
    TextLabel* caption = rowparts::label("友情点", 22);
    caption->setColor(green);
    caption->setPosition(b.width / 2, b.height * 0.75f);
    badge->addChild(caption);
  }

  if (property) {
    struct Stat {
      const char* caption;
      int value;
      Point at;
    };
    // Two columns at 0.275 and 0.65 of the width, two lines at 0.55 and 0.25 of the height.
    const Stat stats[4] = {
        {"生命:", property->hp, Point(w * 0.275f, h * 0.55f)},
        {"攻击:", property->attack, Point(w * 0.65f, h * 0.55f)},
        {"速度:", property->speed, Point(w * 0.65f, h * 0.25f)},
        {"仙力:", property->power, Point(w * 0.275f, h * 0.25f)},
    };
    for (const Stat& s : stats) {
      TextLabel* l = rowparts::label(std::string(s.caption) + std::to_string(s.value), 22);
      // With the left-middle anchor, the position is where the text begins, so a column stays
      // aligned whether the value has two digits or five.
      setLabelAlignment(l);
      l->setPosition(s.at);
      addChild(l);
    }
  }

  TextLabel* level = rowparts::label("LV:" + std::to_string(m_record->cbLevel), 22);
  level->setPosition(w * 0.7f, h * 0.8f);
  addChild(level);

  TextLabel* relation = rowparts::label(m_record->cbFriend ? "好友" : "推荐", 30);
  relation->setColor(Color3(19, 249, 239));
  relation->setPosition(w - 60, h * 0.75f);
  addChild(relation);
}

bool BtnAssistCard::isTouchCard(Point viewPoint) const {
  return rowparts::hits(m_cardPicture, viewPoint);
}
