#pragma once
// What the cross-server list panels build alike: pages of 10 rows and the
// paged table that each reply puts in place of the one before.
namespace trestle {
class Node;
}
class PageTableView;
class TableViewDeleGate;

namespace cross {

constexpr int kRowsPerPage = 10;
constexpr int kTableTag = 100;

// Rows on page `page` (from 1) of `count`; 0 for a page before the first
// or past the last.
int rowsOnPage(int count, int page);
// The list index of row `row` on page `page`, or -1 when the page holds no
// such row.
int listIndex(int count, int page, int row);

// Replaces the background's kTableTag table by a new paged table of
// `count` rows, 10 a page from page 1, as wide as the background and
// `heightLess` shorter, at (0, y); the background holds the only reference.
PageTableView* replaceTable(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                            int count);

}  // namespace cross
