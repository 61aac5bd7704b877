#pragma once
// Panel 35, the mall: the offers of the game server (11000 -> 11001) in one
// category, two to a row, and their purchase with real money.
//
// The category comes with the transition record the recharge page (panel
// 66) sends, {0, 100 | 101 | 102}: its payload is taken whatever the
// sender's id. Every other way in switches without a record and the mall
// lists every offer; such senders clear their own stored record first
// (openAll), since a stale one would pick a category. Leaving forgets the
// category and the offers.
//
// A tap on an offer posts an order request to the web service of the
// build's payment channel (MallOrder), shows the wait overlay, and hands
// the order id of the reply and the offer's price to the channel's payment
// in the Java part. The Java part's result comes back through the native
// callbacks, which report a successful payment to the game server (11006);
// the mall itself changes no balance and keeps nothing of a purchase.
#include <vector>

#include "control/ActionListener.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "net/web/IWebRequestSink.h"
#include "net/commands/ShopCommands.h"

class CCButton;
class PageTableView;
class ToastLayer;

class MaketLayer : public MainUi,
                   public MenuDeleGate,
                   public TableViewDeleGate,
                   public IWebRequestSink,
                   public ActionListener,
                   public MaketLayerReplies {
 public:
  // Categories (m_typeTag); any other value lists every offer.
  static constexpr int kVipTag = 100;
  static constexpr int kGiftTag = 101;
  static constexpr int kGoldTag = 102;
  static constexpr int kTableTag = 100;
  static constexpr int kToastZ = 100;
  static constexpr int kWaitOverlayTag = 1000;
  static constexpr float kRowHeight = 190;
  static constexpr const char* kOrderTag = "MaketLayer";
  static constexpr const char* kButtonFormat = "shop/%d.png";
  static constexpr const char* kPriceDigits = "shop/num1.png";  // glyphs 30 x 50 from '0'
  static constexpr const char* kGoldDigits = "shop/num2.png";   // glyphs 27 x 45 from '0'
  static constexpr const char* kYuanImage = "shop/yuan.png";
  static constexpr const char* kIngotImage = "shop/yuanbao.png";
  static constexpr const char* kServerErrorText = "服务器运行出错";

  MaketLayer();
  bool init() override;

  // Switches to the mall on every offer: `sender`'s stored record (if any)
  // is freed first, so that nothing picks a category.
  static bool openAll(trestle::Node* sender);

  // The category each offer kind is listed under: VIP nType 1 and 11-14,
  // gift nType > 13, gold 2-10; any other tag keeps everything.
  static bool keeps(int tag, int nType);
  // Gold offers (nType 2-10) show price, gold and bonus text on the one
  // gold picture.
  static bool isGoldItem(int nType) { return nType >= 2 && nType <= 10; }

  // The category's picture while one is chosen, else the registered caption.
  const char* getMidStr() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  // Every touch is claimed (without swallowing) and ignored.
  bool touchBegan(trestle::Touch*) override { return true; }

  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell*, trestle::Point, int) override {}
  void menuCallBack(trestle::Node* item, void* tag) override;
  void onWebRequestRet(const char* data, const char* tag) override;
  void onWebRequestFailed(const char* error, const char* tag) override;
  // An offer button was released: buys the first listed offer of its kind.
  void action(trestle::Node* sender) override;

  void NetReqAllMaketDataDown(std::vector<MallItemInfo> items) override;
  void setMarkDataByTag(int tag, const std::vector<MallItemInfo>& items);
  void addContent(CCButton* button, const MallItemInfo& item);
  // Starts the purchase of the offer at the cell's index.
  void tableCellTouchedCallBack0(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                 int page);

  int typeTag() const { return m_typeTag; }
  const std::vector<MallItemInfo>& items() const { return m_items; }
  int pendingFee() const { return m_pendingFee; }
  PageTableView* table() const { return m_table; }
  // The error toast shown last, while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  void buy(int index);
  void removeWaitOverlay();
  void refreshTable();

  PageTableView* m_table = nullptr;  // child of the background
  int m_pendingFee = 0;
  bool m_orderPending = false;
  PanelToast m_toast{this, kToastZ};
  std::vector<MallItemInfo> m_items;
  int m_typeTag = 0;
};
