/*
 * Creates table cells through init() and hands them out autoreleased.
 */
#include "trestle/nodes/TableCell.h"

namespace trestle {

TableCell* TableCell::create() {
  auto* c = new TableCell;
  return autoreleasedIf(c, c->init());
}

}  // namespace trestle
