#pragma once
// Panel 60, the replacement picker: the cards (or weapons) four growth
// panels choose from, ten rows a page. The entry record says who asks:
//
//   {59, bool cards}        the replacement panel: two cards or two weapons
//   {61, 1}, {63, 1}        order-skill rolling, refining: one card
//   {64, SelReplaceAsk*}    ascension: one card for the asked slot; the ask
//                           is freed here
//
// Any other record changes nothing (the caller and the kind stay). The
// list (ReplaceCandidates.h) is rebuilt and the picks emptied on every
// entry. A tap ticks a row, or unticks a ticked one; once the caller's
// number of picks is reached the picker switches back with {60, item id}
// (one pick) or {60, ReplacePicks*} (two, in tap order; the receiver frees
// them). Back returns to the caller without a record. No requests.
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelIds.h"
#include "control/TableViewDeleGate.h"

class PageTableView;

class SelReplaceLayer : public MainUi, public MenuDeleGate, public TableViewDeleGate {
 public:
  static constexpr int kTableTag = 100;
  static constexpr float kTableHeightLess = 160;
  static constexpr float kTableY = 80;
  static constexpr const char* kCardsCaption = "selCardReplace";
  static constexpr const char* kWeaponsCaption = "selWeaponReplace";
  static constexpr const char* kOneCardCaption = "SelectCardMenu";

  SelReplaceLayer();
  bool init() override;
  const char* getMidStr() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  int caller() const { return m_caller; }
  bool listsCards() const { return m_cards; }
  int ascensionSlot() const { return m_slot; }
  int otherCard() const { return m_otherItemId; }
  const std::vector<int>& candidates() const { return m_candidates; }
  const std::vector<int>& selection() const { return m_selection; }
  PageTableView* table() const { return m_table; }

 private:
  bool weaponRows() const { return m_caller == PanelId::ReplayceLayer && !m_cards; }
  void handBack();

  int m_caller = PanelId::MainPageLayer;
  bool m_cards = true;
  int m_slot = 0;
  int m_otherItemId = -1;
  std::vector<int> m_candidates;     // item ids, holder order
  std::vector<int> m_selection;      // item ids, tap order
  PageTableView* m_table = nullptr;  // child of the background
};
