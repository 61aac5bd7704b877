#pragma once
// Callback interfaces of the scroll and table panes. Every operation has a
// do-nothing default so that a panel base can derive from all of them and a
// panel overrides only what it uses.
#include "trestle/base/Geometry.h"

namespace trestle {

class ScrollPane;
class TableCell;
class TablePane;

class ScrollPaneDelegate {
 public:
  virtual ~ScrollPaneDelegate() = default;
  virtual void scrolled(ScrollPane*) {}
  virtual void zoomed(ScrollPane*) {}
};

class TablePaneDataSource {
 public:
  virtual ~TablePaneDataSource() = default;
  virtual Size cellSize(TablePane*, unsigned /*index*/) { return Size(); }
  // A cell for the row, or null.
  virtual TableCell* cellAt(TablePane*, unsigned /*index*/) { return nullptr; }
  virtual unsigned cellCount(TablePane*) { return 0; }
};

class TablePaneDelegate : public ScrollPaneDelegate {
 public:
  // `viewPoint`: where the finger was, in view coordinates (origin top-left).
  virtual void cellTouched(TablePane*, TableCell*, Point /*viewPoint*/) {}
  virtual void cellHighlighted(TablePane*, TableCell*) {}
  virtual void cellUnhighlighted(TablePane*, TableCell*) {}
};

}  // namespace trestle
