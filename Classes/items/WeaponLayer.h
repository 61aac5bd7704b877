#pragma once
// Panel 15, the weapon bag: the player's weapons ten to a page with the
// bag bar (count over the bag limit, the count red at the limit).
//
// A tapped row opens the weapon's detail (18) with {15, weapon item id};
// the header's right button opens the selling list (16, no record). The
// page is remembered: the detail's return hands back a record ({18, 0}),
// which reopens the page the player left, while every entry without a
// record starts on page 1. The weapon-list and card-list pushes and the
// equip reply rebuild the list from page 1 (UpdateList).
//
// The listed weapons are kept as item ids and looked up when a page is
// built or a row tapped.
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"
#include "items/FillBar.h"
#include "net/commands/WeaponCommands.h"

class PageTableView;

class WeaponLayer : public MainUi, public MenuDeleGate, public TableViewDeleGate, public WeaponLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr float kTableHeightLess = 140;
  static constexpr float kTableY = 60;
  static constexpr const char* kBarCaption = "法宝背包上限";

  WeaponLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void UpdateList() override;

  PageTableView* table() const { return m_table; }
  int currentPage() const { return m_currentPage; }
  int rememberedPage() const { return m_rememberedPage; }
  const std::vector<int>& listed() const { return m_listed; }
  trestle::TextLabel* countLabel() const { return m_bagBar.countLabel(); }
  trestle::TextLabel* limitLabel() const { return m_bagBar.limitLabel(); }

 private:
  void addBagBar();

  PageTableView* m_table = nullptr;  // child of the background
  std::vector<int> m_listed;         // weapon item ids
  int m_currentPage = 1;
  int m_rememberedPage = 1;
  FillBar m_bagBar;
};
