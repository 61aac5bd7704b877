/*
 * Builds player cards with chosen ids and reads a card holder back as a plain list of item ids in
 * its stored order.
 */
#pragma once
// Small builders for the holder tests.
#include <initializer_list>
#include <vector>

#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"

namespace holder_test {

inline UserCard_V5 makeCard(int itemId, int cardId = 10101, int captain = 0, int weapon = -1) {
  UserCard_V5 c;
  c.nItemID = itemId;
  c.nCardID = cardId;
  c.cbCaptain = static_cast<uint8_t>(captain);
  c.nEquipWeaponID = weapon;
  // The level follows from the item id: 205 gives 5, and a multiple of 100 gives 0.
  c.cbLevel = static_cast<uint8_t>(itemId % 100);
  return c;
}

inline void addCards(OwnCardData& own, std::initializer_list<int> itemIds) {
  for (int id : itemIds) own.addUserCard(makeCard(id));
}

inline std::vector<int> itemIds(const OwnCardData& own) {
  std::vector<int> ids;
  for (const auto& c : own.ownCard()) ids.push_back(c->nItemID);
  return ids;
}

}  // namespace holder_test
