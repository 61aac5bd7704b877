#pragma once
// The paged table the list screens share (the weapon bag, the replacement
// picker): ten rows a page over a list the panel keeps, the page
// arithmetic (with the page count every paged list uses), and the list
// index of a tapped row.
namespace trestle {
class Node;
class TableCell;
}  // namespace trestle

class PageTableView;
class TableViewDeleGate;

namespace pagedlist {

constexpr int kRowsPerPage = 10;

// `total` / `perPage` rounded up, 1 when there is nothing (or perPage < 1).
// Totals may come from the server: the sum is taken in 64 bits, and the
// count stops at the last page whose rows can still be numbered in an int
// (pages x perPage <= INT_MAX), so callers may multiply back.
int pagesFor(int perPage, int total);

// Pages of a list of `count` rows: count / 10 rounded up, at least 1.
int pageCount(int count);
// Rows on page p (from 1): all on a single page, the rest on the last
// page, ten before it, none outside the pages or for an empty list.
int rowsOnPage(int count, int page);
// The list index of row `cell` of page p; -1 when that row is not shown.
int itemIndex(int count, int page, int cell);

// A table of `count` rows on `background` at (0, y), as wide as it and
// `heightLess` points shorter, opening on page `firstPage` (from 1); the
// background holds the only reference. Its rows come from `delegate`.
PageTableView* add(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                   int count, int firstPage, int tag);
// As add, after taking off the background's child tagged `tag` (the table
// an earlier reply put there).
PageTableView* replace(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                       int count, int firstPage, int tag);
// Back to page 1 over `count` rows, reloaded; nothing without a table.
void refill(PageTableView* table, int count);
// The list index of the row in `cell` on page `page` of `count` rows; -1
// when the cell shows none.
int tappedIndex(const trestle::TableCell* cell, int count, int page);

}  // namespace pagedlist
