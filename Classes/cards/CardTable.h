#pragma once
// The paged card table of the card screens (list, selling, picker): ten
// GodsCard rows a page over a list the panel keeps, and the row a tapped
// cell shows.
#include <cstdint>
#include <vector>

#include "control/BtnSelf.h"
#include "trestle/nodes/Node.h"

namespace trestle {
class RefArray;
class TableCell;
}  // namespace trestle

class GodsCard;
class OwnCardData;
struct UserCard_V5;
class PageTableView;
class TableViewDeleGate;

namespace cardtable {

// A table of `count` rows on `background` at (0, y), as wide as it and
// `heightLess` points shorter, opening on page `startPage` (0-based); the
// background holds the only reference. Its rows come from `delegate`.
PageTableView* add(trestle::Node* background, TableViewDeleGate* delegate, float heightLess, float y,
                   int count, int startPage, int tag);
// Back to page 1 over `count` rows, reloaded; the page count, 1 without a table.
int refill(PageTableView* table, int count);
// The row node of the page showing at `cellIndex`, or null.
GodsCard* rowAt(const PageTableView* table, int cellIndex);
// The index of a tapped cell on its page; -1 for a cell that shows no row.
int cellIndexOf(const trestle::TableCell* cell);

// Adds to `rows` the rows of page `page` (from 1) of `candidates` (card
// item ids): a row each, ticked when its id is in `selection`, calling
// back `callback` (none: null) and tagged `rowTag`. A row reads the card's
// record from `cards` only while it is built (with the leadership badge
// when `badge`); an id the holder no longer has leaves its row empty.
void addCandidateRows(trestle::RefArray* rows, const std::vector<int32_t>& candidates, int page,
                      const std::vector<int32_t>& selection, OwnCardData* cards, BtnSelfFn callback, bool badge,
                      int rowTag = trestle::kNoTag);

// The candidate under a tapped cell of page `page` (from 1), as built by
// addCandidateRows.
struct TouchedCandidate {
  int32_t id = -1;
  const UserCard_V5* card = nullptr;  // the holder's record
  GodsCard* row = nullptr;
};
// False when the cell shows no candidate, the holder no longer has the
// card, the base card table lacks it or the table holds no row there.
bool touchedCandidate(const PageTableView* table, const trestle::TableCell* cell, int page,
                      const std::vector<int32_t>& candidates, const OwnCardData* cards, TouchedCandidate* out);

}  // namespace cardtable
