/*
 * Sells room, stamina, fight speed, silver and clearing tokens for gold from a table in which the
 * row number selects the price, the purchase type and the texts. Entering asks for the prices;
 * NetReqAllBuyDataDown stores them and refreshes the table, whose rows createCellForTable builds.
 * A tap records m_purchaseType, and deal or tapStamina checks the player's state and opens a
 * prompt. Its confirm button sends the purchase, and netDown words the reply from the recorded
 * type. Until prices have arrived, no rows are built and taps on the table do nothing.
 */
#include "hub/BuyMaxLayer.h"

#include <cstdio>
#include <string>

#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "control/ToastLayer.h"
#include "control/TouchPriorities.h"
#include "core/GlobalUserData.h"
#include "core/LabelHelpers.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserFriendData.h"
#include "core/UserInfoRecords.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TextLabel.h"

using trestle::Color3;
using trestle::Point;
using trestle::Size;
using trestle::Sprite;

namespace {

const PanelRegistration kRegistration({PanelId::BuyMaxLayer,
                                       "BuyMaxLayer",
                                       makePanel<BuyMaxLayer>,
                                       false,
                                       "returnBtnStr",
                                       "shopTopStr",
                                       nullptr,
                                       {PageTableView::kBadgeImage, BuyMaxLayer::kRowImage, "ui/buyIcon.png",
                                        "ui/triedIcon.png", "taskIcon/X3.png", "taskIcon/taskIcon3.png",
                                        "taskIcon/taskIcon89.png"},
                                       {}});

const char* const kConfirmFormat = "购买将花费%d元宝,是否确定购买";
const char* const kFullText = "您的背包已经达到上限,不能购买";
const char* const kRechargeFormat = "您的元宝不足%d,无法购买,是否进行充值?";
// The three numbers are, in order, the cost, the stamina gained and the purchases left today;
// tapStamina must pass them in that order.
const char* const kStaminaAskHint =
    "您的体力未用完,确定花费%d元宝在现有\n基础体力上再获得%d体力吗？\n(更多充值可获更多每日购买次数)"
    "\n今天剩余购买次数为 %d";
const char* const kStaminaNoneHint =
    "您今天的体力购买次数已用完!\n请明天再购买\n(更多充值可获更多每日购买次数)\n今天剩余购买次数为 %d";
const char* const kStaminaAsk =
    "您的体力未用完,确定花费%d元宝在现有\n基础体力上再获得%d体力吗？\n今天剩余购买次数为 %d";
const char* const kStaminaNone = "您今天的体力购买次数已用完!\n请明天再购买\n今天剩余购买次数为 %d";
const char* const kExpandFormat = "购买成功,%s上限已经扩展5个位置";
const char* const kRechargeCaption = "ChargeStr.png";
const char* const kCancelCaption = "cancelBtnStr.png";

const Color3 kYellow(255, 255, 0);
const Color3 kWhite(255, 255, 255);
const Color3 kRed(255, 0, 0);
const Color3 kGreen(0, 255, 0);

// What a row shows of the player state: its counts, the room it fills and
// the texts that depend on them.
struct RowState {
  const char* icon = "";
  const char* firstLine = nullptr;  // null: no such line
  std::string secondLine;
  bool hasSecondLine = false;
  std::string description;
  int limit = 0;  // what deal() compares with the room limit
};

// Builds a row's texts afresh from the player state at each call. Missing user or extra data count
// as 0, so a row can be made before they are there.
RowState rowState(int row, int speedDays) {
  const GlobalUserData* g = GlobalUserData::getInstance();
  const tagUserInfo* user = g->userData;
  const tagUserExtraInfo* extra = g->userExtraInfo;
  RowState s;
  // Shared by the five rows that sell room. The limit is the capacity, not the number owned,
  // because the capacity is what a purchase raises: 40 cards in a bag of 60 show "40/60" and give
  // a limit of 60.
  auto room = [&](int owned, int capacity, const char* text) {
    s.icon = "ui/buyIcon.png";
    s.firstLine = "当前容量";
    s.secondLine = std::to_string(owned) + "/" + std::to_string(capacity);
    s.hasSecondLine = true;
    s.description = text;
    s.limit = capacity;
  };
  switch (row) {
    case 0:
      room(g->ownCardData ? g->ownCardData->count() : 0, user ? user->nMaxCard.get() : 0,
           "扩展5格卡牌背包上限");
      break;
    case 1:
      room(g->ownWeaponData ? g->ownWeaponData->count() : 0, user ? user->nMaxWeapon.get() : 0,
           "扩展5格法宝背包上限");
      break;
    case 2:
      room(g->userFriendData ? g->userFriendData->count() : 0, user ? user->nMaxFriend.get() : 0,
           "扩展5个好友上限");
      break;
    case 3:
      room(g->wareHouse.cardCount(), extra ? extra->cbCardWareCap : 0, "扩展5个卡牌仓库上限");
      break;
    case 4:
      room(g->wareHouse.weaponCount(), extra ? extra->cbWeaponWareCap : 0, "扩展5个法宝仓库上限");
      break;
    case 5: {
      const int maximum = user ? user->cbMaxTired : 0;
      s.icon = "ui/triedIcon.png";
      s.firstLine = "当前体力";
      s.secondLine = std::to_string(user ? user->nTired.get() : 0) + "/" + std::to_string(maximum);
      s.hasSecondLine = true;
      // One purchase is worth a full bar: with a maximum of 50 the text promises 50 stamina.
      s.description = "购买一次获得" + std::to_string(maximum) + "体力值";
      break;
    }
    case 6:
      s.icon = "taskIcon/X3.png";
      // Set even when the text stays empty. Days are shown only while the speed-up is not owned
      // and some remain, so 3 days read "剩余3天".
      s.hasSecondLine = true;
      if (!BuyMaxLayer::speedOwned() && speedDays > 0)
        s.secondLine = "剩余" + std::to_string(speedDays) + "天";
      s.description = "战斗中可使用3倍加速";
      break;
    case 7:
      s.icon = "taskIcon/taskIcon3.png";
      s.description = "获得15万银两";
      break;
    case 8:
      s.icon = "taskIcon/taskIcon3.png";
      s.description = "获得50万银两";
      break;
    case 9:
      s.icon = "taskIcon/taskIcon3.png";
      s.description = "获得120万银两";
      break;
    case 10:
      s.icon = "taskIcon/taskIcon3.png";
      s.description = "获得300万银两";
      break;
    // Takes every row after 10. Like the stamina, speed and silver rows, it leaves limit at 0.
    default:
      s.icon = "taskIcon/taskIcon89.png";  // "taskIcon/taskIcon%d.png" with 89
      s.description = "获得10清场令";
      break;
  }
  return s;
}

// The position is in the row's own coordinates and the label becomes the row's child, so it moves
// with the row. The default anchor makes that position the label's lower left corner.
trestle::TextLabel* rowLabel(trestle::Node* row, const std::string& text, float size, Color3 colour, Point at,
                             Point anchor = Point(0, 0)) {
  trestle::TextLabel* label = CreateText(text, "Arial", size);
  label->setColor(colour);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  row->addChild(label);
  return label;
}

// Formats with fewer than three conversions are fine, as printf ignores surplus arguments. Text
// beyond 511 bytes is cut off, and the result is still terminated.
std::string format(const char* fmt, int a, int b = 0, int c = 0) {
  char text[512];
  std::snprintf(text, sizeof text, fmt, a, b, c);
  return text;
}

// The toast of a successful purchase of that type.
std::string successText(int purchaseType) {
  // Stays null only on the paths that return before the format below, so any new type that breaks
  // out of the switch has to set it.
  const char* room = nullptr;
  switch (purchaseType) {
    case 1:
      room = "卡牌";
      break;
    case 2:
      room = "法宝";
      break;
    case 3:
      room = "好友";
      break;
    case 12:
      room = "卡牌仓库";
      break;
    case 13:
      room = "法宝仓库";
      break;
    case 4:
      return "购买体力成功";
    case BuyMaxLayer::kSpeedPurchase:
      return "购买3倍加速成功";
    case 6:
    case 7:
    case 10:
    case 11:
      return "获得银两成功";
    case 14:
      return "获得清场令成功";
    default:
      return "";
  }
  char text[128];
  std::snprintf(text, sizeof text, kExpandFormat, room);
  return text;
}

}  // namespace

// Before C++17, static constexpr arrays that are indexed at run time also need these definitions
// outside the class, or linking can fail.
constexpr int BuyMaxLayer::kPurchaseTypes[];
constexpr int BuyMaxLayer::kPriceIndexes[];

BuyMaxLayer::BuyMaxLayer() : MainUi(PanelId::BuyMaxLayer) {
  // A virtual call made in a constructor goes to this class's own version, so an init overridden
  // further down would not run from here.
  init();
}

bool BuyMaxLayer::init() {
  if (!MainUi::init()) return false;
  m_headDelegate = this;
  seeTouchesFirst();
  return true;
}

// Either sign is enough: a maximum speed of 3 counts as owned without the flag, while a maximum of
// 2 needs it.
bool BuyMaxLayer::speedOwned() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return g->maxFightSpeed > 2 || g->bBoughtSpeed;
}

// Goes through kPriceIndexes because a row's number is not its slot in the price list. A row out
// of range costs 0 and reads neither array.
int BuyMaxLayer::price(int row) const {
  return row >= 0 && row < kRowCount ? m_prices.nValue[kPriceIndexes[row]].get() : 0;
}

// --- entering and leaving -------------------------------------------------------

void BuyMaxLayer::onEnter() {
  m_rowCount = kRowCount;
  MainUi::onEnter();
  // Emptying the prices makes slot 0 read 0, the sign for "not arrived" that row building and taps
  // test. Prices from an earlier visit are therefore not offered while the new request is under
  // way.
  m_prices = CapacityInfo();
  getBuyMaxUp();
  if (!m_bg) return;
  m_table = PageTableView::addToBackground(m_bg, this, trestle::ScrollDirection::Vertical, 90, kTableTag);
}

void BuyMaxLayer::onExit() {
  MainUi::onExit();  // drops the touch registration and every child
  // The table went with the children, so the pointer must not outlive them. NetReqAllBuyDataDown
  // tests it, and a reply that comes after leaving just stores the prices.
  m_table = nullptr;
  m_toast.forget();
}

void BuyMaxLayer::menuCallBack(trestle::Node*, void* tag) {
  if (menuTagOf(tag) == 0) switchPanel(PanelId::ShopLayer);
}

void BuyMaxLayer::NetReqAllBuyDataDown(const CapacityInfo& prices) {
  // Stored before the refresh, because the rows are built from m_prices.
  m_prices = prices;
  if (!m_table) return;
  m_table->setTableViewScrollPage(kRowsPerPage, m_rowCount, 0);
  m_table->setFresh(true);
}

// --- rows -------------------------------------------------------------------------

void BuyMaxLayer::createCellForTable(trestle::RefArray* rows, int) {
  if (!rows || m_prices.nValue[0].get() == 0) return;  // the prices have not arrived
  const GlobalUserData* g = GlobalUserData::getInstance();
  const bool owned = speedOwned();
  for (int r = 0; r < m_rowCount && r < kRowCount; ++r) {
    // Slot 7 of the reply holds the days left of the speed-up, not a price for this row.
    const RowState s = rowState(r, m_prices.nValue[7].get());
    Sprite* row = Sprite::create(kRowImage);
    if (!row) {
      // Keeps the row's place, so the rows below still map to their purchases.
      trestle::log("BuyMaxLayer: no row image %s", kRowImage);
      row = Sprite::createEmpty();
    }
    const Size size = row->contentSize();
    const float w = size.width, h = size.height;

    rowLabel(row, std::to_string(price(r)) + "元宝", 30, kYellow, Point(0.25f * w, 0.6f * h));
    if (Sprite* icon = Sprite::create(s.icon)) {
      icon->setPosition(0.13f * w, h / 2 + 5);
      row->addChild(icon);
    } else {
      trestle::log("BuyMaxLayer: no icon %s", s.icon);
    }
    if (s.firstLine) rowLabel(row, s.firstLine, 25, kWhite, Point(0.6f * w, 0.6f * h));
    // The speed row has no first line, so its second line stands alone, centred on the row's
    // middle by the (0, 0.5) anchor. Once the speed-up is owned that text is empty and the bought
    // mark is drawn there.
    if (r == kSpeedRow) {
      rowLabel(row, s.secondLine, 25, kRed, Point(0.76f * w, 0.5f * h), Point(0, 0.5f));
      if (owned) rowLabel(row, "已购买", 30, kRed, Point(0.75f * w, 0.4f * h));
    } else if (s.hasSecondLine) {
      const bool full =
          r == kStaminaRow && g->userData && g->userData->nTired.get() == g->userData->cbMaxTired;
      rowLabel(row, s.secondLine, 25, full ? kRed : kWhite, Point(0.8f * w, 0.6f * h));
    }
    rowLabel(row, s.description, 25, kGreen, Point(0.25f * w, 0.2f * h));
    rows->add(row);
  }
}

// --- taps -------------------------------------------------------------------------

void BuyMaxLayer::tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point, int page) {
  if (!cell || page < 1 || cell->index() == trestle::TableCell::kNoIndex) return;
  // Pages count from 1 and cell indexes restart on each page: index 1 on page 2 is row 1 +
  // kRowsPerPage.
  const int r = static_cast<int>(cell->index()) + (page - 1) * kRowsPerPage;
  if (r < 0 || r >= kRowCount || m_prices.nValue[0].get() == 0) return;
  // Stamina has its own path, since its prompt depends on the purchases left today and not on a
  // room limit.
  if (r == kStaminaRow) {
    m_purchaseType = kPurchaseTypes[r];
    tapStamina();
    return;
  }
  // Returns before m_purchaseType is written, so tapping an owned speed-up leaves the recorded
  // purchase alone.
  if (r == kSpeedRow && speedOwned()) return;
  m_purchaseType = kPurchaseTypes[r];
  // Only the room rows come before the stamina row, and the others pass 0. The 0 days given to
  // rowState do not matter here, as they affect only the speed row's text.
  const int limit = r < kStaminaRow ? rowState(r, 0).limit : 0;
  deal(format(kConfirmFormat, price(r)).c_str(), price(r), limit);
}

void BuyMaxLayer::deal(const char* text, int price, int limitValue) {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  const int gold = user ? user->nGold.get() : 0;
  // Room is checked before gold, so a player at the limit is told so and not asked to recharge for
  // something that cannot be bought. Gold equal to the price is enough.
  if (limitValue >= kRoomLimit) {
    m_toast.showToast(kFullText);
  } else if (gold < price) {
    showRechargePrompt(price);
  } else if (ToastLayer* prompt = m_toast.showPrompt(text)) {
    prompt->showTwoBnt(this, trestle::item(&BuyMaxLayer::buymenuCallBnt), "确定", this,
                       trestle::item(&BuyMaxLayer::buymenuCacelBnt), "取消");
  }
}

void BuyMaxLayer::tapStamina() {
  const GlobalUserData* g = GlobalUserData::getInstance();
  const tagUserInfo* user = g->userData;
  const tagUserExtraInfo* extra = g->userExtraInfo;
  const int cost = price(kStaminaRow);
  // Gold comes first here, so a player short of it gets the recharge prompt even with no purchases
  // left today.
  if ((user ? user->nGold.get() : 0) < cost) {
    showRechargePrompt(cost);
    return;
  }
  const int state = extra ? extra->cbBuyTiredState : 0;
  // Missing extra data read as state 0 with nothing left, which leads to the prompt offering a
  // recharge. States other than 0 and 1 open nothing.
  if (state != 0 && state != 1) return;
  // State 0 always tells that recharging gives more buys; state 1 only
  // when the server's hint flag says so.
  const bool hint = state == 0 || (extra && extra->cbRechargeHint == 1);
  const int left = extra ? extra->nBuyTiredLeft.get() : 0;
  const int maximum = user ? user->cbMaxTired : 0;
  if (left > 0) {
    // With a cost of 20, a maximum of 50 and 3 purchases left, the prompt offers 50 stamina for 20
    // gold and names 3 as the remainder.
    const std::string text = format(hint ? kStaminaAskHint : kStaminaAsk, cost, maximum, left);
    if (ToastLayer* p = m_toast.showPrompt(text.c_str()))
      p->showTwoBnt(this, trestle::item(&BuyMaxLayer::buymenuCallBnt), "确定", this,
                    trestle::item(&BuyMaxLayer::buymenuCacelBnt), "取消");
  } else if (hint) {
    if (ToastLayer* p = m_toast.showPrompt(format(kStaminaNoneHint, left).c_str()))
      p->showTwoBnt(this, trestle::item(&BuyMaxLayer::buymenuCallBntChongZhi), "充值", this,
                    trestle::item(&BuyMaxLayer::buymenuCacelBnt), "取消");
  } else if (ToastLayer* p = m_toast.showPrompt(format(kStaminaNone, left).c_str())) {
    p->showOk(this, trestle::item(&BuyMaxLayer::buymenuCacelBnt), "确定");
  }
}

void BuyMaxLayer::buymenuCallBnt(trestle::Ref*) {
  m_toast.closePrompt();
  // m_purchaseType keeps its value after sending, because netDown needs it to interpret the reply.
  getCapBuyUp(static_cast<uint8_t>(m_purchaseType), 0);
}

void BuyMaxLayer::buymenuCacelBnt(trestle::Ref*) {
  m_toast.closePrompt();
}

void BuyMaxLayer::buymenuCallBntChongZhi(trestle::Ref*) {
  m_toast.closePrompt();
  clearTransitionRecord(this);  // a stale record would pick the mall's category
  switchPanel(PanelId::MaketLayer);
}

// --- the purchase reply -----------------------------------------------------------

void BuyMaxLayer::netDown(int result) {
  std::string text;
  if (result == 1) {
    text = successText(m_purchaseType);
    if (m_purchaseType == kSpeedPurchase) {
      GlobalUserData* g = GlobalUserData::getInstance();
      // These two values make speedOwned true, so rows built from now on show the bought mark and
      // taps on the speed row are ignored.
      g->maxFightSpeed = 3;
      g->bBoughtSpeed = 1;
    }
    getBuyMaxUp();  // the new prices, and the rows with the new room
  } else if (result == 11) {
    text = "元宝不足,请及时充值";
  } else if (result == 12) {
    text = "今日购买体力次数已用尽";
  } else if (result == 13) {
    text = "您的体力已经超过上限";
  }
  m_toast.showToast(text.c_str());  // other results: a toast without text
}

// --- prompts ----------------------------------------------------------------------

void BuyMaxLayer::showRechargePrompt(int price) {
  ToastLayer* prompt = m_toast.showPrompt(format(kRechargeFormat, price).c_str());
  if (!prompt) return;
  prompt->showTwoBnt(this, trestle::item(&BuyMaxLayer::buymenuCallBntChongZhi), kRechargeCaption, this,
                     trestle::item(&BuyMaxLayer::buymenuCacelBnt), kCancelCaption);
}
