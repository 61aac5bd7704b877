#pragma once
// Panel 19, the card that carries a weapon: every card of the player, the
// line-up's first (in slot order, with the in-battle mark), ten to a page,
// each with the weapon it carries now. Entered from the weapon detail with
// {18, weapon item id}.
//
// A tap sends 20018 (card, weapon) once and shows the network-wait box;
// further taps wait for the reply, whose EquOK, whatever the result, opens
// the weapon bag (15, no record). The client changes no card: the new
// carrier comes with the card-list push. The header's return hands
// {19, weapon item id} back to the detail (18), which keeps its own return
// panel. Cards are kept as item ids and looked up when shown or tapped.
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/WeaponCommands.h"

class PageTableView;

class EquGodLayer : public MainUi, public MenuDeleGate, public TableViewDeleGate, public EquGodLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kRowTag = 100;
  static constexpr float kTableHeightLess = 80;

  EquGodLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void EquOK() override;

  int weaponItemId() const { return m_weaponItemId; }
  bool ready() const { return m_ready; }
  const std::vector<int>& listed() const { return m_listed; }
  PageTableView* table() const { return m_table; }

 private:
  int m_weaponItemId = -1;
  int m_fromId = 0;           // kept, not used
  std::vector<int> m_listed;  // card item ids in display order
  int m_currentPage = 1;
  bool m_ready = true;
  PageTableView* m_table = nullptr;  // child of the background
};
