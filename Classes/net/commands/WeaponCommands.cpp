#include "net/commands/WeaponCommands.h"

#include <utility>
#include <vector>

#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "net/protocol/PanelAs.h"
#include "net/commands/CardCommands.h"
#include "net/commands/FragCommands.h"
#include "net/commands/WareHouseCommands.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "net/commands/RequestRecords.h"
#include "net/link/TcpResponse.h"

namespace {

// The equip reply's texts: 1 says nothing, unknown codes the generic text.
const reply::ResultText kEquipTexts[] = {
    {1, nullptr},
    {2, "没有对应的卡牌"},
    {3, "没有对应的法宝"},
};

// Appends every whole weapon record that remains.
void appendWeapons(CommandUtilDown& reader, OwnWeaponData& weapons) {
  reader.forEachRecord(static_cast<int>(sizeof(tagNetUserWeapon)), [&weapons](const char* bytes, int) {
    tagNetUserWeapon weapon;
    wire::readRecord(weapon, bytes, sizeof weapon);
    weapons.addUserWeapon(weapon);
  });
}

// The reply to a kept unequip: on success the card lets the weapon go,
// unless a card-list push has already given it another one; any other
// result leaves the card as the server last sent it.
void settleUnequip(int result) {
  GlobalUserData* g = GlobalUserData::getInstance();
  const int card = g->unequipCardItemId, weapon = g->unequipWeaponItemId;
  g->unequipCardItemId = g->unequipWeaponItemId = -1;
  if (result != 1 || weapon == -1 || !g->ownCardData) return;
  UserCard_V5* carrier = g->ownCardData->getUserCardById(card);
  if (carrier && carrier->nEquipWeaponID == weapon) carrier->nEquipWeaponID = -1;
}

// The reply to a sale: on success exactly the weapons that were sent leave
// the bag, whatever the player has chosen since; any answer ends the sale.
void settleSale(int result) {
  GlobalUserData* g = GlobalUserData::getInstance();
  const std::vector<int32_t> sold = std::move(g->weaponSaleItemIds);
  g->weaponSaleItemIds.clear();
  if (result != 1 || !g->ownWeaponData) return;
  for (int32_t item : sold) g->ownWeaponData->clearByID(item);
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Requests

void getUserWeaponUp() {
  request::send(20008, {}, true);
}

void sellWeaponUp(int count, const int32_t* weaponItemIds) {
  std::vector<int32_t>& out = GlobalUserData::getInstance()->weaponSaleItemIds;
  out.assign(weaponItemIds, weaponItemIds + (weaponItemIds && count > 0 ? count : 0));
  request::sendList(20014, weaponItemIds, count, false);
}

void forgetWeaponSale() {
  GlobalUserData::getInstance()->weaponSaleItemIds.clear();
}

void upgradeWeaponUp(const tagUpgradeWeapon* body) {
  if (!body) return;
  request::sendRecord(20016, *body, false);
}

void equipWeaponUp(int cardItemId, int weaponItemId) {
  request::send(20018, {cardItemId, weaponItemId}, false);
}

void unequipWeaponUp(int cardItemId, int weaponItemId) {
  GlobalUserData* g = GlobalUserData::getInstance();
  g->unequipCardItemId = cardItemId;
  g->unequipWeaponItemId = weaponItemId;
  equipWeaponUp(-1, weaponItemId);
}

void getOneWeaponUp() {
  request::send(20022, {}, false);
}

void weaponExchargeUp(int first, int second) {
  request::send(20056, {first, second}, true);
}

void weaponExchargeConfirmUp(char, int first, int second) {
  request::send(20058, {first, second}, true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void getUserWeaponDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* g = GlobalUserData::getInstance();
  appendWeapons(reader, reply::freshHolder(g->ownWeaponData, &g->wareHouse));
  if (auto* panel = panelAs<UpWeaponReplies>()) {
    panel->createUPLV();
    panel->createMatWeapon();
    panel->setPopMenu();
    panel->setTouch(true);
  }
  if (auto* panel = panelAs<DeComposeChipReplies>()) panel->refreshData();
  if (auto* panel = panelAs<SelWeaponLayerReplies>()) panel->reFreshList();
  if (auto* panel = panelAs<WeaponLayerReplies>()) panel->UpdateList();
  if (auto* panel = panelAs<WeaponInHouseReplies>()) panel->synList();
}

void sellWeaponDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  settleSale(result);
  if (auto* panel = panelAs<SelWeaponLayerReplies>()) panel->sellDown(static_cast<uint8_t>(result));
}

void upgradeWeaponDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  if (auto* panel = panelAs<UpWeaponReplies>()) panel->AnalysisDown(static_cast<uint8_t>(result));
}

void equipWeaponDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  settleUnequip(result);
  reply::toastResult(result, kEquipTexts);
  // Whatever the result, only the first of these that shows is told.
  if (auto* carrier = panelAs<EquGodLayerReplies>())
    carrier->EquOK();
  else if (auto* detail = panelAs<WeaponDetailLayerReplies>())
    detail->LeftWeapon();
  else if (auto* list = panelAs<WeaponLayerReplies>())
    list->UpdateList();
}

void getOneWeaponDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // Appended as sent: an id already held is held twice.
  appendWeapons(reader, reply::ensureHolder(g->ownWeaponData, &g->wareHouse));
}

void weaponExchargeDown(CommandUtilDown& reader, const CCTcpResponse&) {
  exchargeResultDown(reader);
}

void weaponExchargeConfirmDown(CommandUtilDown&, const CCTcpResponse&) {
  if (auto* panel = panelAs<ReplayceLayerReplies>()) panel->destroySelCard();
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// Minimum: the bytes after the id that the handler needs before it acts.
const ReplyRoute kWeaponReplies[] = {
    NET_REPLY(20009, getUserWeaponDown, 0),         NET_REPLY(20015, sellWeaponDown, 1),
    NET_REPLY(20017, upgradeWeaponDown, 1),         NET_REPLY(20019, equipWeaponDown, 1),
    NET_REPLY(20023, getOneWeaponDown, 0),          NET_REPLY(20057, weaponExchargeDown, 1),
    NET_REPLY(20059, weaponExchargeConfirmDown, 0),
};

}  // namespace

const ReplyFamily& weaponReplies() {
  static const ReplyFamily family = replyFamily("weapon", kWeaponReplies);
  return family;
}
