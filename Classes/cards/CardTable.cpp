#include "cards/CardTable.h"

#include "cards/CardRules.h"
#include "control/GodsCard.h"
#include "control/PageTableView.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TableCell.h"

namespace cardtable {

PageTableView* add(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                   int count, int startPage, int tag) {
  const trestle::Size bg = background->contentSize();
  // Both axes, as every paged list: the horizontal swipe turns the pages.
  auto* table =
      new PageTableView(trestle::ScrollDirection::Both, trestle::Size(bg.width, bg.height - heightLess));
  table->setTableViewDelegate(delegate);
  table->setTableViewScrollPage(cardrules::kRowsPerPage, count, startPage);
  table->setPosition(0, y);
  background->addChild(table, 0, tag);
  table->release();
  return table;
}

int refill(PageTableView* table, int count) {
  if (!table) return 1;
  const int pages = table->setTableViewScrollPage(cardrules::kRowsPerPage, count, 0);
  table->setFresh(true);
  return pages;
}

GodsCard* rowAt(const PageTableView* table, int cellIndex) {
  trestle::RefArray* rows = table ? table->rows() : nullptr;
  if (!rows || cellIndex < 0 || static_cast<unsigned>(cellIndex) >= rows->count()) return nullptr;
  return dynamic_cast<GodsCard*>(rows->at(static_cast<unsigned>(cellIndex)));
}

int cellIndexOf(const trestle::TableCell* cell) {
  if (!cell || cell->index() == trestle::TableCell::kNoIndex) return -1;
  return static_cast<int>(cell->index());
}

}  // namespace cardtable
