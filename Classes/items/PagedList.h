#pragma once
// The paged table the weapon bag screens share: ten rows a page over a
// list the panel keeps, and the list index of a tapped row.
namespace trestle {
class Node;
class TableCell;
}  // namespace trestle

class PageTableView;
class TableViewDeleGate;

namespace pagedlist {

// A table of `count` rows on `background` at (0, y), as wide as it and
// `heightLess` points shorter, opening on page `firstPage` (from 1); the
// background holds the only reference. Its rows come from `delegate`.
PageTableView* add(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                   int count, int firstPage, int tag);
// Back to page 1 over `count` rows, reloaded; nothing without a table.
void refill(PageTableView* table, int count);
// The list index of the row in `cell` on page `page` of `count` rows; -1
// when the cell shows none.
int tappedIndex(const trestle::TableCell* cell, int count, int page);

}  // namespace pagedlist
