/*
 * Asks for the goods list, sells goods, and keeps the list in GlobalUserData in step with the
 * server. A 20035 reply replaces the whole list and then updates the selling and ascension panels.
 * A sale changes no stored count here: its reply only carries a result to the selling panel.
 */
#include "net/commands/GoodsCommands.h"

#include "core/GlobalUserData.h"
#include "core/UserGoodsData.h"
#include "net/commands/GrowthCommands.h"
#include "net/protocol/PanelAs.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"

void getUserGoodsUp() {
  request::send(20034, {}, true);
}

void sellGoodUp(const int32_t* counts) {
  CommandUtilUp up;
  up.appendInt(20044);
  // A null `counts` skips the loop and sends the bare command. With counts[3] = 2 and counts[7] =
  // 5 the payload is 3, 2, 7, 5.
  for (int i = 1; counts && i <= kSellableGoods; ++i) {
    if (counts[i] <= 0) continue;
    trestle::log("出售  i=%d, good[i]=%d", i, counts[i]);
    up.appendInt(i);
    up.appendInt(counts[i]);
  }
  // Unlike the list request, a sale is not kept for resending, so a reconnect does not send it a
  // second time.
  up.appendSendData(false);
}

void getUserGoodsDown(CommandUtilDown& reader, const CCTcpResponse& response) {
  UserGoodsData& goods = reply::freshHolder(GlobalUserData::getInstance()->userGoodsData);
  trestle::log("UserGoods len=%d", response.len);
  reader.forEachRecord(static_cast<int>(sizeof(UserGood)), [&goods](const char* bytes, int i) {
    UserGood entry;
    wire::readRecord(entry, bytes, sizeof entry);
    trestle::log("i=%d, goods.nCount=%d", i, entry.nCount.get());
    goods.addUserGoods(entry);
  });
  // Both calls come after the loop, when the new list is complete; either panel may be absent.
  if (auto* panel = panelAs<SellCardEvolveChipReplies>()) panel->UpDateList();
  if (auto* panel = panelAs<CardFlyLayerReplies>()) panel->updateNum();
}

void sellGoodDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (auto* panel = panelAs<SellCardEvolveChipReplies>()) panel->SellDown(static_cast<uint8_t>(result));
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// Minimum: the bytes after the id that the handler needs before it acts.
const ReplyRoute kGoodsReplies[] = {
    NET_REPLY(20035, getUserGoodsDown, 0),
    NET_REPLY(20045, sellGoodDown, 1),
};

}  // namespace

const ReplyFamily& goodsReplies() {
  static const ReplyFamily family = replyFamily("goods", kGoodsReplies);
  return family;
}
