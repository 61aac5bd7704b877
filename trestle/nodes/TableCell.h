#pragma once
// One row of a table pane: a plain node that remembers which row it shows.
// The table places it at its row's lower-left corner; the cell's own content
// size is whatever its maker gives it (the row's slot is what the table
// hit-tests).
#include "trestle/nodes/Node.h"

namespace trestle {

class TableCell : public Node {
 public:
  static constexpr unsigned kNoIndex = ~0u;
  static TableCell* create();

  unsigned index() const { return index_; }
  void setIndex(unsigned index) { index_ = index; }
  // Forgets the row (the table calls this when it sets the cell aside).
  virtual void reset() { index_ = kNoIndex; }

 private:
  unsigned index_ = kNoIndex;
};

}  // namespace trestle
