#pragma once
// Panel 32, goods selling: every goods entry the player owns on one page;
// minus and plus choose how many of each material (goods 1 to 30) to sell
// and add up the silver; the sell button sends the choice (20044) when the
// total is above 0. The reply (20045) is told in a self-closing box; a sale
// clears the choice. The goods push (20035) rebuilds the rows with nothing
// chosen, or removes the table when no goods are left.
//
// The chosen counts are indexed by goods id and sized by the goods table's
// highest id; goods the sale request does not carry (the ascension pill)
// get no buttons.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"
#include "items/ChipRules.h"
#include "net/commands/GoodsCommands.h"

class PageTableView;
namespace trestle {
class TextLabel;
}

class SellCardEvolveChip : public MainUi,
                           public MenuDeleGate,
                           public TableViewDeleGate,
                           public SellCardEvolveChipReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kSellTag = 3;
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kSellCaption = "sellBtnStr.png";
  static constexpr const char* kPlate = "ui/nameBG.png";

  SellCardEvolveChip();
  bool init() override;

  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void UpDateList() override;
  void SellDown(uint8_t result) override;

  int total() const { return m_total; }
  const chiprules::SaleChoice& choice() const { return m_choice; }
  PageTableView* table() const { return m_table; }
  trestle::TextLabel* totalLabel() const { return m_totalLabel; }

 private:
  static int goodsCount();
  void addTable();
  void showTotal();

  int m_total = 0;
  chiprules::SaleChoice m_choice;
  PageTableView* m_table = nullptr;  // child of the background
  trestle::TextLabel* m_totalLabel = nullptr;
};
