/*
 * Supplies what is particular to taking cards out of the warehouse: the stored cards, the room in
 * the player's bag, and the requests for the list and the withdrawal. The rows come from the
 * warehouse, while count and limit describe the bag, because that is the side that fills up.
 */
#include "items/CardOutHouse.h"

#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "items/HouseRules.h"

namespace {

// Read by kRegistration below during static initialisation, so the order of the two must stay.
const HouseLayer::Kind kKind{true,
                             true,
                             "卡牌背包上限",
                             "sureGetOut.png",
                             "Deposit.png",
                             PanelId::CardInHouse,
                             PanelId::WeaponOutHouse,
                             "您的卡牌背包空间不足,无法取出更多卡牌!",
                             "请勾选您想取出的卡牌!"};

const PanelRegistration kRegistration(HouseLayer::describe(PanelId::CardOutHouse, "CardOutHouse",
                                                           makePanel<CardOutHouse>, "selOutCard",
                                                           "weaponHouse", kKind));

}  // namespace

CardOutHouse::CardOutHouse() : HouseLayer(PanelId::CardOutHouse, kKind) {
  init();
}

std::vector<int> CardOutHouse::buildList() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return houserules::storedCards(g->wareHouse);
}

int CardOutHouse::count() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  // Own cards that have not been loaded count as 0, and so does the limit below without user data.
  return g->ownCardData ? g->ownCardData->count() : 0;
}

int CardOutHouse::limit() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return g->userData ? g->userData->nMaxCard.get() : 0;
}

void CardOutHouse::send(const std::vector<int32_t>& ids) const {
  cardOuthouseUp(static_cast<int>(ids.size()), ids.data());
}

void CardOutHouse::askList() const {
  cardHouseListUp();
}

BtnWithSel* CardOutHouse::newRow(int item, bool selected) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // Looked up in the warehouse and not among the own cards, since buildList takes its ids from
  // there.
  return cardRow(g->wareHouse.getUserCardByItemID(item), selected);
}

void CardOutHouse::synCardList() {
  // Unlike CardInHouse, which only refreshes, this may also have to build the list, because the
  // cards are asked for on entry and arrive later.
  refreshOrBuild();
}
