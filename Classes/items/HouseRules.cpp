/*
 * Copies item ids out of the card, weapon and warehouse holders, and compares counts with a limit.
 * It keeps no state, so a list is only as fresh as its call.
 */
#include "items/HouseRules.h"

#include "core/BattleCardID.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/WareHouse.h"

namespace houserules {

// With 48 stored and a limit of 50, a first and a second item pass (48, then 49) and a third is
// refused.
bool canSelect(int count, int chosen, int limit) {
  return count + chosen < limit;
}

bool atLimit(int count, int limit) {
  return count >= limit;
}

std::vector<int> depositCards(const OwnCardData* cards, const BattleCardID* slots) {
  std::vector<int> listed;
  if (!cards) return listed;
  for (const auto& card : cards->ownCard())
    if (!slots || !slots->bInBattle(card->nItemID)) listed.push_back(card->nItemID);
  return listed;
}

std::vector<int> depositWeapons(const OwnWeaponData* weapons, const OwnCardData* cards) {
  std::vector<int> listed;
  if (!weapons) return listed;
  for (const auto& weapon : weapons->ownWeapon()) {
    const int item = weapon->nWeaponItemID;
    // Without card data no weapon can be seen to be carried, so all are listed.
    if (!cards || !cards->getUserCardByWeaponID(item)) listed.push_back(item);
  }
  return listed;
}

std::vector<int> storedCards(const WareHouse& house) {
  std::vector<int> listed;
  for (const auto& card : house.userCards()) listed.push_back(card->nItemID);
  return listed;
}

std::vector<int> storedWeapons(const WareHouse& house) {
  std::vector<int> listed;
  for (const auto& weapon : house.netUserWeapons()) listed.push_back(weapon->nWeaponItemID);
  return listed;
}

}  // namespace houserules
