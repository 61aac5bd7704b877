#pragma once
// The paged table view asks its panel for the rows of a page and reports
// taps on them. Pages count from 1.
#include "trestle/base/Geometry.h"

namespace trestle {
class RefArray;
class TableCell;
class TablePane;
}  // namespace trestle

class TableViewDeleGate {
 public:
  // Append the row nodes of page `page`, top row first, to the empty
  // array; each row's content size sets its height.
  virtual void createCellForTable(trestle::RefArray* rows, int page) = 0;
  // The row in `cell` (its index is the row's position on the page) was
  // tapped at `point`, in view coordinates (origin top-left, y down).
  virtual void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell,
                                        trestle::Point point, int page) = 0;

 protected:
  ~TableViewDeleGate() = default;
};
