/*
 * Requests the top places on entry; addAthleticsList then copies the stored ranking into m_ranking
 * and rebuilds either the waiting text or the table with its bar. The table takes its rows from
 * createCellForTable and hands taps to tableCellTouchedCallBack, which opens the battle records.
 * The bar's figures come from a different holder, the rivals' list, so they can be absent while
 * the ranking has rows.
 */
#include "social/CrossRank.h"

#include <cstdio>
#include <string>

#include "control/BtnAthletics.h"
#include "control/PageTableView.h"
#include "control/PagedList.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/TransitionRecord.h"
#include "core/ArenaLists.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "social/ArenaRows.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

// Nothing here refers to this object by name: it does its work in its constructor, during static
// initialisation, so it is not a leftover to delete.
const PanelRegistration kRegistration({PanelId::CrossRank,
                                       "CrossRank",
                                       makePanel<CrossRank>,
                                       false,
                                       "returnBtnStr",
                                       "c_rankStr",
                                       "crossRankStrBtn",
                                       {CrossRank::kBoxImage, CrossRank::kRecordsImage, CrossRank::kRowImage,
                                        PageTableView::kBadgeImage},
                                       {CrossRank::kRecordsCaption}});

const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kWinnerColour(247, 153, 19);
constexpr float kCaptionShare = 0.12f;
constexpr float kBoxShare = 0.31f;
constexpr float kWinnerShare = 0.7f;

// Can be null; buildBar then shows 0 points and the text for a winner still to come.
const CrossRivalUsersList* crossState() {
  return GlobalUserData::getInstance()->crossRivalUserList;
}

trestle::TextLabel* barText(const std::string& text, trestle::Color3 colour) {
  trestle::TextLabel* label = CreateText(text, "Arial", CrossRank::kTextSize);
  label->setColor(colour);
  return label;
}

}  // namespace

CrossRank::CrossRank() : MainUi(PanelId::CrossRank) {
  // A virtual call from a constructor stops at this class, so an init overridden in a class
  // derived from CrossRank would not run here.
  init();
}

bool CrossRank::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

void CrossRank::onEnterTransitionStart(void* record) {
  // Has to be read before the base call below, after which r points to freed memory.
  const TransitionRecord* r = transitionRecordOf(record);
  if (r && r->id == PanelId::CrossRival) m_fromRivals = true;
  MainUi::onEnterTransitionStart(record);  // frees it
}

void CrossRank::onEnter() {
  MainUi::onEnter();
  getCrossRankUp(0, kTopPlaces);
}

void CrossRank::onExit() {
  MainUi::onExit();
  m_table = nullptr;
}

void CrossRank::menuCallBack(trestle::Node*, void* tag) {
  switch (menuTagOf(tag)) {
    case 0:
      switchPanel(m_fromRivals ? PanelId::CrossRival : PanelId::ListVisitLayer);
      break;
    case 2:
      switchPanel(PanelId::CrossScoreRank);
      break;
    default:
      break;
  }
}

void CrossRank::addAthleticsList() {
  if (!m_bg) return;
  const CrossRankList* holder = GlobalUserData::getInstance()->crossRankList;
  // createCellForTable reads this copy, so a page turned later still fits the count the table was
  // given, even if the holder has changed since.
  m_ranking = holder ? holder->rows : std::vector<CrossRankInfo>();
  while (trestle::Node* old = getChildByTag(kBarTag)) old->removeFromParent(true);
  if (trestle::Node* old = m_bg->getChildByTag(kWaitingTag)) old->removeFromParent(true);
  if (trestle::Node* old = m_bg->getChildByTag(kTableTag)) old->removeFromParent(true);
  // The table this pointed to has just been removed, and the empty case below returns without
  // making another.
  m_table = nullptr;
  if (m_ranking.empty()) {
    trestle::TextLabel* waiting = barText(kWaitingText, kWhite);
    const Size bg = m_bg->contentSize();
    waiting->setPosition(bg.width / 2, bg.height / 2);
    m_bg->addChild(waiting, 0, kWaitingTag);
    return;
  }
  m_table = pagedlist::add(m_bg, this, kTableHeightLess, kTableY, rowCount(), 1, kTableTag);
  buildBar();
}

// Adds the caption, the points box and the winner line to the panel itself, not to m_bg, all under
// kBarTag. A tag lookup yields one node at a time, which is why addAthleticsList removes them in a
// loop before this runs again.
void CrossRank::buildBar() {
  const Size win = trestle::Director::instance().winSize();
  // The bar's height and places are shares of the window: at 640 by 960 it lies at y 48, with the
  // caption at x 76.8, the box at 198.4 and the winner line at 448.
  const float y = win.height / 20;
  const CrossRivalUsersList* cross = crossState();

  trestle::TextLabel* caption = barText(kPointsCaption, kWhite);
  caption->setPosition(kCaptionShare * win.width, y);
  addChild(caption, 1, kBarTag);

  char points[32];
  std::snprintf(points, sizeof points, "%d", cross ? cross->ringInfo.nScore.get() : 0);
  // Without the box picture the number is left out, but the caption and the winner line still
  // appear.
  if (Sprite* box = Sprite::create(kBoxImage)) {
    box->setPosition(kBoxShare * win.width, y);
    trestle::TextLabel* value = barText(points, kWhite);
    value->setPosition(box->contentSize().width / 2, box->contentSize().height / 2);
    box->addChild(value);
    addChild(box, 1, kBarTag);
  }

  const std::string winner = cross ? std::string(wire::textOf(cross->szLastWinnerName)) : std::string();
  trestle::TextLabel* line =
      barText(winner.empty() ? std::string("上周冠军区  即将产生") : "上周冠军区:" + winner, kWinnerColour);
  line->setPosition(kWinnerShare * win.width, y);
  addChild(line, 1, kBarTag);
}

// Makes a new menu at each call because a node can have just one parent; the rows cannot share
// one.
trestle::Menu* CrossRank::newRecordsMenu() {
  return arena::newRecordsMenu(this, trestle::item(&CrossRank::recordsPressed));
}

void CrossRank::createCellForTable(trestle::RefArray* rows, int page) {
  // No challenge here; every row has the record button.
  arena::addCrossRows(rows, m_ranking, page, nullptr, [this] { return newRecordsMenu(); });
}

void CrossRank::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point, int) {
  const RankInfo* record = arena::buttonTapped(cell, point);
  if (!record) return;
  // The records panel owns the copy: the 63 bytes of the ranking record.
  auto* copy = new RankInfo;
  *copy = *record;
  // The pointer travels as an integer in the transition record and ownership goes with it, so copy
  // must not be deleted or used here after this call.
  switchPanel(PanelId::BattleInfoListLayer, newTransitionRecord(PanelId::CrossRank, reinterpret_cast<intptr_t>(copy)));
}

void CrossRank::userCardDetailCallBack() {
  arena::openCaptainDetail();
}
