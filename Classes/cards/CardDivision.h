#pragma once
// Panel 53, splitting a card into card fragments: the cards that may be
// split (in no battle slot, with a row in the split table), ten to a page.
// A tap on a row asks whether to split the card, naming what the split
// yields and costs; the confirm sends 20050, the cancel nothing. The reply
// (20051) is told by its handler whatever panel shows; the card list push
// that follows a split (20003) rebuilds the list. Both header buttons lead
// to the fragment decomposing panel (28) in its card mode ({27, 1}).
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/CardCommands.h"

class PageTableView;
class ToastLayer;

class CardDivision : public MainUi,
                     public MenuDeleGate,
                     public TableViewDeleGate,
                     public CardDivisionReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr float kTableHeightLess = 160;
  static constexpr float kTableY = 80;
  static constexpr int kToastZ = 1;

  CardDivision();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void synCardList() override;
  // The question's confirm.
  void confirmSplit(trestle::Ref* sender);

  const std::vector<int>& candidates() const { return m_candidates; }
  int chosenCard() const { return m_chosen; }
  PageTableView* table() const { return m_table; }
  // The question shown last, while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  void ask(int itemId);

  std::vector<int> m_candidates;
  int m_chosen = -1;
  PageTableView* m_table = nullptr;  // child of the background
  PanelToast m_toast{this, kToastZ};
};
