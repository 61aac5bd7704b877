#pragma once
// Panel 14, card selling: the cards in no battle slot (the low cards of
// the built-in table first, each group newest first), ten a page. Taps tick
// any number of them and add up the silver they bring; the header's right
// button ticks the first 100 low cards instead; reset clears the ticks.
// Confirm sells (20012, the ids in the order ticked, no count), asking
// first when a card above star code 39 is among them. Reply 1 removes the
// sold cards and starts over on page 1 with "0"; any other keeps the
// ticks. A card list push (20003) while it shows starts over the same way.
// Listed and ticked cards are kept as item ids.
#include <cstdint>
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/CardCommands.h"

class PageTableView;
class ToastLayer;

class SellGodsLayer : public MainUi,
                      public MenuDeleGate,
                      public TableViewDeleGate,
                      public SellGodsLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kRowTag = 100;
  static constexpr int kFilterTag = 2;
  static constexpr int kResetTag = 3;
  static constexpr int kSellTag = 4;
  static constexpr int kToastZ = 100;
  static constexpr int kPageZ = 100;
  static constexpr float kTableHeightLess = 180;
  static constexpr float kTableY = 100;
  static constexpr float kPictureWidth = 136;
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kResetCaption = "resetBtnStr.png";
  static constexpr const char* kConfirmCaption = "affirmBtnStr.png";
  static constexpr const char* kPricePlate = "ui/nameBG.png";
  static constexpr const char* kPagePlate = "ui/PageBG.png";
  static constexpr const char* kFourStarQuestion = "你所选择的仙将中包含四星以上的仙将，是否出售？";
  static constexpr const char* kNothingText = "请选择要出售的仙将";
  static constexpr const char* kSoldText = "出售成功";
  static constexpr const char* kNotSoldText = "出售失败";

  SellGodsLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }
  void MessageCallBak(int tag) override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;
  void RecallBackBTN(void* data);

  void getResultDown(uint8_t result) override;
  void freshData() override;

  const std::vector<int32_t>& candidates() const { return m_candidates; }
  const std::vector<int32_t>& selection() const { return m_selection; }
  int price() const { return m_price; }
  PageTableView* table() const { return m_table; }
  trestle::TextLabel* priceLabel() const { return m_priceLabel; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  void initSellCard();
  void showPrice();
  void UpDataPage();
  void sell();

  std::vector<int32_t> m_candidates;
  std::vector<int32_t> m_selection;  // in the order ticked
  int m_price = 0;
  int m_currentPage = 1;
  int m_pageCount = 1;
  PageTableView* m_table = nullptr;
  trestle::TextLabel* m_priceLabel = nullptr;
  trestle::TextLabel* m_pageLabel = nullptr;
  PanelToast m_toast{this, kToastZ};
};
