/*
 * Sends the card requests (captain, upgrade, formation, sale, evolution, split, exchange, rename)
 * and handles their replies. Replies go two ways: data is written into the holders of
 * GlobalUserData, while result codes are mostly passed to the panel that asked. A panel is reached
 * through panelAs, and a null from it means the result is dropped. Handlers read without checking
 * lengths themselves where the minimum in kCardReplies already covers the read.
 */
#include "net/commands/CardCommands.h"

#include <cstring>

#include "core/ArenaLists.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "core/UserCardStatus.h"
#include "core/langUtf8.h"
#include "net/protocol/PanelAs.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "net/commands/RequestRecords.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"

namespace {

constexpr int kCardBytes = static_cast<int>(sizeof(UserCard_V5));

// Split results, told whatever panel shows.
const reply::ResultText kDivisionTexts[] = {
    {1, "操作成功"},
    {11, "没有拆分的卡牌"},
    {12, "元宝不足,请及时充值"},
    {13, "卡牌在阵型中，无法折分"},
};

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void setCaptainUp(int cardItemId) {
  trestle::log("setCaptainUp item=%d", cardItemId);
  // An item id of -1 means no card, so nothing is sent.
  if (cardItemId == -1) return;
  request::send(20004, {cardItemId}, true);
}

// The body goes out as the raw bytes of the struct, so the layout of tagUpgradeCard is the wire
// format.
void cardGradeUp(const tagUpgradeCard* body) {
  if (!body) return;
  request::sendRecord(20006, *body, false);
}

// slots must point to kSlotCount ids, as the whole formation is sent each time, not just the
// changed slot.
void setChangeFormUp(const int32_t* slots) {
  if (!slots) return;
  request::sendList(20010, slots, BattleCardID::kSlotCount, true);
}

// cardItemIds must hold at least count ids; both are passed on as given.
void sellCardUp(int count, const int32_t* cardItemIds) {
  request::sendList(20012, cardItemIds, count, false);
}

void getOneCardUp() {
  request::send(20020, {}, false);
}

// materials must point to five ids, which follow the id of the evolving card.
void cardEvolveUp(int cardItemId, const int32_t* materials) {
  if (!materials) return;
  request::sendList(20032, cardItemId, materials, 5, false);
}

void getRenameCountUp() {
  request::send(20040, {}, false);
}

// Built by hand because the body is text: the command id, the name converted from UTF-8 to GBK,
// then a zero byte to end it. A null name is sent as an empty one. The result is that of the send,
// not the server's answer, which arrives in sendNameDown.
bool sendNameUp(const char* utf8Name) {
  const char* name = utf8Name ? utf8Name : "";
  trestle::log("name=%s", name);
  CommandUtilUp up;
  up.appendInt(20042);
  up.appendStr(langUtf8::getInstance()->LMgetGBK(name));
  up.appendByte(0);
  return up.appendSendData(false);
}

void getUserCardUp() {
  request::send(20046, {}, true);
}

void cardDivisonUp(int cardItemId) {
  request::send(20050, {cardItemId}, true);
}

// First of two steps: the reply brings the result and a new card id, and cardExchargeConfirmUp
// then sends two ids under its own command.
void cardExchargeUp(int first, int second) {
  request::send(20052, {first, second}, true);
}

// The char argument is ignored and does not reach the server.
void cardExchargeConfirmUp(char, int first, int second) {
  request::send(20054, {first, second}, true);
}

void changeTimeUp() {
  request::send(20060, {}, true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void setCaptainDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // Reading the result byte for the log is all that happens here; no held data changes.
  trestle::log("setCaptainDown cbRetCode=%d", reply::readResult(reader));
}

void cardGradeDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (auto* panel = panelAs<UpLVLayerReplies>()) panel->getResult(static_cast<uint8_t>(result));
}

void setChangeFormDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* g = GlobalUserData::getInstance();
  BattleCardID& slots = reply::ensureHolder(g->battleCardId);
  for (int32_t& slot : slots.battleCard) slot = -1;
  // Six ids of 4 bytes each are the 24 bytes that the route demands, so a shorter reply does not
  // get as far as replacing the formation.
  for (int i = 0; i < BattleCardID::kSlotCount; ++i) {
    slots.battleCard[i] = reader.analGetInt();
    trestle::log("setChangeFormDown GlobalUserData::getInstance()->battleCardId->battleCard[i]=%d",
                 slots.battleCard[i]);
  }
}

void sellCardDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (auto* panel = panelAs<SellGodsLayerReplies>()) panel->getResultDown(static_cast<uint8_t>(result));
}

void getOneCardDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // ensureHolder, unlike the freshHolder used for full lists, keeps the cards already there: this
  // reply adds to the collection and does not replace it.
  OwnCardData& cards = reply::ensureHolder(g->ownCardData, &g->wareHouse);
  reader.forEachRecord(kCardBytes, [&cards](const char* bytes, int) {
    UserCard_V5 card;
    std::memcpy(static_cast<void*>(&card), bytes, sizeof card);
    // A card already held (own or in the warehouse) changes in place and
    // keeps its position; a new one goes to the end, unsorted.
    if (UserCard_V5* held = cards.getUserCardById(card.nItemID))
      *held = card;
    else
      cards.addUserCard(card);
  });
}

void cardEvolveDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  // The new item id follows only a result of 1. For other results the panel gets 0, and nothing
  // more is read.
  const int newItemId = result == 1 ? reader.analGetInt() : 0;
  if (auto* panel = panelAs<EvolveLayerReplies>()) panel->getResult(static_cast<uint8_t>(result), newItemId);
}

void getRenameCountDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* g = GlobalUserData::getInstance();
  g->reNameCount = reader.analGetInt();
  trestle::log("GlobalUserData::getInstance()->reNameCount =%d", g->reNameCount);
}

void sendNameDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (auto* panel = panelAs<renameLayerReplies>()) panel->ResultDown(static_cast<uint8_t>(result));
}

void getUserCardDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* g = GlobalUserData::getInstance();
  _UserCardStatus& status = reply::ensureHolder(g->userCardStatus);
  // A longer reply is cut to the record; a shorter one leaves the rest.
  const int n = reader.remaining() < static_cast<int>(sizeof status) ? reader.remaining()
                                                                     : static_cast<int>(sizeof status);
  // n is capped at the size of the record, so a longer reply cannot write past it. With a shorter
  // one, the fields behind the received bytes keep their earlier values.
  reader.analGetBytesInto(&status, n);
  // Both panels are told only after the copy, so that a list built from the held status shows the
  // new values.
  if (auto* panel = panelAs<CardShowLayerReplies>()) panel->buildList();
  if (auto* panel = panelAs<EvolveLayerReplies>()) panel->onEnterUI();
}

// The text comes from kDivisionTexts by result code: 1 reports success, 13 that the card stands in
// the formation. A new code needs an entry there.
void cardDivisonDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readSignedResult(reader);
  trestle::log("cardDivisonDown cbSucceeded=%d", result);
  reply::toastResult(result, kDivisionTexts);
}

// Result 1 is followed by the id of the new card; otherwise the id handed on is -1, not the 0 that
// cardEvolveDown uses. The result is signed, so a byte of 0xFF reaches the panel as -1.
void exchargeResultDown(CommandUtilDown& reader) {
  const int result = reply::readSignedResult(reader);
  const int newId = result == 1 ? reader.analGetInt() : -1;
  trestle::log("cardExchargeDown result=%d, cardID=%d", result, newId);
  if (auto* panel = panelAs<ReplayceLayerReplies>()) panel->resultDown(static_cast<int8_t>(result), newId);
}

void cardExchargeDown(CommandUtilDown& reader, const CCTcpResponse&) {
  exchargeResultDown(reader);
}

// The reply's arrival is the whole message: no byte of it is read, which is why its route minimum
// is 0.
void cardExchargeConfirmDown(CommandUtilDown&, const CCTcpResponse&) {
  if (auto* panel = panelAs<ReplayceLayerReplies>()) panel->destroySelCard();
}

void changeTimeDown(CommandUtilDown& reader, const CCTcpResponse&) {
  // Only the change time is written; an existing holder keeps its list of rivals.
  CrossRivalUsersList& cross = reply::ensureHolder(GlobalUserData::getInstance()->crossRivalUserList);
  cross.m_nChangeTime = reader.analGetInt();
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// Minimum: the bytes after the id that the handler needs before it acts.
// Lists need none (an empty list empties its holder); a result reply needs
// its result byte.
const ReplyRoute kCardReplies[] = {
    NET_REPLY(20005, setCaptainDown, 1),
    NET_REPLY(20007, cardGradeDown, 1),
    NET_REPLY(20011, setChangeFormDown, 6 * 4),  // all six slots
    NET_REPLY(20013, sellCardDown, 1),
    NET_REPLY(20021, getOneCardDown, 0),
    NET_REPLY(20033, cardEvolveDown, 1),
    NET_REPLY(20041, getRenameCountDown, 4),
    NET_REPLY(20043, sendNameDown, 1),
    NET_REPLY(20047, getUserCardDown, 0),  // whatever part of the record came
    NET_REPLY(20051, cardDivisonDown, 1),
    NET_REPLY(20053, cardExchargeDown, 1),
    NET_REPLY(20055, cardExchargeConfirmDown, 0),
    NET_REPLY(20061, changeTimeDown, 4),
};

}  // namespace

// A reply added to kCardReplies is registered through this family, and its minimum must cover what
// the handler reads unconditionally.
const ReplyFamily& cardReplies() {
  static const ReplyFamily family = replyFamily("card", kCardReplies);
  return family;
}
