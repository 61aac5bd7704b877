/*
 * Shows a paged list of cards or weapons, collects the picks another panel needs and switches back
 * with them. The entry record sets the caller and the kind; onEnter then builds the candidates
 * from both, and createCellForTable turns one page of them into rows. Taps change m_selection
 * until picksNeeded(m_caller) is reached, when handBack packs the picks. m_caller decides the
 * caption, the row type, the number of picks and the panel to return to, so it must be set before
 * the list is built.
 */
#include "cards/SelReplaceLayer.h"

#include <algorithm>
#include <string>

#include "cards/ReplaceCandidates.h"
#include "cards/ReplaceRecords.h"
#include "control/GodsCard.h"
#include "control/PageTableView.h"
#include "control/PagedList.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/WeaponUI.h"
#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TableCell.h"

namespace {

// The two caption constants are bare names because getMidStr returns them that way; here they are
// listed with .png added.
const PanelRegistration kRegistration({PanelId::SelReplaceLayer,
                                       "SelReplaceLayer",
                                       makePanel<SelReplaceLayer>,
                                       false,
                                       "returnBtnStr",
                                       SelReplaceLayer::kOneCardCaption,
                                       nullptr,
                                       {LMSelCard::kRowImage, LMSelCard::kTickImage, LMSelCard::kNamePlate,
                                        PageTableView::kBadgeImage},
                                       {std::string(SelReplaceLayer::kCardsCaption) + ".png",
                                        std::string(SelReplaceLayer::kWeaponsCaption) + ".png"}});

constexpr int kBackTag = 0;

}  // namespace

SelReplaceLayer::SelReplaceLayer() : MainUi(PanelId::SelReplaceLayer) {
  init();
}

bool SelReplaceLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  return true;
}

const char* SelReplaceLayer::getMidStr() {
  if (m_caller != PanelId::ReplayceLayer) return kOneCardCaption;
  return m_cards ? kCardsCaption : kWeaponsCaption;
}

// --- entering and leaving -------------------------------------------------------

void SelReplaceLayer::onEnterTransitionStart(void* data) {
  // What the panel needs is copied into members here, because the record does not outlive the base
  // call at the end.
  if (const TransitionRecord* record = transitionRecordOf(data)) {
    switch (record->id) {
      case PanelId::ReplayceLayer:
      case PanelId::SkillReplaceLayer:
      case PanelId::SuccinctLayer:
        m_caller = record->id;
        // The payload is a plain flag for these senders: 0 means weapons, anything else cards.
        // Weapon rows also need ReplayceLayer as the caller, see weaponRows.
        m_cards = record->payload != 0;
        break;
      case PanelId::CardFlyLayer: {
        // The ask is this panel's to free, whatever it says.
        auto* ask = reinterpret_cast<SelReplaceAsk*>(record->payload);
        m_caller = record->id;
        m_cards = true;
        // A null ask falls back to the main slot and -1 for the other card. Both fields are copied
        // before the delete, and deleting null does nothing.
        m_slot = ask ? ask->slot : replacepick::kMainSlot;
        m_otherItemId = ask ? ask->otherItemId : -1;
        delete ask;
        break;
      }
      default:
        break;
    }
  }
  MainUi::onEnterTransitionStart(data);  // frees the record
}

void SelReplaceLayer::onEnter() {
  MainUi::onEnter();
  const GlobalUserData* g = GlobalUserData::getInstance();
  // Old ticks never survive a new entry, while the caller and the kind do if no known sender set
  // them.
  m_selection.clear();
  m_candidates = replacepick::candidates({m_caller, m_cards, m_slot, m_otherItemId}, g->ownCardData,
                                         g->ownWeaponData, g->battleCardId);
  // An empty list shows the header alone.
  if (!m_bg || m_candidates.empty()) return;
  m_table = pagedlist::add(m_bg, this, kTableHeightLess, kTableY, static_cast<int>(m_candidates.size()), 1,
                           kTableTag);
}

void SelReplaceLayer::onExit() {
  MainUi::onExit();  // drops every child
  // The table went with the background's children. The null makes tableCellTouchedCallBack ignore
  // taps until onEnter adds a new table.
  m_table = nullptr;
}

void SelReplaceLayer::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) != kBackTag) return;
  // Cleared before the switch, so that the caller is entered without picks and can tell a return
  // from a choice.
  clearTransitionRecord(this);
  switchPanel(m_caller);
}

// --- rows -------------------------------------------------------------------------

void SelReplaceLayer::createCellForTable(trestle::RefArray* rows, int page) {
  if (!rows) return;
  const GlobalUserData* g = GlobalUserData::getInstance();
  const int count = static_cast<int>(m_candidates.size());
  const bool skillNames = m_caller == PanelId::SkillReplaceLayer || m_caller == PanelId::SuccinctLayer;
  for (int cell = 0; cell < pagedlist::rowsOnPage(count, page); ++cell) {
    const int item = m_candidates[static_cast<size_t>(pagedlist::itemIndex(count, page, cell))];
    // Rows are built anew for a page, so the tick comes from m_selection and not from an earlier
    // row object.
    const bool ticked = std::find(m_selection.begin(), m_selection.end(), item) != m_selection.end();
    // A row carries its item id as its tag: a candidate that has left the
    // holder gets no row, so a tap reads the id from the row, not from
    // its place on the page.
    if (weaponRows()) {
      const tagNetUserWeapon* weapon = g->ownWeaponData ? g->ownWeaponData->getUserWeaponById(item) : nullptr;
      if (!weapon) {
        trestle::log("SelReplaceLayer: weapon %d no longer owned", item);
        continue;
      }
      auto* row = new WeaponUI(ticked);
      row->setUserCard(*weapon);
      row->setTag(item);
      rows->add(row);
      // Gives up the reference that came with new, after the array has taken the row.
      row->release();
      continue;
    }
    UserCard_V5* card = g->ownCardData ? g->ownCardData->getUserCardById(item) : nullptr;
    if (!card) {
      trestle::log("SelReplaceLayer: card %d no longer owned", item);
      continue;
    }
    auto* row = new GodsCard(LMSelCard::kTickImage, LMSelCard::kRowImage, nullptr, ticked);
    row->setUserCard(card);
    if (skillNames) row->showOrderSkill();
    row->setTag(item);
    rows->add(row);
    row->release();
  }
}

void SelReplaceLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell,
                                               trestle::Point point, int) {
  if (!cell || !m_table || !m_table->rows() || cell->index() == trestle::TableCell::kNoIndex) return;
  // As unsigned, a negative index becomes a huge number, so the one comparison with the count
  // below covers both ends.
  const auto at = static_cast<unsigned>(cell->index());
  if (at >= m_table->rows()->count()) return;
  auto* row = dynamic_cast<BtnWithSel*>(m_table->rows()->at(at));
  if (!row) return;
  const int item = row->tag();

  // The selection is searched by item id, so an id is in it at most once: a second tap on the same
  // row removes it instead of adding it again.
  const auto picked = std::find(m_selection.begin(), m_selection.end(), item);
  if (picked != m_selection.end()) {
    m_selection.erase(picked);
    row->unSelect();
    return;
  }
  m_selection.push_back(item);
  row->select(point);
  // With two picks needed, the first tick leaves the size at 1 and the list stays open; the second
  // makes it 2 and hands back. With one pick needed, the first tick already ends the choice.
  if (static_cast<int>(m_selection.size()) >= replacepick::picksNeeded(m_caller)) handBack();
}

void SelReplaceLayer::handBack() {
  // A single pick travels as the item id itself, with nothing to free. Two picks do not fit that
  // form and go as a heap object that belongs to the receiver, first tap first.
  intptr_t payload = m_selection.front();
  if (replacepick::picksNeeded(m_caller) == 2) {
    auto* picks = new ReplacePicks;
    picks->first = m_selection[0];
    picks->second = m_selection[1];
    payload = reinterpret_cast<intptr_t>(picks);
  }
  switchPanel(m_caller, newTransitionRecord(PanelId::SelReplaceLayer, payload));
}
