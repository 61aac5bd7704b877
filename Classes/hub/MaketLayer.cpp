/*
 * Lists the mall's offers as rows of picture buttons and turns a tap into a web order, then a
 * payment. Entering sets the category and asks the server for offers; the reply is filtered into
 * m_items, and the table builds its rows from that list. A released button is traced back by its
 * tag to an index in m_items, which buy() uses to post the order. The reply, the failure and the
 * exit each take down the wait overlay. m_pendingFee and m_orderPending carry the purchase from
 * the request to its reply.
 */
#include "hub/MaketLayer.h"

#include <cstdio>
#include <string>

#include "control/CCButton.h"
#include "control/MenuListSprite.h"
#include "control/NetPopUpBox.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "core/ChargeType.h"
#include "core/GlobalUserData.h"
#include "core/JavaCalls.h"
#include "core/SettingsKeys.h"
#include "core/UserInfoRecords.h"
#include "core/GbkFieldText.h"
#include "hub/MallOrder.h"
#include "net/web/WebRequest.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/AtlasLabel.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/KeyValueStore.h"

using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const PanelRegistration kRegistration({PanelId::MaketLayer,
                                       "MaketLayer",
                                       makePanel<MaketLayer>,
                                       false,
                                       "returnBtnStr",
                                       "ChargeStr",
                                       nullptr,
                                       {PageTableView::kBadgeImage, "shop/vipBuy.png", "shop/giftBuy.png",
                                        "shop/goldBuy.png", "shop/1.png", "shop/2.png",
                                        MaketLayer::kPriceDigits, MaketLayer::kGoldDigits,
                                        MaketLayer::kYuanImage, MaketLayer::kIngotImage},
                                       {}});

constexpr const char* kFailureFormat = "链接超时:%s";
// Releases outside the visible part of the list do not buy.
constexpr int kClipX = 0, kClipY = 100, kClipW = 720, kClipH = 690;
// A price of 30 gives 300000 silver. From a price of 214749 on, the product no longer fits a
// 32-bit int.
constexpr int kSilverPerYuan = 10000;

const trestle::Color3 kBlack(0, 0, 0);
const trestle::Color3 kWhite(255, 255, 255);

// One offer button, placed in its row; null (logged) without its picture.
CCButton* offerButton(const MallItemInfo& item) {
  char file[32];
  // Gold kinds share one picture, while the others use their own number: nType 7 loads shop/2.png
  // and nType 12 loads shop/12.png.
  const int picture = MaketLayer::isGoldItem(item.nType) ? 2 : item.nType.get();
  std::snprintf(file, sizeof file, MaketLayer::kButtonFormat, picture);
  CCButton* button = CCButton::CCButtonInit(file);
  if (!button) trestle::log("MaketLayer: no offer picture %s", file);
  return button;
}

}  // namespace

MaketLayer::MaketLayer() : MainUi(PanelId::MaketLayer) {
  // During construction a virtual call resolves to this class's own init(), so a class derived
  // from this one would not have its override run here.
  init();
}

bool MaketLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

bool MaketLayer::openAll(trestle::Node* sender) {
  clearTransitionRecord(sender);
  return switchPanel(PanelId::MaketLayer);
}

// The groups overlap: nType 14 passes both the VIP and the gift test, so it is listed in either
// category. An nType of 0 passes none of the three and shows up only in the unfiltered list.
bool MaketLayer::keeps(int tag, int nType) {
  switch (tag) {
    case kVipTag:
      return nType == 1 || (nType >= 11 && nType <= 14);
    case kGiftTag:
      return nType > 13;
    case kGoldTag:
      return isGoldItem(nType);
    default:
      return true;
  }
}

// Follows m_typeTag, so the category must be set before the header asks for its caption.
const char* MaketLayer::getMidStr() {
  switch (m_typeTag) {
    case kVipTag:
      return "shop/vipBuy.png";
    case kGiftTag:
      return "shop/giftBuy.png";
    case kGoldTag:
      return "shop/goldBuy.png";
    default:
      return MainUi::getMidStr();  // the registered caption
  }
}

// --- entering and leaving -------------------------------------------------------

void MaketLayer::onEnterTransitionStart(void* record) {
  // The category is the payload, whoever sent it (the recharge page sends
  // {0, tag}); the record is freed either way.
  if (TransitionRecord* r = transitionRecordOf(record)) m_typeTag = static_cast<int>(r->payload);
  // The payload has to be read before this call, because the record is handed on here and must not
  // be touched afterwards.
  MainUi::onEnterTransitionStart(record);
}

void MaketLayer::onEnter() {
  MainUi::onEnter();  // the header's caption follows the category just set
  getMarketListUp();
  // Without a background there is no table. Offers that arrive are still stored, and
  // refreshTable() then does nothing.
  if (!m_bg) return;
  m_table = PageTableView::addToBackground(m_bg, this, trestle::ScrollDirection::Vertical, 90, kTableTag);
  trestle::TextureCache::instance().removeUnusedTextures();
}

void MaketLayer::onExit() {
  // Zero matches none of the category tags, so keeps() and getMidStr() take their default branches
  // on a next entry that brings no category.
  m_typeTag = 0;
  m_items.clear();
  if (m_orderPending) {
    // An order reply after the mall left has no screen to go to.
    WebRequest::detachSink(this);
    removeWaitOverlay();
  }
  MainUi::onExit();
  // The table belongs to the background, so this pointer is only borrowed. Once it is null,
  // refreshTable() returns early and action() passes no table on.
  m_table = nullptr;
  m_toast.forget();
}

void MaketLayer::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) == 0) switchPanel(PanelId::ChargeType);
}

// --- offers ---------------------------------------------------------------------

void MaketLayer::NetReqAllMaketDataDown(std::vector<MallItemInfo> items) {
  // Filtering happens once, as the list arrives, with the category that entering has set. Rows and
  // purchases afterwards both work on the filtered list.
  setMarkDataByTag(m_typeTag, items);
  refreshTable();
}

void MaketLayer::setMarkDataByTag(int tag, const std::vector<MallItemInfo>& items) {
  // Each list replaces the one before, so a repeated reply does not double the offers. The
  // server's order is kept, and positions in m_items are the indexes that buy() expects.
  m_items.clear();
  for (const MallItemInfo& item : items)
    if (keeps(tag, item.nType)) m_items.push_back(item);
}

void MaketLayer::refreshTable() {
  if (!m_table) return;
  // One page holds every row.
  const int rows = static_cast<int>((m_items.size() + 1) / 2);
  // Five offers make (5 + 1) / 2 = 3 rows on a page of 3. An empty list gives 0 rows but a page
  // size of 1, so the page size is never zero.
  m_table->setTableViewScrollPage(rows > 0 ? rows : 1, rows, 0);
  m_table->setFresh(true);
}

void MaketLayer::createCellForTable(trestle::RefArray* rows, int) {
  if (!rows || m_items.empty()) return;
  const float width = trestle::Director::instance().winSize().width;
  const size_t n = m_items.size();
  // Steps through the offers in pairs: with n = 5 the rows start at 0, 2 and 4.
  for (size_t first = 0; first < n; first += 2) {
    auto* row = new MenuListSprite();
    row->setSize(Size(width, kRowHeight));
    // True just for the last row of an odd count: with n = 5 and first = 4, 4 + 1 equals n, while
    // n = 4 and first = 2 gives 3.
    const bool lone = first + 1 == n;
    for (size_t i = first; i < n && i < first + 2; ++i) {
      const MallItemInfo& item = m_items[i];
      CCButton* button = offerButton(item);
      // A missing picture leaves a gap. The other offer of the row keeps its side, because x
      // depends on the index and not on how many buttons were added.
      if (!button) continue;
      button->setTouchDownCallBack(true);
      button->setParentRect(kClipX, kClipY, kClipW, kClipH);
      // action() finds the offer again through this tag, so it must be the nType exactly as stored
      // in m_items.
      button->setTag(item.nType);
      // The offsets are taken from the row's middle, where the list hangs
      // the row (x), and from its bottom (y): left -0.4 w - 44, right
      // 0.8 w - 44, a lone last offer -0.4 w - 36 (w = the picture's width).
      const Size b = button->contentSize();
      // For a picture 200 wide the offsets are -124 on the left and 116 on the right; a lone offer
      // replaces the left value with -116.
      float x = i == first ? -0.4f * b.width - 44 : 0.8f * b.width - 44;
      if (lone) x = -0.4f * b.width - 36;
      button->setPosition(width / 2 + x, b.height / 2);
      addContent(button, item);
      row->addChild(button);
    }
    rows->add(row);
    // Gives up the reference from new once the array holds the row. Releasing before the add would
    // destroy the row while it is still needed.
    row->release();
  }
}

void MaketLayer::addContent(CCButton* button, const MallItemInfo& item) {
  if (!button) return;
  // Set before the early return below, so that VIP and gift buttons can be bought as well.
  button->setActionListener(this);
  if (!isGoldItem(item.nType)) return;  // VIP and gift offers show their picture alone
  const Size b = button->contentSize();

  if (auto* price =
          trestle::AtlasLabel::create(std::to_string(item.nPrice.get()), kPriceDigits, 30, 50, '0')) {
    const Size p = price->contentSize();
    // Leaves 7 points between the digits and the button's top edge: a button 180 high with digits
    // 50 high puts their middle at 148.
    const float y = b.height - p.height / 2 - 7;
    price->setAnchorPoint(Point(0, 0.5f));
    price->setPosition(10, y);
    button->addChild(price);
    if (Sprite* yuan = Sprite::create(kYuanImage)) {
      yuan->setAnchorPoint(Point(0, 0.5f));
      // The currency sign starts where the digits end, so a price 60 wide puts it at x = 70. It is
      // nested under the price because it needs that width.
      yuan->setPosition(10 + p.width, y);
      button->addChild(yuan);
    }
  }
  if (auto* gold = trestle::AtlasLabel::create(std::to_string(item.nGold.get()), kGoldDigits, 27, 45, '0')) {
    const Size g = gold->contentSize();
    gold->setAnchorPoint(Point(0, 0.5f));
    gold->setPosition(10, 0.55f * b.height);
    button->addChild(gold);
    if (Sprite* ingot = Sprite::create(kIngotImage)) {
      ingot->setPosition(10 + g.width + ingot->contentSize().height, 0.55f * b.height);
      button->addChild(ingot);
    }
  }

  // A wide price cannot overflow the silver: it is worked out in 64 bits.
  const long long silver = static_cast<long long>(item.nPrice.get()) * kSilverPerYuan;
  // The bonus arrives as a GBK field and must be converted before it is joined to the rest of the
  // label text.
  const std::string bonus = utf8OfGbkField(item.szBonus);
  const std::string text = "可获得" + std::to_string(item.nGold.get()) + "元宝(" + bonus + ")\n可领取" +
                           std::to_string(silver) + "银两";
  const Size box(0.97f * b.width, 0.375f * b.height);
  // Black first, then white twice half a point away: white text with a
  // thin dark edge.
  const Point at(0.02f * box.width, box.height);
  const Point offsets[3] = {Point(0, 0), Point(0, -0.5f), Point(0.5f, -0.5f)};
  for (int copy = 0; copy < 3; ++copy) {
    auto* label = trestle::TextLabel::create(text, "Arial", 19, box, trestle::TextAlignH::Left,
                                             trestle::TextAlignV::Top);
    label->setColor(copy == 0 ? kBlack : kWhite);
    // Anchored at the top left corner, the text runs downwards from 0.375 of the button's height:
    // 75 on a button 200 high.
    label->setAnchorPoint(Point(0, 1));
    label->setPosition(at.x + offsets[copy].x, at.y + offsets[copy].y);
    button->addChild(label);
  }
}

// --- buying ---------------------------------------------------------------------

void MaketLayer::action(trestle::Node* sender) {
  if (!sender) return;
  trestle::log("action tag=%d", sender->tag());
  for (size_t i = 0; i < m_items.size(); ++i) {
    // The kind is looked up in the current list at the moment of release, so a list that arrived
    // after the button was built cannot leave a stale index. If the kind is gone, nothing is
    // bought.
    if (m_items[i].nType != sender->tag()) continue;
    // The cell is not one from the table. It only carries the index into the shared touch handler.
    trestle::TableCell* cell = trestle::TableCell::create();
    cell->setIndex(static_cast<unsigned>(i));
    tableCellTouchedCallBack0(m_table ? m_table->table() : nullptr, cell, Point(), 1);
    return;  // one tap, one order
  }
}

void MaketLayer::tableCellTouchedCallBack0(trestle::TablePane*, trestle::TableCell* cell, trestle::Point,
                                           int) {
  // The no-index marker is rejected while the value is still unsigned, before the cast to int.
  if (!cell || cell->index() == trestle::TableCell::kNoIndex) return;
  buy(static_cast<int>(cell->index()));
}

void MaketLayer::buy(int index) {
  if (index < 0 || index >= static_cast<int>(m_items.size())) return;
  const MallItemInfo& item = m_items[static_cast<size_t>(index)];
  const int chargeType = getChargeType();
  // Stops before any purchase state changes, so a channel without orders leaves m_pendingFee as it
  // was.
  if (!MallOrder::postsOrder(chargeType)) {
    trestle::log("MaketLayer: charge type %d posts no order", chargeType);
    return;
  }
  // The reply is read for an order id alone, so the price is kept from the tap. It stays right
  // even if m_items is replaced while the order is under way.
  m_pendingFee = item.nPrice;

  trestle::KeyValueStore& store = trestle::KeyValueStore::instance();
  const std::string serverIp = store.getString(settings::kIPAddress);
  const std::string serverName = store.getString(settings::kServerName);
  const int port = store.getInt(settings::kPort);
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  // Without a user record the order carries user id 0.
  const int userId = user ? user->nUserID.get() : 0;

  if (chargeType == MallOrder::kRoleReportChargeType) {
    const std::string name = user ? std::string(wire::textOf(user->szName)) : std::string();
    setKXRole(name.c_str(), userId, user ? user->cbLevel : 0, serverName.c_str());
  }

  const std::string body = MallOrder::body(chargeType, item, userId, serverIp, port);
  const std::string url = MallOrder::endpoint(chargeType);
  if (url.empty()) {
    // A build without the channel's address cannot sell: told like a
    // request that failed.
    trestle::log("MaketLayer: no order address for charge type %d", chargeType);
    // Nothing has been sent at this point, so the failure handler is called directly to show the
    // same message.
    onWebRequestFailed("no order address", kOrderTag);
    return;
  }
  WebRequest::create()->getData(this, url.c_str(), body.data(), static_cast<int>(body.size()), kOrderTag,
                                true);
  // Tells onExit() that a request still points at this panel and has to be detached.
  m_orderPending = true;
  (new NetPopUpBox())->addToParent();  // only when the scene has none yet
}

void MaketLayer::onWebRequestRet(const char* data, const char*) {
  // Cleared first, so that leaving the mall from here on does not try to detach a request that has
  // already been answered.
  m_orderPending = false;
  removeWaitOverlay();
  // A null body, a text without leading digits and a zero or negative number all come back as 0
  // and end in the error prompt.
  const int orderId = MallOrder::orderIdOf(data);
  if (orderId > 0) {
    pay(orderId, m_pendingFee);
    return;
  }
  trestle::log("MaketLayer: no order id in the reply");
  m_toast.showPrompt(kServerErrorText);  // stays until tapped
}

void MaketLayer::onWebRequestFailed(const char* error, const char*) {
  m_orderPending = false;
  removeWaitOverlay();
  trestle::log("MaketLayer: order request failed: %s", error ? error : "");
  char text[128];
  // The player sees a fixed text; the actual error goes to the log alone.
  std::snprintf(text, sizeof text, kFailureFormat, kServerErrorText);
  m_toast.showToast(text);
}

void MaketLayer::removeWaitOverlay() {
  // The overlay is looked up on the running scene by its tag, since this panel keeps no pointer to
  // it.
  if (trestle::Scene* scene = trestle::Director::instance().runningScene())
    scene->removeChildByTag(kWaitOverlayTag, true);
}
