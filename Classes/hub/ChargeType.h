#pragma once
// Panel 66, the recharge page: three large pictures, VIP, gift and gold; a
// tap opens the mall (panel 35) on that category, handing it the record
// {0, category tag}. The back button returns to the shop menu (panel 3).
#include "control/ActionListener.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"

class PageTableView;

class ChargeType : public MainUi, public MenuDeleGate, public TableViewDeleGate, public ActionListener {
 public:
  static constexpr int kVipTag = 100;
  static constexpr int kGiftTag = 101;
  static constexpr int kGoldTag = 102;
  static constexpr const char* kVipImage = "shop/VIP.png";
  static constexpr const char* kGiftImage = "shop/gift.png";
  static constexpr const char* kGoldImage = "shop/gold.png";

  ChargeType();
  bool init() override;

  void onEnter() override;
  void onExit() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  // The picture bounces (x1.2 and back in 0.2 s), then opens its category.
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;
  void action(trestle::Node* sender) override;

  PageTableView* table() const { return m_table; }

 private:
  // The end of a picture's bounce.
  void openCategory(trestle::Node* picture);

  PageTableView* m_table = nullptr;  // child of the background
};
