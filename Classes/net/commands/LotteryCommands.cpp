/*
 * Sends the lottery's draw and price requests and hands their replies to the lottery panel.
 * Nothing is stored on the way: a reply is parsed into locals and passed on, so it is dropped when
 * the panel is not there.
 */
#include "net/commands/LotteryCommands.h"

#include "net/protocol/PanelAs.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"

void commitBuyGiftUp(uint8_t kind, int count) {
  CommandUtilUp up;
  up.appendInt(90000);
  up.appendByte(static_cast<char>(kind));
  up.appendInt(count);
  // Not kept for resending, unlike the price request, which changes nothing by being asked twice.
  up.appendSendData(false);
}

void getLotteryPriceUp() {
  request::send(90002, {}, true);
}

void commitBuyGiftDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int kind = reply::readSignedResult(reader);
  const int result = reply::readSignedResult(reader);
  const int count = reader.analGetUint8();
  std::vector<DropItem> drops;
  reader.analGetRecords(drops, count);  // the count is the server's: capped by what arrived
  if (auto* panel = panelAs<LotteryLayerReplies>()) panel->setValueBuyResult(kind, result, drops);
}

void getLotteryPriceDown(CommandUtilDown& reader, const CCTcpResponse&) {
  int32_t prices[kLotteryPrices];
  // The route's minimum of 32 bytes covers all eight reads.
  for (int32_t& price : prices) price = reader.analGetInt();
  if (auto* panel = panelAs<LotteryLayerReplies>()) panel->setValue(prices);
}

namespace {

// Three bytes are kind, result and count, so a reply without any drops still reaches its handler.
const ReplyRoute kLotteryReplies[] = {
    NET_REPLY(90001, commitBuyGiftDown, 3),
    NET_REPLY(90003, getLotteryPriceDown, 4 * kLotteryPrices),
};

}  // namespace

const ReplyFamily& lotteryReplies() {
  static const ReplyFamily family = replyFamily("lottery", kLotteryReplies);
  return family;
}
