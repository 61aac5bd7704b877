/*
 * Builds a ranking row from a borrowed record and answers touch tests for its card and challenge
 * button. Both setUserCard overloads store the record and options first and then call createStru,
 * which reads them and builds the children once. The cross-server overload also keeps the longer
 * record type, which shownPoints needs for the cross-server score. The build sets the picture and
 * button pointers that the touch tests use later.
 */
#include "control/BtnAthletics.h"

#include <string>

#include "control/CardUI.h"
#include "control/RowParts.h"
#include "core/ArenaRecords.h"
#include "core/CampaignRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/WireField.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Menu.h"

using trestle::Color3;
using trestle::Point;
using trestle::Size;
using trestle::TextLabel;

namespace {

const Color3 kWhite(255, 255, 255);
const Color3 kYellow(255, 255, 0);

// A caption's value, yellow, as a child of the caption right after its text.
void addValue(TextLabel* caption, const std::string& value) {
  // The value becomes a child of its caption, so moving the caption moves both. A caption 88 wide
  // puts the value at x 88 inside it.
  TextLabel* v = rowparts::leftLabel(value, 22, kYellow);
  Size c = caption->contentSize();
  v->setPosition(c.width, c.height / 2);
  caption->addChild(v);
}

}  // namespace

BtnAthletics::BtnAthletics(const char* tickImage, const char* rowImage, BtnSelfFn callback, bool selected,
                           const char* caption)
    : BtnWithSel(tickImage, rowImage, callback, selected, Point(1, 1)), m_caption(caption ? caption : "") {}

void BtnAthletics::setUserCard(RankInfo* record, bool showChallenge, trestle::Menu* menu,
                               bool alternatePoints) {
  m_record = record;
  m_showChallenge = showChallenge;
  m_menu = menu;
  m_alternatePoints = alternatePoints;
  // Without the longer record, shownPoints falls back to nScore even when the flag is set; the log
  // line tells of that case.
  m_crossRecord = nullptr;
  if (alternatePoints) trestle::log("BtnAthletics: cross-server points need the cross-server record");
  createStru();
}

void BtnAthletics::setUserCard(CrossRankInfo* record, bool showChallenge, trestle::Menu* menu,
                               bool alternatePoints) {
  // The cross-server record is also a RankInfo, so both pointers name the same object and
  // createStru can read the common fields through m_record.
  m_record = record;
  m_showChallenge = showChallenge;
  m_menu = menu;
  m_alternatePoints = alternatePoints;
  m_crossRecord = record;
  createStru();
}

// With nScore 120 and nCrossScore 45, the result is 45 when the flag is set and the cross-server
// record is present, otherwise 120. A row without a record gives 0.
int BtnAthletics::shownPoints() const {
  if (!m_record) return 0;
  if (m_alternatePoints && m_crossRecord) return m_crossRecord->nCrossScore;
  return m_record->nScore;
}

void BtnAthletics::createStru() {
  // The picture marks a finished row, so a second setUserCard adds no duplicate children.
  if (!m_record || m_cardPicture) return;
  const LMCard* base = LMMemData::GetInstance()->findBaseCardById(m_record->nCardID);
  // With an unknown card the row stays without a button, and isTouchAttackBtn then returns false.
  if (!base) return;

  Size row = contentSize();
  float w = row.width, h = row.height;

  m_cardPicture = rowparts::newRowCard(m_record->nCardID, m_record->cbUpGrade);
  addChild(m_cardPicture);
  // The row now holds the picture as its child, so the creation reference can go. Releasing it
  // before addChild could destroy the picture.
  m_cardPicture->release();
  // The left text column starts 22 points beyond this width: a card 80 wide gives x 102. The right
  // column starts at half the row's width.
  Size card = m_cardPicture->getContentScaleSize();

  // The three text lines stand at 5/6, 1/2 and 0.2 of the height, which is 100, 60 and 24 in a row
  // 120 high.
  TextLabel* rank = rowparts::leftLabel("排名:" + std::to_string(m_record->nRank), 22, kWhite);
  rank->setPosition(card.width + 22, 5 * h / 6);
  addChild(rank);

  TextLabel* caption = rowparts::leftLabel(m_caption, 22, kWhite);
  caption->setPosition(w / 2, 5 * h / 6);
  addChild(caption);

  TextLabel* name = rowparts::leftLabel(std::string(wire::textOf(m_record->szName)), 22,
                                        GlobalUserData::ColorTransformTo3B(m_record->nNameColor));
  name->setPosition(card.width + 22, h / 2);
  addChild(name);

  TextLabel* power = rowparts::leftLabel("战斗力:", 22, kWhite);
  power->setPosition(w / 2, h / 2);
  addChild(power);
  addValue(power, std::to_string(m_record->nBattlePower));

  TextLabel* title = rowparts::leftLabel("称号:", 22, kWhite);
  title->setPosition(card.width + 22, h * 0.2f);
  addChild(title);
  CaptionInfo info = LMMemData::GetInstance()->findCaptionInfoMap(m_record->cbCaption);
  // The entry counts only when its id is the one asked for; otherwise the caption is followed by
  // empty text.
  addValue(title, info.id == m_record->cbCaption ? info.name : std::string());

  TextLabel* points = rowparts::leftLabel("拥有积分:", 22, kWhite);
  points->setPosition(w / 2, h * 0.2f);
  addChild(points);
  addValue(points, std::to_string(shownPoints()));

  if (m_showChallenge) {
    if (trestle::Sprite* button = trestle::Sprite::create(kChallengeButton)) {
      button->setPosition(w - 0.6f * button->contentSize().width, h / 2);
      addChild(button);
      m_challengeButton = button;
    }
  }
  // The menu comes after the sprite, so when both are given its tagged item becomes the node that
  // isTouchAttackBtn bounces and tests.
  if (m_menu) {
    trestle::Node* item = m_menu->getChildByTag(kMenuButtonTag);
    if (item) m_challengeButton = item;
    // Without a tagged item the width counts as 0 and the menu sits at the right edge; an item 100
    // wide moves it 60 points in.
    float itemWidth = item ? item->contentSize().width : 0;
    m_menu->setPosition(w - 0.6f * itemWidth, h / 2);
    addChild(m_menu);
    m_menu->setEnabled(false);
  }
}

bool BtnAthletics::isTouchCard(Point viewPoint) const {
  return rowparts::hits(m_cardPicture, viewPoint);
}

bool BtnAthletics::isTouchAttackBtn(Point viewPoint) {
  if (!m_challengeButton) return false;
  rowparts::bounce(m_challengeButton);
  return rowparts::hits(m_challengeButton, viewPoint);
}
