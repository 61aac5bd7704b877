/*
 * Builds a fight-record row once from a borrowed record and tests touches on its replay button.
 * setUserCard stores its arguments before createStru reads them. One flag, whether the first
 * player won, decides both result texts, their colours and the button picture, so these cannot
 * disagree.
 */
#include "control/BtnBattleInfo.h"

#include <string>

#include "control/CardUI.h"
#include "control/RowParts.h"
#include "core/ArenaRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/WireField.h"

using trestle::Color3;
using trestle::Point;
using trestle::Size;
using trestle::TextLabel;

namespace {

// Also the colour of the date line, so a change here shows there too.
const Color3 kWon(15, 255, 21);
const Color3 kLost(255, 0, 0);

}  // namespace

BtnBattleInfo::BtnBattleInfo(const char* tickImage, const char* rowImage, BtnSelfFn callback, bool selected)
    : BtnWithSel(tickImage, rowImage, callback, selected, Point(1, 1)) {}

void BtnBattleInfo::setUserCard(RingBattleInfo* record, bool showReplay, RankInfo* ranking) {
  m_record = record;
  m_showReplay = showReplay;
  m_ranking = ranking;
  createStru();
}

void BtnBattleInfo::createStru() {
  // A row that has its picture is complete; later calls only replace the stored pointers and flag.
  if (!m_record || m_cardPicture) return;
  const LMCard* base = LMMemData::GetInstance()->findBaseCardById(m_record->nCardID);
  if (!base) return;

  Size row = contentSize();
  float w = row.width, h = row.height;

  m_cardPicture = rowparts::newRowCard(m_record->nCardID, m_record->cbUpGrade);
  addChild(m_cardPicture);
  // Must follow addChild: from here on the row's child reference keeps the picture alive.
  m_cardPicture->release();

  TextLabel* date = rowparts::leftLabel(
      "对战日期:" + std::string(wire::textOf(m_record->szDate)), 22, kWon);
  date->setPosition(w / 4, 5 * h / 6);
  addChild(date);

  // One line at 0.4 h from w / 4: each piece starts where the previous ends.
  const bool firstWon = m_record->cbWin != 0;
  const std::string name1 = std::string(wire::textOf(m_record->szName1));
  const std::string name2 = std::string(wire::textOf(m_record->szName2));
  // A label is given one colour, so each differently coloured part of the line needs a label of
  // its own.
  struct Piece {
    std::string text;
    Color3 color;
  };
  // The pieces are joined without gaps, so the spacing around VS is in the strings. A first player
  // who won reads "name1(胜)    VS    name2(败)".
  const Piece pieces[5] = {
      {name1, GlobalUserData::ColorTransformTo3B(m_record->nNameColor1)},
      {firstWon ? "(胜)    " : "(败)    ", firstWon ? kWon : kLost},
      {"VS", Color3(255, 255, 255)},
      {"    " + name2, GlobalUserData::ColorTransformTo3B(m_record->nNameColor2)},
      {firstWon ? "(败)" : "(胜)", firstWon ? kLost : kWon},
  };
  float x = w / 4;
  for (const Piece& p : pieces) {
    TextLabel* l = rowparts::leftLabel(p.text, 22, p.color);
    l->setPosition(x, h * 0.4f);
    addChild(l);
    // Uses the measured width, so names of any length fit together: from x 100, pieces 60 and 90
    // wide put the next ones at 160 and 250.
    x += l->contentSize().width;
  }

  if (m_showReplay) {
    // Stays null when the image cannot be made or no replay is wanted, which makes
    // isTouchAttackBtn return false.
    m_replayButton = trestle::Sprite::create(firstWon ? kWonButton : kLostButton);
    if (m_replayButton) {
      m_replayButton->setPosition(w - 0.6f * m_replayButton->contentSize().width, h / 2);
      addChild(m_replayButton);
    }
  }
}

bool BtnBattleInfo::isTouchAttackBtn(Point viewPoint) {
  if (!m_replayButton) return false;
  rowparts::bounce(m_replayButton);
  return rowparts::hits(m_replayButton, viewPoint);
}
