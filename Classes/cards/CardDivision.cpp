/*
 * Runs the card splitting list, from the choice of cards to the split request. Entering the panel
 * collects the item ids that may be split, and the paged table asks for rows built from them. A
 * tapped row gives its id to ask(), which remembers it and shows the question; the confirm sends
 * that remembered id. Only ids are kept, and the card is looked up again at each step, so one that
 * has gone meanwhile is passed over.
 */
#include "cards/CardDivision.h"

#include "cards/CardDivisionRules.h"
#include "control/CardDecomposeCell.h"
#include "control/PageTableView.h"
#include "control/PagedList.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "core/CardRecords.h"
#include "core/GlobalUserData.h"
#include "core/LMCard.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TableCell.h"

namespace {

const PanelRegistration kRegistration({PanelId::CardDivision,
                                       "CardDivision",
                                       makePanel<CardDivision>,
                                       false,
                                       "returnBtnStr",
                                       "CardSplit",
                                       "CardDecomposeBtn",
                                       {CardDecomposeCell::kRowImage, CardDecomposeCell::kNamePlate},
                                       {"affirmBtnStr.png", "cancelBtnStr.png"}});

constexpr int kBackTag = 0;
constexpr int kDecomposeTag = 2;
constexpr int kCardMode = 1;  // the decomposing panel's card list
constexpr const char* kConfirmCaption = "affirmBtnStr.png";
constexpr const char* kCancelCaption = "cancelBtnStr.png";

// Null without a holder or for an id it does not know, so each caller checks the result.
UserCard_V5* ownCard(int itemId) {
  const OwnCardData* cards = GlobalUserData::getInstance()->ownCardData;
  return cards ? cards->getUserCardById(itemId) : nullptr;
}

}  // namespace

CardDivision::CardDivision() : MainUi(PanelId::CardDivision) {
  // Called from the constructor, this runs this class's init() even if a subclass overrides it.
  init();
}

bool CardDivision::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

void CardDivision::onEnterTransitionStart(void* record) {
  MainUi::onEnterTransitionStart(record);  // no record is used; it is freed
}

void CardDivision::onEnter() {
  MainUi::onEnter();
  const GlobalUserData* g = GlobalUserData::getInstance();
  m_candidates = carddivision::candidates(g->ownCardData, g->battleCardId);
  // Forgets a choice left from an earlier visit to the panel.
  m_chosen = -1;
  // Without a candidate the header alone.
  if (!m_bg || m_candidates.empty()) return;
  m_table = pagedlist::add(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_candidates.size()), 1,
                           kTableTag);
}

void CardDivision::onExit() {
  MainUi::onExit();  // drops every child
  // The table was a child of the background, so the pointer must not outlive the children dropped
  // above.
  m_table = nullptr;
  m_toast.forget();
}

void CardDivision::menuCallBack(trestle::Node*, void* tag) {
  const int t = menuTagOf(tag);
  if (t != kBackTag && t != kDecomposeTag) return;
  switchPanel(PanelId::DeComposeChip, newTransitionRecord(PanelId::ComposeChip, kCardMode));
}

void CardDivision::synCardList() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  m_candidates = carddivision::candidates(g->ownCardData, g->battleCardId);
  // The ids are replaced first because createCellForTable reads m_candidates for the rows it
  // builds.
  pagedlist::refill(m_table, static_cast<int>(m_candidates.size()));
}

void CardDivision::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  const int count = static_cast<int>(m_candidates.size());
  for (int cell = 0; cell < pagedlist::rowsOnPage(count, page); ++cell) {
    // Maps a page and a place on it to a position in the whole candidate list.
    const int item = m_candidates[static_cast<size_t>(pagedlist::itemIndex(count, page, cell))];
    const UserCard_V5* card = ownCard(item);
    if (!card) {
      // A card the holder no longer knows gets no row; a row keeps its item
      // id as its tag, so a tap never reads a place on the page.
      trestle::log("CardDivision: card %d no longer owned", item);
      continue;
    }
    auto* row = new CardDecomposeCell;
    row->setData(*card);
    row->createCardSplit();
    row->setTag(item);
    rows->add(row);
    // Gives up the reference from new; from here the row lives as long as the array holds it.
    row->release();
  }
}

void CardDivision::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, trestle::Point,
                                            int) {
  // The missing index is ruled out before the cast to unsigned. The bound is the number of rows
  // really built, which is smaller than the page's share of cards when some were skipped.
  if (!cell || !m_table || !m_table->rows() || cell->index() == trestle::TableCell::kNoIndex) return;
  const auto at = static_cast<unsigned>(cell->index());
  if (at >= m_table->rows()->count()) return;
  auto* row = dynamic_cast<trestle::Node*>(m_table->rows()->at(at));
  // If the third card of a page was skipped, place 2 holds the fourth card, and the tag still
  // names that card.
  if (row) ask(row->tag());
}

void CardDivision::ask(int itemId) {
  const UserCard_V5* card = ownCard(itemId);
  const LMCard* base = card ? LMMemData::GetInstance()->findBaseCardById(card->nCardID.get()) : nullptr;
  if (!card || !base) return;
  // Set only once both the card and its base card are found, so an ignored tap leaves the earlier
  // choice alone. The confirm callback receives just a sender, which is why the id is kept here.
  m_chosen = itemId;
  const CardSplit split =
      LMMemData::GetInstance()->findCardSplitBystarGrade(card->cbStarLevel, card->cbExtraUpgrade);
  // An earlier question is closed first, so the one on screen belongs to m_chosen.
  m_toast.closePrompt();
  // The two nulls leave the cancel button without a target or callback.
  if (ToastLayer* prompt = m_toast.showPrompt(carddivision::prompt(base->name, split).c_str()))
    prompt->showTwoBnt(this, trestle::item(&CardDivision::confirmSplit), kConfirmCaption, nullptr, nullptr,
                       kCancelCaption);
}

void CardDivision::confirmSplit(trestle::Ref*) {
  m_toast.closePrompt();
  // The list is not touched here; it changes when synCardList runs.
  cardDivisonUp(m_chosen);
}
