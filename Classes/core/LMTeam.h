#pragma once
// The player's team as the team screens read it: up to five card item ids with the captain
// at position 0, and the matching card records. The records are borrowed from the card
// holder (or the warehouse) and re-resolved by UpData; after a card is removed from its
// holder, call UpData before reading `cards` again.
#include <cstdint>

struct UserCard_V5;
class BattleCardID;
class OwnCardData;

class LMTeam {
 public:
  static constexpr int kPositions = 5;

  LMTeam();

  int32_t id[kPositions];          // card item ids, -1 empty
  UserCard_V5* cards[kPositions];  // borrowed, null where there is no card
  int32_t count;                   // members, used while the list is built from the slots

  // All ids -1, no cards, count 0.
  void clearData();

  // Each operation takes the holders it works on; a missing holder holds no cards or slots.

  // Re-resolves each card by its id; a position whose card is gone becomes -1.
  void UpData(const OwnCardData* own);
  // Puts the card at a position (0-4), replacing the position's old id in the battle slots,
  // counts one more member and refreshes. Positions outside 0-4 are refused.
  void addTeamer(int position, int itemId, BattleCardID* battle, const OwnCardData* own);
  // A card got a new item id (evolution): first matching battle slot and team position.
  // The card pointers are not refreshed.
  void UpTeamByItemID(int oldId, int newId, BattleCardID* battle);
  // Battle slots 0-4 := the five ids, slot 5 := -1 (drops a helper card), then refreshes.
  void setBattleTeam(BattleCardID* battle, const OwnCardData* own);
  // Rebuilds the members from battle slots 0-5 (the player's cards only, at most five),
  // then moves the captain first. Positions past the members are emptied.
  void IniData(const BattleCardID* battle, const OwnCardData* own);
  // Moves the first member whose card is the captain (cbCaptain 1) to position 0, the
  // members before it one place back, then refreshes.
  void sortByKing(const OwnCardData* own);

  // The same with the player state's holders.
  void UpData();
  void addTeamer(int position, int itemId);
  void UpTeamByItemID(int oldId, int newId);
  void setBattleTeam();
  void IniData();
  void sortByKing();
};
