/*
 * Splits a list into pages of ten rows and keeps the table that shows them on a background node.
 * The page functions build on one another, so a tapped cell is turned back into a list index by
 * the same arithmetic that counted the pages. Callers number pages from 1, while the table takes
 * its start page from 0.
 */
#include "control/PagedList.h"

#include <climits>

#include "control/PageTableView.h"
#include "trestle/nodes/TableCell.h"

namespace pagedlist {

int pagesFor(int perPage, int total) {
  if (perPage < 1 || total <= 0) return 1;
  const long long pages = (static_cast<long long>(total) + perPage - 1) / perPage;
  // With ten rows a page the cap is 214748364; a total of INT_MAX would round up to 214748365
  // pages, and multiplying that back by ten would overflow an int.
  const long long numbered = INT_MAX / perPage;
  return static_cast<int>(pages < numbered ? pages : numbered);
}

int pageCount(int count) {
  return pagesFor(kRowsPerPage, count);
}

int rowsOnPage(int count, int page) {
  const int pages = pageCount(count);
  if (count <= 0 || page < 1 || page > pages) return 0;
  if (pages == 1) return count;
  // For 23 rows, page 3 holds 23 - 20 = 3.
  if (page == pages) return count - (page - 1) * kRowsPerPage;
  return kRowsPerPage;
}

int itemIndex(int count, int page, int cell) {
  if (cell < 0 || cell >= rowsOnPage(count, page)) return -1;
  return (page - 1) * kRowsPerPage + cell;
}

PageTableView* add(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                   int count, int firstPage, int tag) {
  const trestle::Size bg = background->contentSize();
  // Both axes, as every paged list: the horizontal swipe turns the pages.
  auto* table =
      new PageTableView(trestle::ScrollDirection::Both, trestle::Size(bg.width, bg.height - heightLess));
  table->setTableViewDelegate(delegate);
  table->setTableViewScrollPage(kRowsPerPage, count, firstPage - 1);
  table->setPosition(0, y);
  background->addChild(table, 0, tag);
  // The background's reference now keeps the table alive, so the returned pointer is good only
  // while the table stays attached.
  table->release();
  return table;
}

PageTableView* replace(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                       int count, int firstPage, int tag) {
  if (trestle::Node* old = background->getChildByTag(tag)) old->removeFromParent(true);
  return add(background, delegate, heightLess, y, count, firstPage, tag);
}

void refill(PageTableView* table, int count) {
  if (!table) return;
  table->setTableViewScrollPage(kRowsPerPage, count, 0);
  table->setFresh(true);
}

int tappedIndex(const trestle::TableCell* cell, int count, int page) {
  if (!cell || cell->index() == trestle::TableCell::kNoIndex) return -1;
  return itemIndex(count, page, static_cast<int>(cell->index()));
}

}  // namespace pagedlist
