/*
 * Builds a table of picture rows from the server state kept in GlobalUserData and sends the player
 * on from a tapped row. Entry only asks for the state; callBackFunc then creates the table, which
 * gets its rows from createCellForTable. Each row node carries its kind as a tag, and the tap
 * handler chooses by that tag. The row count and the rows themselves both come from
 * visit::rowTags, so they agree as long as the state is the same.
 */
#include "social/ListVisitLayer.h"

#include <string>

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/ArenaLists.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "net/commands/CardCommands.h"
#include "social/ListVisitRules.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const PanelRegistration kRegistration({PanelId::ListVisitLayer,
                                       "ListVisitLayer",
                                       makePanel<ListVisitLayer>,
                                       false,
                                       "returnBtnStr",
                                       "activityStr",
                                       nullptr,
                                       {ListVisitLayer::kArenaImage, ListVisitLayer::kBoardsImage,
                                        ListVisitLayer::kExchangeImage, ListVisitLayer::kDoubleExpImage,
                                        PageTableView::kBadgeImage},
                                       {}});

const trestle::Color3 kGreen(0, 255, 0);
const trestle::Color3 kRed(255, 0, 0);

// The cross-server state; zeroes until a reply made it.
const CrossRivalUsersList& crossState() {
  // Static because a reference to it is returned. With these zeroes rowTags yields just the two
  // fixed rows.
  static const CrossRivalUsersList kNone;
  const CrossRivalUsersList* cross = GlobalUserData::getInstance()->crossRivalUserList;
  return cross ? *cross : kNone;
}

// A row picture; an empty node keeps the row's place when the image is missing.
Sprite* rowSprite(const char* image, int tag) {
  Sprite* row = Sprite::create(image);
  if (!row) {
    trestle::log("ListVisitLayer: no row image %s", image);
    row = Sprite::createEmpty();
  }
  // Taps are told apart by this tag, so a row whose image is missing still works by its tag.
  row->setTag(tag);
  return row;
}

// The countdown in the row's top-right corner.
void addCountdown(Sprite* row, const std::string& text, trestle::Color3 colour) {
  trestle::TextLabel* label = CreateText(text, "Arial", ListVisitLayer::kLabelSize);
  label->setColor(colour);
  const Size r = row->contentSize();
  const Size l = label->contentSize();
  // For a row of 600 x 120 and a label of 200 x 30 the label is placed at (410, 90). Its own width
  // sets the offset, so longer texts move further left.
  label->setPosition(r.width - 0.95f * l.width, r.height - l.height);
  row->addChild(label);
}

}  // namespace

ListVisitLayer::ListVisitLayer() : MainUi(PanelId::ListVisitLayer) {
  // A virtual call from a constructor stops at this class: an init() overridden further down would
  // not run here.
  init();
}

bool ListVisitLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

void ListVisitLayer::onEnter() {
  MainUi::onEnter();
  // Reset on entry, since a flag left over from an earlier visit would make skipCrossModel ignore
  // the reply.
  m_switched = false;
  getCrossRingLastWinnerUp();
  doubelExpUp();
  changeTimeUp();
  // Must stay last: its answer triggers the list, and if it went earlier the list could be drawn
  // from values the other replies have yet to replace.
  getCrossRingStillSecondUp();
}

void ListVisitLayer::onExit() {
  MainUi::onExit();
  // The tap handler and table() see null from here on instead of a table from the past visit.
  m_table = nullptr;
  m_toast.forget();
}

void ListVisitLayer::menuCallBack(trestle::Node*, void*) {
  switchPanel(PanelId::MainPageLayer);  // whatever the tag
}

void ListVisitLayer::callBackFunc() {
  if (!m_bg) return;
  const CrossRivalUsersList& cross = crossState();
  // Counts with the same function that createCellForTable walks; a count worked out separately
  // could drift from the rows delivered.
  const int rows = static_cast<int>(visit::rowTags(cross.m_nChangeTime, cross.nDoubleExp).size());
  // A later 160021 (a second visit's answer arriving late, a resend after a
  // reconnect) rebuilds the list in place of the one shown.
  m_bg->removeChildByTag(kTableTag, true);
  m_table = PageTableView::addToBackground(m_bg, this, trestle::ScrollDirection::Both, kTableHeightLess, kTableTag);
  // rowTags gives four rows at most, so with ten to a page they fit on one.
  m_table->setTableViewScrollPage(kRowsPerPage, rows, 0);
  m_table->setFresh(true);
}

void ListVisitLayer::createCellForTable(trestle::RefArray* rows, int) {
  if (!rows) return;
  const CrossRivalUsersList& cross = crossState();
  // The page number is ignored because one page holds all the rows. The state is read again here,
  // not handed over from callBackFunc.
  for (int tag : visit::rowTags(cross.m_nChangeTime, cross.nDoubleExp)) {
    switch (tag) {
      case visit::kArenaRow:
        rows->add(createVisitList());
        break;
      case visit::kBoardsRow:
        rows->add(rowSprite(kBoardsImage, tag));
        break;
      case visit::kExchangeRow:
        rows->add(createChangeList());
        break;
      // Stands for the double-experience row. A new tag added to rowTags would also land here and
      // show this banner until it gets its own case.
      default:
        rows->add(rowSprite(kDoubleExpImage, tag));
        break;
    }
  }
}

trestle::Node* ListVisitLayer::createVisitList() {
  Sprite* row = rowSprite(kArenaImage, visit::kArenaRow);
  const visit::CountdownText opening = visit::openingText(crossState().nStillSecond);
  // Green once the arena is open, red while the time is still running.
  addCountdown(row, opening.text, opening.open ? kGreen : kRed);
  return row;
}

trestle::Node* ListVisitLayer::createChangeList() {
  Sprite* row = rowSprite(kExchangeImage, visit::kExchangeRow);
  // The row is made only while the time left is above zero, so closingText gets a positive value
  // from here.
  addCountdown(row, visit::closingText(crossState().m_nChangeTime), kRed);
  return row;
}

void ListVisitLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point, int) {
  // Drops taps on nothing, on a cell without an index and on a list that is gone; the next check
  // drops an index past the end of the current rows.
  if (!cell || !m_table || !m_table->rows() || cell->index() == trestle::TableCell::kNoIndex) return;
  trestle::RefArray* rows = m_table->rows();
  if (cell->index() >= rows->count()) return;
  // The cast relies on createCellForTable putting nothing but nodes into the array.
  const auto* row = static_cast<trestle::Node*>(rows->at(cell->index()));
  switch (row->tag()) {
    case visit::kArenaRow:
      // No panel opens yet; the reply does that through skipCrossModel.
      getCrossRingInfoUp();
      break;
    case visit::kBoardsRow:
      switchPanel(PanelId::RankHeroLayer);
      break;
    case visit::kExchangeRow:
      // The row was drawn when the list was built, but the stored time may have changed since, so
      // it is checked again at the tap.
      if (crossState().m_nChangeTime <= 0) {
        m_toast.showPrompt(kNotOpenText);
        return;
      }
      switchPanel(PanelId::ReplayceLayer, newTransitionRecord(PanelId::ListVisitLayer, kExchangePayload));
      break;
    // The double-experience banner only informs; a tap on it does nothing.
    default:
      break;
  }
}

void ListVisitLayer::skipCrossModel() {
  if (m_switched) return;
  // Raised before the switch, so a further reply finds it set and returns.
  m_switched = true;
  clearTransitionRecord(this);  // nothing is handed on
  switchPanel(crossState().ringInfo.nRank.get() == 0 ? PanelId::CrossRank : PanelId::CrossRival);
}
