/*
 * Works out the lists, totals and mode choices of the weapon screens from item ids and the holders
 * passed in, and keeps no state. A lookup takes two steps, from item id to owned record and from
 * its weapon id to the table row, and either may fail. The picker's list narrows the bag's list,
 * and the star and price functions work on ids taken from such lists. Without a weapon holder the
 * weapon lists are empty and the total is 0.
 */
#include "items/WeaponRules.h"

#include <algorithm>

#include "control/PanelIds.h"
#include "core/BattleCardID.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "trestle/base/Log.h"

namespace weaponrules {

namespace {

// Null covers three cases: no holder, an item no longer owned, and a weapon id without a table
// row.
const LMWeapon* rowOf(int itemId, const OwnWeaponData* weapons) {
  const tagNetUserWeapon* weapon = weapons ? weapons->getUserWeaponById(itemId) : nullptr;
  return weapon ? LMMemData::GetInstance()->findLMWeaponById(weapon->nWeaponID) : nullptr;
}

bool contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

int detailReturnPanel(int returnPanel, int fromId) {
  // With a return panel of 15, an entry from 17 leaves it at 15, so a round trip through the
  // upgrade does not make the upgrade the way back.
  return fromId == PanelId::UpWeapon || fromId == PanelId::EquGodLayer ? returnPanel : fromId;
}

PickerMode pickerModeOf(bool hasRecord, int fromId) {
  // hasRecord is tested first because fromId has a meaning only when a record came along.
  if (!hasRecord || fromId == PanelId::WeaponLayer) return PickerMode::Selling;
  if (fromId == PanelId::UpWeapon) return PickerMode::Material;
  return PickerMode::Equipping;
}

std::vector<int> bagList(const OwnWeaponData* weapons) {
  std::vector<int> listed;
  if (!weapons) return listed;
  LMMemData* tables = LMMemData::GetInstance();
  for (const auto& weapon : weapons->ownWeapon()) {
    if (tables->findLMWeaponById(weapon->nWeaponID)) {
      listed.push_back(weapon->nWeaponItemID);
      continue;
    }
    trestle::log("weapon %d: no row for weapon id %d, not listed", weapon->nWeaponItemID.get(),
                 weapon->nWeaponID.get());
  }
  return listed;
}

std::vector<int> pickerList(const OwnWeaponData* weapons, const OwnCardData* cards, int targetItemId) {
  std::vector<int> listed;
  for (int item : bagList(weapons)) {
    // The second test makes -1 mean no target at all. With items 5, 7 and 9 in the bag, target 7
    // and a card carrying 9, only 5 is listed.
    if (item == targetItemId && targetItemId != -1) continue;
    // Without a card holder, no weapon counts as carried.
    if (cards && cards->getUserCardByWeaponID(item)) continue;
    listed.push_back(item);
  }
  return listed;
}

std::vector<int> lowStarWeapons(const std::vector<int>& listed, const OwnWeaponData* weapons) {
  std::vector<int> low;
  for (int item : listed) {
    const LMWeapon* row = rowOf(item, weapons);
    if (row && (row->getStarLv() == 1 || row->getStarLv() == 2)) low.push_back(item);
  }
  return low;
}

bool hasFourStar(const std::vector<int>& chosen, const OwnWeaponData* weapons) {
  return std::any_of(chosen.begin(), chosen.end(), [weapons](int item) {
    const LMWeapon* row = rowOf(item, weapons);
    return row && row->getStarLv() > 3;
  });
}

int sellTotal(const std::vector<int>& chosen, const OwnWeaponData* weapons) {
  int total = 0;
  // Prices of 100 and 250 plus one weapon that is gone give 350.
  for (int item : chosen)
    if (const LMWeapon* row = rowOf(item, weapons)) total += row->getSellPrice();
  return total;
}

std::array<int32_t, kUpgradeMaterials> upgradeIds(const std::vector<int>& chosen) {
  std::array<int32_t, kUpgradeMaterials> ids;
  // Filling first marks the unused places: 11, 12, 13 become 11, 12, 13, -1, -1, and of seven
  // chosen ids the last two are left out.
  ids.fill(-1);
  for (size_t i = 0; i < ids.size() && i < chosen.size(); ++i) ids[i] = chosen[i];
  return ids;
}

std::vector<int> carrierOrder(const BattleCardID* slots, const OwnCardData* cards) {
  std::vector<int> order;
  if (!cards) return order;
  // Holds each slot item met, including a helper's that never enters the order, so that the second
  // loop can skip the cards already dealt with. Slots 8, empty, 3 with a holder of 3, 5, 8 give
  // the order 8, 3, 5.
  std::vector<int> inBattle;
  if (slots) {
    for (int slot = 0; slot < BattleCardID::kSlotCount; ++slot) {
      const int item = slots->battleCard[slot];
      if (item == -1 || contains(order, item)) continue;
      inBattle.push_back(item);
      // A helper's card, lent for the fight, is in no holder of the player.
      if (cards->getUserCardById(item)) order.push_back(item);
    }
  }
  for (const auto& card : cards->ownCard())
    if (!contains(inBattle, card->nItemID)) order.push_back(card->nItemID);
  return order;
}

}  // namespace weaponrules
