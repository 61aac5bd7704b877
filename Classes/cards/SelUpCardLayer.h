#pragma once
// Panel 22, the one card picker: the player's cards, ten a page, ticked
// and handed back to the panel that opened it. The entry record's sender
// sets the mode:
//
//   {12, _}, {0, _}   team: every card, the line-up ticked; at least one
//                     and at most five, their leadership costs within the
//                     limit. Confirm saves the line-up (20010 with the five
//                     ids and -1 for the helper's slot, then 20004 with the
//                     captain, the first ticked card) and returns to the
//                     opener without a record; return changes nothing.
//   {20, target}      feeding: cards in no battle slot, not the target; the
//                     fifth tick, confirm or return hand {22, ticked} to 20
//                     (return an empty list).
//   {21, card}        evolution material: cards in no battle slot with the
//                     card's base card, upgrade 0, not the card; the first
//                     tick hands {22, ticked} to 21, return an empty list.
//
// No record keeps the previous mode and ticks; a record of another sender
// is freed and changes nothing. The handed payload points at this panel's
// own list (control/PickedCards.h), unchanged until the next entry. A tap
// on a row's card picture (x < 136) opens the card's detail popup instead.
// A card-list push (20003) while it shows rebuilds the list on page 1.
// Listed and ticked cards are kept as item ids.
#include <cstdint>
#include <vector>

#include "cards/CardRules.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PickedCards.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/CardCommands.h"

class CMenuUi;
class PageTableView;

class SelUpCardLayer : public MainUi,
                       public MenuDeleGate,
                       public TableViewDeleGate,
                       public SelUpCardLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kBackTag = 0;
  static constexpr int kResetTag = 3;
  static constexpr int kConfirmTag = 4;
  static constexpr float kTableHeightLess = 160;
  static constexpr float kTableY = 80;
  // Touches left of this (view x) fall on a row's card picture.
  static constexpr float kPictureWidth = 136;
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kResetCaption = "resetBtnStr.png";
  static constexpr const char* kConfirmCaption = "affirmBtnStr.png";
  static constexpr const char* kPlate = "ui/nameBG.png";
  static constexpr const char* kAtLeastOneText = "至少要选择一张卡牌";
  static constexpr const char* kAtMostFiveText = "最多选择五张卡牌";
  static constexpr const char* kNoLeadershipText = "领导力不足";

  SelUpCardLayer();
  bool init() override;

  const char* getMidStr() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void UpdateList() override;

  cardrules::PickerMode mode() const { return m_mode; }
  int openerId() const { return m_openerId; }
  const std::vector<int32_t>& candidates() const { return m_candidates; }
  const PickedCards& selection() const { return m_selection; }
  PageTableView* table() const { return m_table; }
  CMenuUi* menu() const { return m_menu; }
  trestle::TextLabel* leaderLabel() const { return m_leaderLabel; }

 private:
  bool teamMode() const { return m_mode == cardrules::PickerMode::Team; }
  void getAllCard();
  void UpDateLeaderPower();
  void saveTeam();
  void handBack();
  void showMessage(const char* text);
  void guideAfterTick();

  cardrules::PickerMode m_mode = cardrules::PickerMode::Team;
  int m_openerId = 0;  // team: 12 or 0; feeding 20; evolution 21
  int m_target = -1;   // feeding: the fed card; evolution: the record's card
  std::vector<int32_t> m_candidates;
  PickedCards m_selection;
  int m_currentPage = 1;
  PageTableView* m_table = nullptr;  // child of the background
  CMenuUi* m_menu = nullptr;
  trestle::TextLabel* m_leaderLabel = nullptr;
};
