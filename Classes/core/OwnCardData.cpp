#include "core/OwnCardData.h"

#include <memory>
#include <vector>

#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/ListedCard.h"
#include "core/WareHouse.h"
#include "trestle/base/Log.h"

OwnCardData::OwnCardData(const WareHouse* wareHouse) : wareHouse_(wareHouse) {}

UserCard_V5* OwnCardData::getUserCardById(int itemId) const {
  // -1 is "no card" everywhere; a record that happens to hold -1 must not answer it.
  if (itemId == -1) return nullptr;
  if (UserCard_V5* own = cards_.findFirst([&](const UserCard_V5& c) { return c.nItemID == itemId; }))
    return own;
  return wareHouse_ ? wareHouse_->getUserCardByItemID(itemId) : nullptr;
}

UserCard_V5* OwnCardData::getCaptainCard() const {
  return cards_.findFirst([](const UserCard_V5& c) { return c.cbCaptain != 0; });
}

UserCard_V5* OwnCardData::getUserCardByWeaponID(int weaponItemId) const {
  // No card carries "no weapon": -1 would otherwise name the first bare warehouse card.
  if (weaponItemId == -1) return nullptr;
  UserCard_V5* own = cards_.findFirst(
      [&](const UserCard_V5& c) { return c.nEquipWeaponID != -1 && c.nEquipWeaponID == weaponItemId; });
  if (own) return own;
  return wareHouse_ ? wareHouse_->getUserCardByWeaponID(weaponItemId) : nullptr;
}

UserCard_V5* OwnCardData::addUserCard(const UserCard_V5& card) {
  return cards_.add(card);
}

UserCard_V5* OwnCardData::addListedCard(const UserCard_V5& card) {
  return ::addListedCard(cards_, card, "card list");
}

void OwnCardData::clear() {
  cards_.clear();
}

void OwnCardData::clearByID(int itemId) {
  trestle::log("clearByID(%d)", itemId);
  cards_.eraseFirst([&](const UserCard_V5& c) { return c.nItemID == itemId; });
}

bool OwnCardData::isExperienceCard(int baseCardId) {
  return baseCardId == 70101 || baseCardId == 80101 || baseCardId == 90101;
}

void OwnCardData::sortCard(const BattleCardID* battleCardId) {
  auto& items = cards_.mutableItems();
  trestle::log("card size =%d", static_cast<int>(items.size()));
  std::vector<std::unique_ptr<UserCard_V5>> sorted;
  sorted.reserve(items.size());
  auto inBattle = [&](const UserCard_V5& c) { return battleCardId && battleCardId->bInBattle(c.nItemID); };

  // Pass 1: the cards of the battle slots in slot order. Only own cards move (a warehouse
  // card stays with the warehouse); each record is taken once even if two slots name it.
  if (battleCardId) {
    for (int slot = 0; slot < BattleCardID::kSlotCount; ++slot) {
      int id = battleCardId->battleCard[slot];
      if (id == -1) continue;
      for (auto& item : items) {
        if (item && item->nItemID == id) {
          sorted.push_back(std::move(item));
          break;
        }
      }
    }
  }
  // Passes 2 and 3: the cards outside the line-up, experience cards last.
  for (int pass = 0; pass < 2; ++pass) {
    bool wantExperience = pass == 1;
    for (auto& item : items) {
      if (item && !inBattle(*item) && isExperienceCard(item->nCardID) == wantExperience)
        sorted.push_back(std::move(item));
    }
  }
  // Only a list with a repeated item id leaves anything behind (a second copy of a line-up
  // card); keep it rather than drop a record.
  for (auto& item : items)
    if (item) sorted.push_back(std::move(item));
  items = std::move(sorted);
}

void OwnCardData::sortCard() {
  sortCard(GlobalUserData::getInstance()->battleCardId);
}
