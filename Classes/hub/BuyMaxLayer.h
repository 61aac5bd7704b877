#pragma once
// Panel 34, the capacity purchases: twelve rows bought for gold, more bag,
// friend and warehouse room, a stamina refill, the triple battle speed,
// packs of silver and of clearing tokens. The prices arrive as the capacity
// info (11002 -> 11003); a tap checks the room and the gold, asks, and sends
// the purchase (11004); its reply (11005) is told in a toast and, on
// success, the prices are asked again and the rows rebuilt from the player
// state of that moment.
//
// The rows show nothing until the capacity info arrived: price 0 of the
// panel's copy (zeroed at every entry) is the sign.
#include <cstdint>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "core/CapacityInfo.h"
#include "net/commands/ShopCommands.h"

class PageTableView;
class ToastLayer;

class BuyMaxLayer : public MainUi, public MenuDeleGate, public TableViewDeleGate, public BuyMaxLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kRowCount = 12;
  static constexpr int kRowsPerPage = 15;
  static constexpr int kToastZ = 100;
  static constexpr int kRoomLimit = 250;  // no capacity grows past 249
  static constexpr int kStaminaRow = 5;
  static constexpr int kSpeedRow = 6;
  static constexpr int kSpeedPurchase = 5;
  static constexpr const char* kRowImage = "ui/Comm/MenuBtn.png";

  // Purchase types of 11004, by row.
  static constexpr int kPurchaseTypes[kRowCount] = {1, 2, 3, 12, 13, 4, 5, 6, 7, 10, 11, 14};
  // The capacity value holding each row's price.
  static constexpr int kPriceIndexes[kRowCount] = {0, 1, 2, 10, 11, 3, 4, 5, 6, 8, 9, 16};

  BuyMaxLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  // Every touch is claimed (without swallowing) and ignored.
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void NetReqAllBuyDataDown(const CapacityInfo& prices) override;
  void netDown(int result) override;

  // The common confirmation: refuses a full room, offers the mall for want
  // of gold, else asks `text`.
  void deal(const char* text, int price, int limitValue);
  void buymenuCallBnt(trestle::Ref* sender);
  void buymenuCacelBnt(trestle::Ref* sender);
  void buymenuCallBntChongZhi(trestle::Ref* sender);

  // The triple speed is owned when the battle speed already goes above 2
  // or it was bought.
  static bool speedOwned();

  int rowCount() const { return m_rowCount; }
  int purchaseType() const { return m_purchaseType; }
  const CapacityInfo& prices() const { return m_prices; }
  PageTableView* table() const { return m_table; }
  // The prompt or toast shown last, while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  int price(int row) const;
  void tapStamina();
  void showRechargePrompt(int price);

  PageTableView* m_table = nullptr;  // child of the background
  int m_rowCount = kRowCount;
  CapacityInfo m_prices;
  int m_purchaseType = 0;
  PanelToast m_toast{this, kToastZ};
};
