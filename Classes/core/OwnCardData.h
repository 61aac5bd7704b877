#pragma once
// The player's cards (card list 20003, single cards 20021), in display order. The holder
// owns its records; the line-up borrows pointers into it. Lookups by item id and by carried
// weapon fall back to the warehouse cards.
#include "core/OwnedList.h"
#include "core/UserCard_V5.h"

class BattleCardID;
class WareHouse;

class OwnCardData {
 public:
  // The warehouse the lookups fall back to (the player state's embedded one); null for none.
  explicit OwnCardData(const WareHouse* wareHouse);

  // The card with that item id: own cards first, then the warehouse; null for -1 or absent.
  UserCard_V5* getUserCardById(int itemId) const;
  // The first own card whose captain byte is set, or null.
  UserCard_V5* getCaptainCard() const;
  // The first own card carrying that weapon (own cards without a weapon skipped), else the
  // first warehouse card carrying it, else null.
  UserCard_V5* getUserCardByWeaponID(int weaponItemId) const;

  // Appends a copy of the card; returns the stored record.
  UserCard_V5* addUserCard(const UserCard_V5& card);
  // A card of the card list (20003): one record per item id, the later one kept (logged;
  // core/ListedCard.h).
  UserCard_V5* addListedCard(const UserCard_V5& card);
  void clear();
  // Frees and removes the first own card with that item id; nothing when absent.
  void clearByID(int itemId);

  // Display order after a full card list: the cards of battle slots 0 to 5, then the other
  // cards, then the experience cards (70101, 80101, 90101), each group in its former order.
  void sortCard(const BattleCardID* battleCardId);
  // The same with the player state's battle slots.
  void sortCard();

  const OwnedList<UserCard_V5>::Items& ownCard() const { return cards_.items(); }
  UserCard_V5* at(int index) const { return cards_.at(index); }
  int count() const { return cards_.count(); }

  static bool isExperienceCard(int baseCardId);

 private:
  const WareHouse* wareHouse_;
  OwnedList<UserCard_V5> cards_;
};
