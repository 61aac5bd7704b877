#pragma once
// Panel 26, the evolution materials: six set rows of five materials with
// the player's counts and complete sets. A tap on a material opens where it
// drops (33, record {26, goods id}) when the player has one of its drop
// chapters, else says that none is unlocked. The right button opens the
// goods selling (32).
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"

class PageTableView;

class CardEvolveChipLayer : public MainUi, public MenuDeleGate, public TableViewDeleGate {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kRowTag = 100;
  static constexpr int kSellTag = 2;
  static constexpr const char* kNotUnlockedText = "您尚未解锁掉落该素材的副本关卡";

  CardEvolveChipLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  // How many of the player's chapters drop the material.
  static int getCopyList(int goodsId);

  PageTableView* table() const { return m_table; }

 private:
  PageTableView* m_table = nullptr;  // child of the background
};
