/*
 * Sets up the paged table, sends it back to its first page, and turns a touched cell into a list
 * index.
 */
#include "items/PagedList.h"

#include "control/PageTableView.h"
#include "items/WeaponRules.h"
#include "trestle/nodes/TableCell.h"

namespace pagedlist {

PageTableView* add(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                   int count, int firstPage, int tag) {
  const trestle::Size bg = background->contentSize();
  // Both axes, as every paged list: the horizontal swipe turns the pages.
  auto* table =
      new PageTableView(trestle::ScrollDirection::Both, trestle::Size(bg.width, bg.height - heightLess));
  table->setTableViewDelegate(delegate);
  // Callers count pages from 1, the table from 0: firstPage 1 goes in as 0.
  table->setTableViewScrollPage(weaponrules::kRowsPerPage, count, firstPage - 1);
  table->setPosition(0, y);
  background->addChild(table, 0, tag);
  // The background took its own reference in addChild, so the creation reference is given up.
  table->release();
  return table;
}

void refill(PageTableView* table, int count) {
  if (!table) return;
  table->setTableViewScrollPage(weaponrules::kRowsPerPage, count, 0);
  table->setFresh(true);
}

int tappedIndex(const trestle::TableCell* cell, int count, int page) {
  // Tested before the cast, so kNoIndex never reaches itemIndex.
  if (!cell || cell->index() == trestle::TableCell::kNoIndex) return -1;
  return weaponrules::itemIndex(count, page, static_cast<int>(cell->index()));
}

}  // namespace pagedlist
