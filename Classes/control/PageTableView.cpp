/*
 * Shows one page of delegate-built row nodes in a table and turns pages on horizontal swipes.
 * Entering the screen creates the row array, the badge and the table, in that order; the table
 * then asks this view for counts, sizes and cells, which are answered from m_rows. A page change
 * sets m_currentPage, has the delegate refill m_rows and only then reloads the table.
 * m_currentPage counts from 0 inside, while the delegate is given pages from 1.
 */
#include "control/PageTableView.h"

#include <cstdio>

#include "control/PagedList.h"
#include "control/TableViewDeleGate.h"
#include "control/TableViewScrollDeleGate.h"
#include "core/GlobalUserData.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Touch.h"
#include "trestle/services/AudioPlayer.h"

using trestle::Point;
using trestle::Size;

PageTableView::PageTableView(trestle::ScrollDirection direction, const trestle::Size& size)
    : m_direction(direction), m_viewSize(size) {
  Layer::init();
  setTouchPriority(0);
  setSwallowsTouches(true);  // only at priority 0, see setTouPriority
  setTouchEnabled(true);
}

PageTableView* PageTableView::addToBackground(trestle::Node* background, TableViewDeleGate* delegate,
                                              trestle::ScrollDirection direction, float heightLess, int tag) {
  trestle::Size bg = background->contentSize();
  auto* table = new PageTableView(direction, trestle::Size(bg.width, bg.height - heightLess));
  table->setTableViewDelegate(delegate);
  table->setPosition(0, 10);
  background->addChild(table, 0, tag);
  table->release();
  return table;
}

PageTableView::~PageTableView() {
  if (m_rows) m_rows->release();
}

int PageTableView::setTableViewScrollPage(int perPage, int total, int current) {
  if (perPage < 1) trestle::log("PageTableView: %d rows per page, showing one page", perPage);
  // The count comes first because the clamp below depends on it: with 3 pages, a current of 5
  // becomes 2 and -1 becomes 0.
  m_pageCount = pagedlist::pagesFor(perPage, total);
  // A remembered page beyond a list that has since shrunk shows the last one.
  m_currentPage = current < 0 ? 0 : (current >= m_pageCount ? m_pageCount - 1 : current);
  return m_pageCount;
}

void PageTableView::askForCurrentPage() {
  // Without a delegate, or while the view is off screen and has no row array, the page is left
  // unfilled; onEnter asks for it later.
  if (!m_delegate || !m_rows) return;
  m_rows->clear();
  m_delegate->createCellForTable(m_rows, m_currentPage + 1);
}

void PageTableView::setFresh(bool reload) {
  // The rows are replaced before the reload, since the reload reads them. Without a delegate or
  // rows the current page stays as it was.
  if (m_delegate && m_rows) {
    m_currentPage = 0;
    askForCurrentPage();
  }
  if (reload && m_table) m_table->reloadData();
}

void PageTableView::setTouPriority(int priority) {
  if (!m_table) return;
  // At any priority other than 0 the view still claims touches but lets them pass on to later
  // handlers.
  setSwallowsTouches(priority == 0);
  setTouchPriority(priority);
  m_table->setTouchPriority(priority);
  // Changing the swallow flag registers the view anew, as the latest
  // handler; the table must stay the later one so that it is asked first.
  if (m_table->isRunning() && m_table->isTouchEnabled()) m_table->registerWithTouchDispatcher();
}

// --- entering and leaving -----------------------------------------------------

void PageTableView::onEnter() {
  Layer::onEnter();
  // Made once per entry: what an earlier entry made goes first.
  if (m_badge) m_badge->removeFromParent(true);
  m_badge = nullptr;
  m_pageLabel = nullptr;
  if (m_table) {
    m_table->removeFromParent(true);
    m_table = nullptr;
  }

  if (!m_rows) {
    m_rows = trestle::RefArray::create();
    // This reference is the view's own; onExit gives it back, or the destructor if the array is
    // still there.
    m_rows->retain();
  }
  if (parent()) addBadge();
  if (m_delegate) {
    m_rows->clear();
    m_delegate->createCellForTable(m_rows, m_currentPage + 1);
  }
  // The rows exist before the table: building it asks for their number
  // and sizes.
  createTableView(m_direction, m_viewSize);
}

void PageTableView::onExit() {
  Layer::onExit();
  // With m_rows null, cellCount answers 0 and rowAt answers null until the next entry.
  // m_currentPage is kept, so the view comes back on the same page.
  if (m_rows) {
    m_rows->clear();
    m_rows->release();
    m_rows = nullptr;
  }
}

void PageTableView::addBadge() {
  trestle::Sprite* badge = trestle::Sprite::create(kBadgeImage);
  if (!badge) {
    trestle::log("PageTableView: no page badge %s", kBadgeImage);
    return;
  }
  Size parentSize = parent()->contentSize();
  Size size = badge->contentSize();
  // The badge's centre lies half its size in from the corner: in a parent 640 wide, a badge of 80
  // by 40 goes to (600, 20).
  badge->setPosition(parentSize.width - size.width / 2, size.height / 2);
  parent()->addChild(badge, kBadgeZ);
  m_badge = badge;

  m_pageLabel = trestle::TextLabel::create("", kBadgeFont, kBadgeFontSize);
  updatePageLabel();
  m_pageLabel->setPosition(size.width / 2, size.height / 2);
  badge->addChild(m_pageLabel.get());
  badge->setVisible(m_showBadge);
}

void PageTableView::updatePageLabel() {
  if (!m_pageLabel) return;
  char text[32];
  // 32 bytes hold the longest result: two ints of up to 11 characters, the slash and the
  // terminator make 24.
  std::snprintf(text, sizeof text, "%d/%d", m_currentPage + 1, m_pageCount);
  m_pageLabel->setString(text);
}

trestle::TablePane* PageTableView::createTableView(trestle::ScrollDirection direction,
                                                   const trestle::Size& size) {
  trestle::TablePane* table = trestle::TablePane::create(this, size);
  // Without a table m_table stays null, and touchBegan then declines every touch.
  if (!table) return nullptr;
  table->setDirection(direction);
  table->setDelegate(this);
  table->setFillOrder(trestle::FillOrder::TopDown);
  table->setPosition(0, 0);
  m_table = table;
  addChild(table);
  table->reloadData();
  return table;
}

// --- the table's questions ------------------------------------------------------

trestle::Node* PageTableView::rowAt(unsigned index) const {
  // An index past the page or an entry that is not a Node gives null; cellSize then answers an
  // empty size and cellAt builds no cell.
  if (!m_rows || index >= m_rows->count()) return nullptr;
  return dynamic_cast<trestle::Node*>(m_rows->at(index));
}

unsigned PageTableView::cellCount(trestle::TablePane*) {
  // Asked on every reload, so the badge follows every page change.
  updatePageLabel();
  return m_rows ? static_cast<unsigned>(m_rows->count()) : 0;
}

Size PageTableView::cellSize(trestle::TablePane*, unsigned index) {
  trestle::Node* row = rowAt(index);
  if (!row) return Size();
  Size s = row->contentSize();
  // cellAt must use the same growth for its cells: a row 100 high gets a slot of 105 and is placed
  // at height 52.5.
  return Size(s.width, s.height * kRowGrowth);
}

trestle::TableCell* PageTableView::cellAt(trestle::TablePane* table, unsigned index) {
  // A cell the table already has for this index is returned unchanged; only a missing one is
  // built, from a dequeued cell emptied of its old row or from a new one.
  trestle::TableCell* cell = table ? table->cellAtIndex(index) : nullptr;
  if (!cell) {
    if (trestle::Node* row = rowAt(index)) {
      cell = table->dequeueCell();
      if (cell)
        cell->removeAllChildren(true);
      else
        cell = trestle::TableCell::create();
      float width = parent() ? parent()->contentSize().width : m_viewSize.width;
      Size rowSize = row->contentSize();
      cell->setContentSize(Size(width, rowSize.height * kRowGrowth));
      // A row node belongs to one cell at a time: one still held by a cell
      // the table set aside leaves it first.
      if (row->parent()) row->removeFromParent(false);
      row->setPosition(width / 2, rowSize.height * kRowGrowth / 2);
      cell->addChild(row);
    }
  }
  // Told of every request, including those that end without a cell.
  if (m_scrollDelegate) m_scrollDelegate->tableSrollCallBack(static_cast<int>(index));
  return cell;
}

void PageTableView::cellTouched(trestle::TablePane* table, trestle::TableCell* cell, Point viewPoint) {
  if (!m_delegate) return;
  trestle::RefPtr<PageTableView> keep(this);  // the panel may switch away and drop the view
  m_delegate->tableCellTouchedCallBack(table, cell, viewPoint, m_currentPage + 1);
  if (GlobalUserData::getInstance()->effectOn) trestle::AudioPlayer::instance().playEffect(kTapSound);
}

// --- swiping ------------------------------------------------------------------------

bool PageTableView::touchBegan(trestle::Touch* touch) {
  if (!m_table) return false;
  m_touchStart = touch->location();
  // Both flags describe a single drag, so they are cleared at its start; pageTurned keeps its
  // answer until the next touch begins.
  m_horizontalSeen = false;
  m_pageTurned = false;
  return true;
}

void PageTableView::touchMoved(trestle::Touch*) {
  // The table was asked first, so its lock already counts this move.
  if (m_table && m_table->isDragging() && m_table->lockedAxis() == trestle::DragAxis::Horizontal)
    m_horizontalSeen = true;
}

void PageTableView::touchEnded(trestle::Touch* touch) {
  if (!m_table || !m_horizontalSeen || m_pageCount <= 1) return;
  // Positive means the finger went left. From x 300 to 180 gives 120, over the limit of 100, so
  // the next page comes; on the last of 3 pages (index 2) that wraps to 0. A distance of exactly
  // 100 turns nothing.
  float dx = m_touchStart.x - touch->location().x;
  if (dx > kTurnDistance)
    m_currentPage = m_currentPage + 1 >= m_pageCount ? 0 : m_currentPage + 1;
  else if (dx < -kTurnDistance)
    m_currentPage = m_currentPage <= 0 ? m_pageCount - 1 : m_currentPage - 1;
  else
    return;
  if (m_currentPage < 0) m_currentPage = 0;
  if (m_currentPage >= m_pageCount) m_currentPage = m_pageCount - 1;
  m_pageTurned = true;
  // The delegate's code runs inside askForCurrentPage and may drop the view, yet m_table is read
  // afterwards.
  trestle::RefPtr<PageTableView> keep(this);
  askForCurrentPage();
  if (m_table) m_table->reloadData();
}
