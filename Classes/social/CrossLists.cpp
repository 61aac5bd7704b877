/*
 * Works out which rows a page of ten holds and swaps a background's paged table for a new one;
 * listIndex relies on rowsOnPage to reject rows outside the page.
 */
#include "social/CrossLists.h"

#include "control/PageTableView.h"
#include "trestle/nodes/Node.h"

namespace cross {

int rowsOnPage(int count, int page) {
  if (count <= 0 || page < 1 || (page - 1) * kRowsPerPage >= count) return 0;
  // Of 25 rows, page 3 has 5 left and takes 25 % 10 = 5. A full last page, such as page 2 of 20,
  // takes the first branch, so the remainder is never 0 here.
  return count - (page - 1) * kRowsPerPage >= kRowsPerPage ? kRowsPerPage : count % kRowsPerPage;
}

int listIndex(int count, int page, int row) {
  if (row < 0 || row >= rowsOnPage(count, page)) return -1;
  return (page - 1) * kRowsPerPage + row;
}

PageTableView* replaceTable(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                            int count) {
  if (!background) return nullptr;
  if (trestle::Node* old = background->getChildByTag(kTableTag)) old->removeFromParent(true);
  const trestle::Size bg = background->contentSize();
  // Both axes, as every paged list: the horizontal swipe turns the pages.
  auto* table = new PageTableView(trestle::ScrollDirection::Both, trestle::Size(bg.width, bg.height - heightLess));
  table->setTableViewDelegate(delegate);
  table->setTableViewScrollPage(kRowsPerPage, count, 0);
  table->setPosition(0, y);
  background->addChild(table, 0, kTableTag);
  // Gives up the reference from new; the returned pointer is good as long as the table stays a
  // child.
  table->release();
  return table;
}

}  // namespace cross
