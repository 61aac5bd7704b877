/*
 * Turns a data source's row sizes into running sums and searches them to keep cells for the rows
 * in sight. reloadData() rebuilds the sums and sets the offset; offsetChanged() runs
 * layoutCells(), which moves cells between shown_, keyed by row, and the reusable_ queue. The
 * touch methods look up the row under the finger in the same sums and hold the highlighted cell in
 * touched_ until the touch ends, moves too far or the cell is set aside.
 */
#include "trestle/nodes/TablePane.h"

#include <algorithm>

#include "trestle/runtime/Touch.h"

namespace trestle {

TablePane* TablePane::create(TablePaneDataSource* source, Size viewSize) {
  auto* t = new TablePane;
  return autoreleasedIf(t, t->initWithDataSource(source, viewSize));
}

TablePane::TablePane() = default;
TablePane::~TablePane() = default;

bool TablePane::initWithDataSource(TablePaneDataSource* source, Size viewSize) {
  if (!initWithViewSize(viewSize, nullptr)) return false;
  // Nothing is read from the source yet: starts_ is still empty, so layoutCells() returns at once
  // until the first reload.
  source_ = source;
  setDirection(ScrollDirection::Vertical);
  return true;
}

// Null both without a delegate and with one that is a plain scroll delegate, so callers test the
// result before each use.
TablePaneDelegate* TablePane::tableDelegate() const {
  return dynamic_cast<TablePaneDelegate*>(delegate());
}

// --- layout -------------------------------------------------------------------

void TablePane::reloadData() {
  RefPtr<TablePane> keep(this);  // the data source may drop the pane
  dropTouchedCell();
  while (!shown_.empty()) setAside(shown_.begin()->first);

  // The axis is fixed here for all later layout, so a direction changed between reloads cannot
  // disagree with the sums in starts_.
  vertical_ = direction() != ScrollDirection::Horizontal;
  starts_.assign(1, 0.0f);
  unsigned n = source_ ? source_->cellCount(this) : 0;
  starts_.reserve(n + 1);
  for (unsigned i = 0; i < n; ++i) {
    Size s = source_->cellSize(this, i);
    // A negative size counts as 0. The sums must not decrease, because rowsInSight() and rowAt()
    // search them as a sorted list.
    float extent = std::max(0.0f, vertical_ ? s.height : s.width);
    starts_.push_back(starts_.back() + extent);
  }
  Size view = viewSize();
  container()->setContentSize(vertical_ ? Size(view.width, totalExtent()) : Size(totalExtent(), view.height));

  bool topDown = vertical_ && fill_ == FillOrder::TopDown;
  setContentOffset(topDown ? Point(0, view.height - totalExtent()) : Point(0, 0));
}

Point TablePane::minContainerOffset() const {
  Point p = ScrollPane::minContainerOffset();
  // A top-down table shorter than its view rests with its first row at the
  // top of the view.
  if (vertical_ && fill_ == FillOrder::TopDown && totalExtent() < viewSize().height) {
    // With 60 points of rows in a view of 100 the offset is 40, so the empty space lies below the
    // last row. maxContainerOffset() gives the same y.
    p.y = viewSize().height - totalExtent();
  }
  return p;
}

Point TablePane::maxContainerOffset() const {
  Point p = ScrollPane::maxContainerOffset();
  if (vertical_ && fill_ == FillOrder::TopDown && totalExtent() < viewSize().height) {
    p.y = viewSize().height - totalExtent();
  }
  return p;
}

// Heights 40, 60 and 50 give the sums 0, 40, 100, 150. Top-down, row 0 has its lower edge at 150 -
// 40 = 110 and row 2 at 150 - 150 = 0. An index past the last row gives an empty rectangle.
Rect TablePane::rowRect(unsigned index) const {
  if (index >= rowCount()) return Rect();
  float a = starts_[index], b = starts_[index + 1];
  if (!vertical_) return Rect(a, 0, b - a, viewSize().height);
  float width = viewSize().width;
  if (fill_ == FillOrder::TopDown) return Rect(0, totalExtent() - b, width, b - a);
  return Rect(0, a, width, b - a);
}

float TablePane::fillDistance(Point p) const {
  if (!vertical_) return p.x;
  return fill_ == FillOrder::TopDown ? totalExtent() - p.y : p.y;
}

// With the sums 0, 40, 100, 150, a view 100 high and the top-down start offset -50, lo is 50 and
// hi is 150, which become the distances 0 and 100. The first far edge beyond 0 is row 0's and the
// first near edge at or beyond 100 is row 2's, so the result is [0, 2).
std::pair<unsigned, unsigned> TablePane::rowsInSight() const {
  unsigned n = rowCount();
  if (n == 0) return {0, 0};
  Point offset = contentOffset();
  Size view = viewSize();
  // The view's span on the axis, in container coordinates.
  float lo = vertical_ ? -offset.y : -offset.x;
  float hi = lo + (vertical_ ? view.height : view.width);
  // ... and as distances from the fill's start.
  float uLo = lo, uHi = hi;
  if (vertical_ && fill_ == FillOrder::TopDown) {
    uLo = totalExtent() - hi;
    uHi = totalExtent() - lo;
  }
  auto begin = starts_.begin();
  // First row whose far edge lies beyond uLo; first row whose near edge is
  // at or beyond uHi.
  unsigned first = static_cast<unsigned>(std::upper_bound(begin + 1, starts_.end(), uLo) - (begin + 1));
  unsigned last = static_cast<unsigned>(std::lower_bound(begin, begin + n, uHi) - begin);
  // Scrolled past either end no row overlaps the view; this keeps the range empty rather than
  // reversed.
  if (first > last) first = last;
  return {first, last};
}

long TablePane::rowAt(Point inContainer) const {
  unsigned n = rowCount();
  float u = fillDistance(inContainer);
  if (n == 0 || u < 0) return -1;
  auto begin = starts_.begin();
  // A point on a shared edge belongs to the later row: with the sums 0, 40, 100, distance 40 finds
  // row 1. Rows of zero size are passed over, and a distance at or beyond the total gives n, hence
  // -1.
  unsigned i = static_cast<unsigned>(std::upper_bound(begin + 1, starts_.end(), u) - (begin + 1));
  return i < n ? static_cast<long>(i) : -1;
}

void TablePane::offsetChanged() {
  layoutCells();
}

void TablePane::layoutCells() {
  // The data source may scroll or reload from inside cellAt; the outer
  // pass then finishes with the newest state.
  if (layingOut_ || starts_.empty()) return;
  layingOut_ = true;
  auto [first, last] = rowsInSight();
  // The rows are collected first because setAside() erases from shown_, which would invalidate the
  // iterator of the loop above.
  std::vector<unsigned> gone;
  for (auto& [index, cell] : shown_) {
    if (index < first || index >= last) gone.push_back(index);
  }
  for (unsigned index : gone) setAside(index);

  for (unsigned i = first; i < last && i < rowCount(); ++i) {
    if (shown_.count(i) || !source_) continue;
    TableCell* cell = source_->cellAt(this, i);
    // A row without a cell stays out of shown_, so the source is asked for it again on the next
    // pass while it is in sight.
    if (!cell) continue;
    // Keeps the cell alive while the steps below take it out of shown_ or reusable_, which may
    // hold the last reference to it.
    RefPtr<TableCell> hold(cell);
    // A cell handed out twice leaves its earlier row or the reuse queue.
    for (auto it = shown_.begin(); it != shown_.end(); ++it) {
      if (it->second.get() == cell) {
        shown_.erase(it);
        break;
      }
    }
    reusable_.erase(std::remove_if(reusable_.begin(), reusable_.end(),
                                   [cell](const RefPtr<TableCell>& c) { return c.get() == cell; }),
                    reusable_.end());
    cell->setIndex(i);
    cell->setPosition(rowRect(i).origin);
    if (cell->parent() != container()) {
      // The cell is only changing parents, so it leaves the old one without clean-up, unlike in
      // setAside().
      if (cell->parent()) cell->removeFromParent(false);
      container()->addChild(cell);
    }
    shown_[i] = hold;
  }
  layingOut_ = false;
}

void TablePane::setAside(unsigned index) {
  auto it = shown_.find(index);
  if (it == shown_.end()) return;
  // This reference carries the cell from the map to the queue. The map entry goes before the
  // highlight, so a delegate told of the unhighlight no longer finds the row through
  // cellAtIndex().
  RefPtr<TableCell> cell = it->second;
  shown_.erase(it);
  if (touched_.get() == cell.get()) dropTouchedCell();
  cell->removeFromParent(true);
  cell->reset();
  reusable_.push_back(cell);
}

TableCell* TablePane::cellAtIndex(unsigned index) const {
  auto it = shown_.find(index);
  return it == shown_.end() ? nullptr : it->second.get();
}

TableCell* TablePane::dequeueCell() {
  if (reusable_.empty()) return nullptr;
  TableCell* cell = reusable_.front().get();
  // Erasing the queue entry drops its reference; the extra retain, given back by the autorelease
  // pool, keeps the cell valid for the caller.
  cell->retain();
  cell->autorelease();
  reusable_.erase(reusable_.begin());
  return cell;
}

std::vector<unsigned> TablePane::shownIndices() const {
  std::vector<unsigned> out;
  for (const auto& entry : shown_) out.push_back(entry.first);
  return out;
}

// --- touches ------------------------------------------------------------------

void TablePane::dropTouchedCell() {
  if (!touched_) return;
  // touched_ is emptied before the delegate runs, so a reload from inside the callback finds no
  // highlight and does not report it twice.
  RefPtr<TableCell> cell = std::move(touched_);
  if (TablePaneDelegate* d = tableDelegate()) d->cellUnhighlighted(this, cell.get());
}

bool TablePane::touchBegan(Touch* touch) {
  if (!ScrollPane::touchBegan(touch)) return false;
  long row = rowAt(container()->convertToNodeSpace(touch->location()));
  if (row >= 0) {
    if (TableCell* cell = cellAtIndex(static_cast<unsigned>(row))) {
      touched_ = cell;
      if (TablePaneDelegate* d = tableDelegate()) d->cellHighlighted(this, cell);
    }
  }
  return true;
}

void TablePane::touchMoved(Touch* touch) {
  if (!isTracking(touch)) return;
  RefPtr<TablePane> keep(this);
  ScrollPane::touchMoved(touch);
  if (touched_ && touch->location().distance(touch->startLocation()) > kTapSlop) dropTouchedCell();
}

void TablePane::touchEnded(Touch* touch) {
  if (!isTracking(touch)) return;
  RefPtr<TablePane> keep(this);
  // Taken before the highlight goes, since dropTouchedCell() empties touched_. The delegate thus
  // hears cellUnhighlighted before cellTouched.
  RefPtr<TableCell> cell = touched_;
  dropTouchedCell();
  // The unhighlight callback may have reloaded the table; a cell that is no longer in the
  // container gets no tap.
  if (cell && cell->parent() == container() &&
      touch->location().distance(touch->startLocation()) <= kTapSlop &&
      viewRectInWorld().containsPoint(touch->location())) {
    if (TablePaneDelegate* d = tableDelegate()) d->cellTouched(this, cell.get(), touch->locationInView());
  }
  ScrollPane::touchEnded(touch);
}

void TablePane::touchCancelled(Touch* touch) {
  if (!isTracking(touch)) return;
  RefPtr<TablePane> keep(this);
  dropTouchedCell();
  ScrollPane::touchCancelled(touch);
}

void TablePane::onExit() {
  // Leaving the stage drops the highlight without telling the delegate.
  touched_ = nullptr;
  ScrollPane::onExit();
}

}  // namespace trestle
