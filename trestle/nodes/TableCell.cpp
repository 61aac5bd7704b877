#include "trestle/nodes/TableCell.h"

namespace trestle {

TableCell* TableCell::create() {
  auto* c = new TableCell;
  if (!c->init()) {
    delete c;
    return nullptr;
  }
  c->autorelease();
  return c;
}

}  // namespace trestle
