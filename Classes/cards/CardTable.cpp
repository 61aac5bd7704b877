/*
 * Builds the paged card table, fills one page of it with rows and turns a touched cell back into
 * the card it shows. Rows are made in candidate order, one per cell, so the same cell index finds
 * both the candidate and its row node. Pages count from 0 when a table is added and from 1 when
 * rows are built or a touch is resolved.
 */
#include "cards/CardTable.h"

#include <algorithm>

#include "cards/CardRules.h"
#include "control/GodsCard.h"
#include "control/PageTableView.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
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
  // addChild has taken its own reference, so the table now lives as long as it stays on the
  // background; the pointer returned is borrowed.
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

void addCandidateRows(trestle::RefArray* rows, const std::vector<int32_t>& candidates, int page,
                      const std::vector<int32_t>& selection, OwnCardData* cards, BtnSelfFn callback, bool badge,
                      int rowTag) {
  if (!rows) return;
  const int count = static_cast<int>(candidates.size());
  for (int cell = 0; cell < cardrules::rowsOnPage(count, page); ++cell) {
    const int32_t id = candidates[static_cast<size_t>(cardrules::itemIndex(count, page, cell))];
    // Ticks are matched by id, not by cell, so they are right again when the page is rebuilt.
    const bool ticked = std::find(selection.begin(), selection.end(), id) != selection.end();
    auto* row = new GodsCard(LMSelCard::kTickImage, LMSelCard::kRowImage, callback, ticked);
    if (UserCard_V5* card = cards ? cards->getUserCardById(id) : nullptr) {
      row->setUserCard(card);
      if (badge) row->createGodStru();
    }
    row->setTag(rowTag);
    // Added even when the card is gone: leaving it out would shift the later rows, and rowAt would
    // then give touchedCandidate the wrong node.
    rows->add(row);
    row->release();
  }
}

bool touchedCandidate(const PageTableView* table, const trestle::TableCell* cell, int page,
                      const std::vector<int32_t>& candidates, const OwnCardData* cards, TouchedCandidate* out) {
  const int cellIndex = cellIndexOf(cell);
  const int index = cardrules::itemIndex(static_cast<int>(candidates.size()), page, cellIndex);
  // Tested before the vector is read. out is written only after every check, so on false it keeps
  // what the caller put there.
  if (index < 0) return false;
  const int32_t id = candidates[static_cast<size_t>(index)];
  const UserCard_V5* card = cards ? cards->getUserCardById(id) : nullptr;
  if (!card || !LMMemData::GetInstance()->findBaseCardById(card->nCardID)) return false;
  GodsCard* row = rowAt(table, cellIndex);
  if (!row) return false;
  *out = TouchedCandidate{id, card, row};
  return true;
}

}  // namespace cardtable
