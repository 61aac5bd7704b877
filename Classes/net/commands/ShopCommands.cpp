/*
 * Builds the shop requests and handles their replies. A reply reaches its handler through the
 * route table at the end, and the handler passes the result to whichever interested panel is
 * showing. Prices and the refresh time are also stored in the global user data, so they outlast
 * the panels. Both receipt replies share one prompt, and a purchase result falls back to a toast.
 */
#include "net/commands/ShopCommands.h"

#include <memory>

#include "core/CapacityInfo.h"
#include "core/GlobalUserData.h"
#include "core/TextCut.h"
#include "net/protocol/PanelAs.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/commands/GrowthCommands.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/commands/LotteryCommands.h"
#include "net/seams/NetDialogs.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "trestle/base/Log.h"

namespace {

// Purchase results when no buying panel shows.
const reply::ResultText kCapBuyTexts[] = {
    {1, "购买成功"},
    {11, "元宝不足！请购买元宝"},
};

constexpr const char* kConfirmCaption = "确定";

// 11009 and 11011: the server's text in a prompt that only its button
// closes.
void showReceiptText(CommandUtilDown& reader) {
  trestle::log("VerifyReceiptDown");
  // Still has to be read: it moves the reader past the result byte to the start of the text.
  reply::readSignedResult(reader);  // not used further
  const std::string text = reply::readGbkRest(reader);
  // Cut after the conversion, because the limit counts UTF-8 bytes and not the GBK bytes received.
  const std::string shown = text.substr(0, utf8PrefixLength(text.data(), text.size(), kReceiptTextBytes));
  NetDialogs& dialogs = NetDialogs::current();
  // The button's callback is made before showPrompt returns the id, so both share this cell.
  // Capturing a plain id by value would leave the callback with 0.
  auto id = std::make_shared<NetDialogs::PromptId>(0);
  *id = dialogs.showPrompt(
      shown, {NetButton{kConfirmCaption, [id] { NetDialogs::current().removePrompt(*id); }}}, false);
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void getMarketListUp() {
  request::sendSmall(11000, {0, 1}, true);
}

void getBuyMaxUp() {
  request::send(11002, {}, true);
}

void getCapBuyUp(uint8_t kind, int sceneId) {
  trestle::log("cbType=%d, scenceID=%d", kind, sceneId);
  CommandUtilUp up;
  up.appendInt(11004);
  up.appendByte(static_cast<char>(kind));
  up.appendInt(sceneId);
  // The one request here that is not kept, so a reconnect does not repeat a purchase.
  up.appendSendData(false);
}

void verifyReceiptUp(uint8_t flag, const char* bytes, int length) {
  CommandUtilUp up;
  up.appendInt(11008);
  up.appendByte(static_cast<char>(flag));
  up.appendBytes(bytes, length);
  up.appendSendData(true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void getMarketListDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // The list is not stored: it moves to the mall panel, or is dropped when that panel is not
  // showing.
  std::vector<MallItemInfo> items;
  reader.analGetRecords(items);
  if (auto* panel = panelAs<MaketLayerReplies>()) panel->NetReqAllMaketDataDown(std::move(items));
}

void getBuyMaxDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // Stored first, so the new prices are there even when neither panel shows. Both panels are told,
  // not just the first found.
  CapacityInfo& prices = reply::ensureHolder(GlobalUserData::getInstance()->capacityInfo);
  reader.analGetRecord(prices);
  if (auto* panel = panelAs<BuyMaxLayerReplies>()) panel->NetReqAllBuyDataDown(prices);
  if (auto* panel = panelAs<SkillReplaceLayerReplies>()) panel->upDateMoney();
}

// Each return ends the search, so one panel at most gets the result and the order of the checks
// decides which. With none showing, 11 gives the toast about too little 元宝.
void getCapBuyDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readSignedResult(reader);
  if (auto* panel = panelAs<BuyMaxLayerReplies>()) return panel->netDown(result);
  if (auto* panel = panelAs<LotteryLayerReplies>()) return panel->netLotteryDown(result);
  if (auto* panel = panelAs<GameLevelLayerReplies>()) return panel->showMessageBox(result);
  if (auto* panel = panelAs<ChipResourceReplies>()) return panel->showMessageBox(result);
  reply::toastResult(result, kCapBuyTexts, nullptr);
}

// Does nothing, but gives the route for 11007 a handler.
void ChargeDown(CommandUtilDown&, const CCTcpResponse&) {}

void verifyReceiptDown(CommandUtilDown& reader, const CCTcpResponse&) {
  showReceiptText(reader);
}

void PelgarChargeDown(CommandUtilDown& reader, const CCTcpResponse&) {
  showReceiptText(reader);
}

void drefreshTimeDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* g = GlobalUserData::getInstance();
  g->refreshTime = reader.analGetInt();
  trestle::log("drefreshTimeDown refreshTime=%d", g->refreshTime);
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// The last number is the least bytes needed after the id: 68 for the price record, 1 for a result,
// 4 for the time. The mall list has 0, so an empty one still reaches its handler.
const ReplyRoute kShopReplies[] = {
    NET_REPLY(11001, getMarketListDown, 0), NET_REPLY(11003, getBuyMaxDown, 68),
    NET_REPLY(11005, getCapBuyDown, 1),     NET_REPLY(11007, ChargeDown, 0),
    NET_REPLY(11009, verifyReceiptDown, 1), NET_REPLY(11011, PelgarChargeDown, 1),
    NET_REPLY(13001, drefreshTimeDown, 4),
};

}  // namespace

// Built on the first call and shared by later ones.
const ReplyFamily& shopReplies() {
  static const ReplyFamily family = replyFamily("shop", kShopReplies);
  return family;
}
