#pragma once
// Panel 13, the card list: all of the player's cards, ten a page, with the
// bag count against the card capacity (red when full). A tap on a row's
// card picture (x < 136) opens its detail popup; elsewhere it selects the
// row (again: unselects). Upgrade and evolve open panels 20 and 21 with
// {13, card} unless the card cannot grow; the header's right button opens
// the selling panel (14).
//
// The page of the last row tap is remembered across entries (until the
// return or sell buttons leave), so coming back from a growth panel or the
// popup shows the same page, or page 1 when it no longer exists. A card
// list push while it shows changes nothing on the screen: the selection is
// an item id, and every tap and button looks the card up again.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"

class PageTableView;
class ToastLayer;
struct UserCard_V5;

class GodsLayer : public MainUi, public MenuDeleGate, public TableViewDeleGate {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kRowTag = 100;
  static constexpr int kUpgradeTag = 3;
  static constexpr int kEvolveTag = 4;
  static constexpr int kToastZ = 100;
  static constexpr float kTableHeightLess = 160;
  static constexpr float kTableY = 80;
  static constexpr float kPictureWidth = 136;
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kCountPlate = "ui/SellNumBG.png";
  static constexpr const char* kNoSelectionText = "请先选择卡牌";

  GodsLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;
  // The rows' own button callback: nothing (the table's tap decides).
  void RecallBackBTN(void* data);

  int selectedCard() const { return m_selectedCard; }
  int rememberedPage() const { return m_rememberedPage; }
  PageTableView* table() const { return m_table; }
  trestle::TextLabel* countLabel() const { return m_countLabel; }
  trestle::TextLabel* capacityLabel() const { return m_capacityLabel; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  const UserCard_V5* selected() const;
  void openGrowth(int panelId, const char* (*refusal)(const UserCard_V5&));

  int m_currentPage = 1;
  int m_selectedRow = -1;
  int m_selectedCard = -1;
  int m_rememberedPage = -1;  // kept across entries
  PageTableView* m_table = nullptr;
  trestle::TextLabel* m_countLabel = nullptr;
  trestle::TextLabel* m_capacityLabel = nullptr;
  PanelToast m_toast{this, kToastZ};
};
