#pragma once
// The six battle slots as the server keeps them (reply 20011 fills them; the stage entry and
// the arena challenges carry a copy): card item ids, -1 for an empty slot. Slots 0-4 are the
// team in position order (slot 0 the captain's position). A helper card, lent by a friend or
// a stranger, has an item id that is none of the player's cards; it sits where it was put:
// slot 5 when all five positions are filled, else the first empty slot.
#include <cstdint>

class AssistCardData;
class OwnCardData;
class UserFriendData;

class BattleCardID {
 public:
  static constexpr int kSlotCount = 6;

  BattleCardID();

  int32_t battleCard[kSlotCount];

  bool bInBattle(int itemId) const;
  // The first slot holding oldId gets newId; later equal slots keep theirs.
  void replaceCard(int oldId, int newId);

  // The operations below tell the player's cards from a helper's by the card holder
  // (own cards, then the warehouse). A missing holder holds no cards.

  // The leadership the slots' cards cost together: the player's cards only (empty slots and
  // a helper's card count 0; a missing holder holds no cards).
  int leadershipUsed(const OwnCardData* own) const;

  // The helper card: the first slot that is neither -1 nor one of the player's cards; -1.
  int getAssistCardIteamID(const OwnCardData* own) const;
  // Puts a helper card where the current one is, or into the first empty slot.
  void addAssistCardToArr(int itemId, const OwnCardData* own);
  // Empties the slot of the helper card: empty slots are passed over, the first slot naming
  // a card the player does not own is cleared. Nothing when the card holder does not exist.
  void deleteAssistCard(const OwnCardData* own);

  // A helper card's base card id, level and upgrade grade by item id: the friend list's
  // value, else the strangers' (a missing holder counts as empty).
  static int getAssistCardIDByIteamID(int itemId, const UserFriendData* friends,
                                      const AssistCardData* strangers);
  static int getAssistLevelByIteamID(int itemId, const UserFriendData* friends,
                                     const AssistCardData* strangers);
  static int getAssistUpGradeByItemID(int itemId, const UserFriendData* friends,
                                      const AssistCardData* strangers);

  // The same with the player state's holders.
  int getAssistCardIteamID() const;
  void addAssistCardToArr(int itemId);
  void deleteAssistCard();
  int getAssistCardIDByIteamID(int itemId) const;
  int getAssistLevelByIteamID(int itemId) const;
  int getAssistUpGradeByItemID(int itemId) const;
};
