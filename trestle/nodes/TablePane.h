#pragma once
// A scroll pane whose container holds one cell per row, laid out along the
// pane's axis (horizontal panes left to right; vertical and two-axis panes
// top-down or bottom-up). Rows come from a data source: their count and
// sizes are read on reloadData(), their cells are asked for only while the
// row is in sight (a row counts when it overlaps the view by more than an
// edge). A cell whose row leaves the view is removed from the container
// (with clean-up), forgets its index and waits in a reuse queue, from which
// the data source takes it again with dequeueCell().
//
// Layout along the axis: row i occupies [start(i), start(i + 1)) where the
// starts are the running sum of the rows' sizes; top-down puts row 0 at the
// top of the container, so the container is (view width) x (sum of heights)
// and row i's lower edge is at sum - start(i + 1). The container's scale is
// taken to be 1.
//
// reloadData() sets every cell aside, reads the rows again and returns to
// the start of the fill: top-down shows the first rows at the top of the
// view, i.e. offset (0, view height - sum of heights), which is also where
// a table shorter than its view rests; bottom-up and horizontal return to
// (0, 0). Callers that want to keep their place save the offset before the
// reload and set it again after.
//
// Taps: a touch that begins on a shown cell highlights it; when the finger
// moves more than kTapSlop points from where it went down the highlight goes
// and no tap follows; when the touch ends inside the view on screen the
// highlight is removed and the delegate's cellTouched gets the cell and the
// touch location in view coordinates (origin top-left, y down).
#include <map>
#include <utility>
#include <vector>

#include "trestle/base/RefPtr.h"
#include "trestle/nodes/ScrollPane.h"
#include "trestle/nodes/TableCell.h"

namespace trestle {

enum class FillOrder { TopDown, BottomUp };

class TablePane : public ScrollPane {
 public:
  static constexpr float kTapSlop = 7;

  // Direction vertical, fill top-down. Not loaded until reloadData().
  static TablePane* create(TablePaneDataSource* source, Size viewSize);
  TablePane();
  ~TablePane() override;
  bool initWithDataSource(TablePaneDataSource* source, Size viewSize);

  // Not owned.
  void setDataSource(TablePaneDataSource* source) { source_ = source; }
  TablePaneDataSource* dataSource() const { return source_; }
  // The pane's delegate (setDelegate) when it is a table delegate.
  TablePaneDelegate* tableDelegate() const;

  void setFillOrder(FillOrder order) { fill_ = order; }
  FillOrder fillOrder() const { return fill_; }

  void reloadData();
  // The cell shown for the row; null when the row is not in sight.
  TableCell* cellAtIndex(unsigned index) const;
  // A cell set aside earlier (autoreleased), or null.
  TableCell* dequeueCell();

  // As read by the last reload.
  unsigned rowCount() const { return static_cast<unsigned>(starts_.empty() ? 0 : starts_.size() - 1); }
  // The row's slot in the container's space.
  Rect rowRect(unsigned index) const;
  // Rows with a cell, ascending.
  std::vector<unsigned> shownIndices() const;
  size_t reusableCount() const { return reusable_.size(); }

  Point minContainerOffset() const override;
  Point maxContainerOffset() const override;

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;
  void onExit() override;

 protected:
  void offsetChanged() override;

 private:
  float totalExtent() const { return starts_.empty() ? 0 : starts_.back(); }
  // Rows [first, last) in sight at the current offset.
  std::pair<unsigned, unsigned> rowsInSight() const;
  // The row under a point of the container's space; -1 when none.
  long rowAt(Point inContainer) const;
  // Distance from the fill's start of a container coordinate on the axis.
  float fillDistance(Point inContainer) const;
  void layoutCells();
  void setAside(unsigned index);
  void dropTouchedCell();

  TablePaneDataSource* source_ = nullptr;
  FillOrder fill_ = FillOrder::TopDown;
  bool vertical_ = true;                         // layout axis as of the last reload
  std::vector<float> starts_;                    // rowCount() + 1 running sums, empty before a reload
  std::map<unsigned, RefPtr<TableCell>> shown_;  // also children of the container
  std::vector<RefPtr<TableCell>> reusable_;
  RefPtr<TableCell> touched_;
  bool layingOut_ = false;
};

}  // namespace trestle
