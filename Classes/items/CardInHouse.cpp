/*
 * Supplies what is particular to storing cards: the cards on offer, how full the warehouse is, and
 * the request that is sent. HouseLayer works through these overrides, and each call reads
 * GlobalUserData again, so no card data is cached here.
 */
#include "items/CardInHouse.h"

#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "items/HouseRules.h"

namespace {

// Must stay above kRegistration, which passes it to describe. Objects in one source file are
// initialised in the order they are written.
const HouseLayer::Kind kKind{true,
                             false,
                             "卡牌仓库上限",
                             "sureDeposit.png",
                             "getOut.png",
                             PanelId::CardOutHouse,
                             PanelId::WeaponOutHouse,
                             "您的卡牌仓库空间不足,无法存入更多卡牌!",
                             "请选择存入卡牌"};

const PanelRegistration kRegistration(HouseLayer::describe(PanelId::CardInHouse, "CardInHouse",
                                                           makePanel<CardInHouse>, "selInCard", "weaponHouse",
                                                           kKind));

}  // namespace

CardInHouse::CardInHouse() : HouseLayer(PanelId::CardInHouse, kKind) {
  init();
}

std::vector<int> CardInHouse::buildList() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return houserules::depositCards(g->ownCardData, g->battleCardId);
}

int CardInHouse::count() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return g->wareHouse.cardCount();
}

int CardInHouse::limit() const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  // The limit reads as 0 until the extra info is there.
  return g->userExtraInfo ? g->userExtraInfo->cbCardWareCap : 0;
}

void CardInHouse::send(const std::vector<int32_t>& ids) const {
  // The id array belongs to the caller's vector and is only lent for this call.
  cardInhouseUp(static_cast<int>(ids.size()), ids.data());
}

BtnWithSel* CardInHouse::newRow(int item, bool selected) {
  GlobalUserData* g = GlobalUserData::getInstance();
  // The row's item is a card item id, looked up again here; without own cards cardRow gets null.
  return cardRow(g->ownCardData ? g->ownCardData->getUserCardById(item) : nullptr, selected);
}

void CardInHouse::synCardList() {
  refreshList();
}
