/*
 * Moves cards and weapons between bag and warehouse by request and handles the answers. Deposit
 * and withdrawal replies carry just a result code, which is logged and shown as a toast. The two
 * list replies are what changes the stored warehouse: each empties its own list, refills it record
 * by record and then notifies the panels that are showing.
 */
#include "net/commands/WareHouseCommands.h"

#include <cstring>

#include "core/GlobalUserData.h"
#include "net/protocol/PanelAs.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "net/link/TcpResponse.h"
#include "trestle/base/Log.h"

namespace {

// Shared by deposit and withdrawal: 11 reports a full warehouse, 12 a full card bag.
const reply::ResultText kCardHouseTexts[] = {
    {1, "操作成功"},
    {11, "卡牌仓库满载,请扩容"},
    {12, "卡牌背包满载,请扩容"},
};

// As for cards, plus 13 for a weapon that is not found or is still equipped and so may not be
// deposited.
const reply::ResultText kWeaponHouseTexts[] = {
    {1, "操作成功"},
    {11, "法宝仓库满载,请扩容"},
    {12, "法宝背包满载,请扩容"},
    {13, "法宝找不到，或者法宝装备中，不允许进仓库"},
};

// Logs one line per id before sending. With null ids or a count of 0 nothing is logged, but the
// arguments still go to sendList unchanged.
void sendWeaponList(int command, const char* logName, int count, const int32_t* ids) {
  for (int i = 0; ids && i < count; ++i) trestle::log("%s=%d, vtl[i]=%d", logName, command, ids[i]);
  request::sendList(command, ids, count, true);
}

// N is deduced from the table passed in, so a text can be added to either table without a count to
// keep in step.
template <size_t N>
void toastHouseResult(CommandUtilDown& reader, const char* handler, const reply::ResultText (&texts)[N]) {
  const int result = reply::readSignedResult(reader);
  trestle::log("%s cbSucceeded=%d", handler, result);
  reply::toastResult(result, texts);
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void cardInhouseUp(int count, const int32_t* cardItemIds) {
  request::sendList(17000, cardItemIds, count, true);
}
void cardOuthouseUp(int count, const int32_t* cardItemIds) {
  request::sendList(17002, cardItemIds, count, true);
}
void cardHouseListUp() {
  request::send(17004, {}, true);
}

void weaponInHouseUp(int count, const int32_t* weaponItemIds) {
  sendWeaponList(17006, "COMMANDWEAPONINHOUSE_UP", count, weaponItemIds);
}

void weaponOutHouseUp(int count, const int32_t* weaponItemIds) {
  sendWeaponList(17008, "COMMANDWEAPONOUTHOUSE_UP", count, weaponItemIds);
}

void weaponHouseListUp() {
  request::send(17010, {}, true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void cardInhouseDown(CommandUtilDown& reader, const CCTcpResponse&) {
  toastHouseResult(reader, "cardInhouseDown", kCardHouseTexts);
}

void cardOuthouseDown(CommandUtilDown& reader, const CCTcpResponse&) {
  toastHouseResult(reader, "cardOuthouseDown", kCardHouseTexts);
}

void cardHouseListDown(CommandUtilDown& reader, const CCTcpResponse&) {
  WareHouse& house = GlobalUserData::getInstance()->wareHouse;
  // Clearing first makes the reply a replacement: 162 bytes leave exactly two 81-byte cards, and
  // an empty reply leaves none.
  house.clearUserCard();
  reader.forEachRecord(static_cast<int>(sizeof(UserCard_V5)), [&house](const char* bytes, int) {
    UserCard_V5 card;
    std::memcpy(static_cast<void*>(&card), bytes, sizeof card);
    house.addListedCard(card);
  });
  // Told last, when the list is complete. The deposit panel is not told, since it shows the cards
  // still in the bag, which this reply does not touch.
  if (auto* panel = panelAs<CardOutHouseReplies>()) panel->synCardList();
}

void weaponInHouseDown(CommandUtilDown& reader, const CCTcpResponse&) {
  toastHouseResult(reader, "weaponInHouseDown", kWeaponHouseTexts);
}

void weaponOutHouseDown(CommandUtilDown& reader, const CCTcpResponse&) {
  toastHouseResult(reader, "weaponOutHouseDown", kWeaponHouseTexts);
}

void weaponHouseListDown(CommandUtilDown& reader, const CCTcpResponse& response) {
  WareHouse& house = GlobalUserData::getInstance()->wareHouse;
  // Clears the weapons alone; the cards in the same WareHouse object have their own list reply.
  house.clearNetUserWeapon();
  trestle::log("weaponHouseListDown len=%d", response.len);
  reader.forEachRecord(static_cast<int>(sizeof(tagNetUserWeapon)), [&house](const char* bytes, int) {
    tagNetUserWeapon weapon;
    std::memcpy(static_cast<void*>(&weapon), bytes, sizeof weapon);
    trestle::log("weaponHouseListDown nWeaponItemID=%d", weapon.nWeaponItemID.get());
    house.addNetUserWeapon(weapon);
  });
  // Two separate checks rather than an else, so each panel that is found gets its call, and both
  // run after the refill because they depend on the new contents.
  if (auto* panel = panelAs<WeaponOutHouseReplies>()) panel->synCardList();
  if (auto* panel = panelAs<WeaponInHouseReplies>()) panel->UpdateSize();
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// The last number is the fewest bytes needed after the command id: 1 for a result code, 0 for a
// list, because an empty warehouse is a valid answer.
const ReplyRoute kWareHouseReplies[] = {
    NET_REPLY(17001, cardInhouseDown, 1),    NET_REPLY(17003, cardOuthouseDown, 1),
    NET_REPLY(17005, cardHouseListDown, 0),  NET_REPLY(17007, weaponInHouseDown, 1),
    NET_REPLY(17009, weaponOutHouseDown, 1), NET_REPLY(17011, weaponHouseListDown, 0),
};

}  // namespace

const ReplyFamily& wareHouseReplies() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const ReplyFamily family = replyFamily("warehouse", kWareHouseReplies);
  return family;
}
