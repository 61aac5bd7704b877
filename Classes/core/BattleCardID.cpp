/*
 * Keeps the six battle slots and finds the helper card among them by elimination: a filled slot
 * whose id the card holder does not know. Adding and deleting a helper rest on that test, so the
 * holder must be filled before they are called. The static lookups ask the friend list first and
 * the strangers second, and the short forms at the end pass in the holders of the player state.
 */
#include "core/BattleCardID.h"

#include "core/AssistCardData.h"
#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "core/UserFriendData.h"

namespace {

bool isPlayersCard(const OwnCardData* own, int itemId) {
  return own && own->getUserCardById(itemId) != nullptr;
}

}  // namespace

BattleCardID::BattleCardID() {
  for (int32_t& slot : battleCard) slot = -1;
}

// Asking for -1 tells whether a slot is empty, since empty slots are compared like the others.
bool BattleCardID::bInBattle(int itemId) const {
  for (int32_t slot : battleCard)
    if (slot == itemId) return true;
  return false;
}

int BattleCardID::leadershipUsed(const OwnCardData* own) const {
  if (!own) return 0;
  int sum = 0;
  for (int32_t id : battleCard)
    if (const UserCard_V5* card = id == -1 ? nullptr : own->getUserCardById(id)) sum += card->cbLeader;
  return sum;
}

// Stops at the first match, so an oldId of -1 fills just one empty slot: {11, 12, -1, -1, -1, -1}
// with (-1, 99) becomes {11, 12, 99, -1, -1, -1}. An oldId found in no slot changes nothing.
void BattleCardID::replaceCard(int oldId, int newId) {
  for (int32_t& slot : battleCard) {
    if (slot == oldId) {
      slot = newId;
      return;
    }
  }
}

int BattleCardID::getAssistCardIteamID(const OwnCardData* own) const {
  for (int32_t slot : battleCard)
    if (slot != -1 && !isPlayersCard(own, slot)) return slot;
  return -1;
}

// A present helper is overwritten in its own slot, so there is no second one. With six own cards
// in the slots, the search for -1 finds nothing and the helper is not placed.
void BattleCardID::addAssistCardToArr(int itemId, const OwnCardData* own) {
  // With no helper yet the current helper id is -1, which names the first empty slot.
  replaceCard(getAssistCardIteamID(own), itemId);
}

void BattleCardID::deleteAssistCard(const OwnCardData* own) {
  // Without a holder isPlayersCard is false for every id, and the loop would clear the first
  // filled slot, possibly the captain's.
  if (own == nullptr) return;
  for (int32_t& slot : battleCard) {
    if (slot == -1) continue;
    if (!isPlayersCard(own, slot)) {
      slot = -1;
      return;
    }
  }
}

int BattleCardID::getAssistCardIDByIteamID(int itemId, const UserFriendData* friends,
                                           const AssistCardData* strangers) {
  int id = friends ? friends->getCardIDByCardIteamID(itemId) : -1;
  if (id != -1) return id;
  return strangers ? strangers->getCardIDByCardIteamID(itemId) : -1;
}

// A friend level of 0 means no answer here, unlike the -1 used for card ids. The strangers'
// defaults then pass through: -1 for an empty list, 1 for an unknown id.
int BattleCardID::getAssistLevelByIteamID(int itemId, const UserFriendData* friends,
                                          const AssistCardData* strangers) {
  int level = friends ? friends->getUserFriendLevelById(itemId) : 0;
  if (level != 0) return level;
  return strangers ? strangers->getAssistLevelById(itemId) : -1;
}

// A friend's card of grade 0 looks the same as a missing one, so the strangers are asked too; they
// give 0 when they lack the card.
int BattleCardID::getAssistUpGradeByItemID(int itemId, const UserFriendData* friends,
                                           const AssistCardData* strangers) {
  int grade = friends ? friends->getUserFriendUpGradeById(itemId) : 0;
  if (grade != 0) return grade;
  return strangers ? strangers->getAssistUpGradeById(itemId) : 0;
}

// --- forms over the player state's holders ---------------------------------

int BattleCardID::getAssistCardIteamID() const {
  return getAssistCardIteamID(GlobalUserData::getInstance()->ownCardData);
}

void BattleCardID::addAssistCardToArr(int itemId) {
  addAssistCardToArr(itemId, GlobalUserData::getInstance()->ownCardData);
}

void BattleCardID::deleteAssistCard() {
  deleteAssistCard(GlobalUserData::getInstance()->ownCardData);
}

int BattleCardID::getAssistCardIDByIteamID(int itemId) const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return getAssistCardIDByIteamID(itemId, g->userFriendData, g->assistCardData);
}

int BattleCardID::getAssistLevelByIteamID(int itemId) const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return getAssistLevelByIteamID(itemId, g->userFriendData, g->assistCardData);
}

int BattleCardID::getAssistUpGradeByItemID(int itemId) const {
  const GlobalUserData* g = GlobalUserData::getInstance();
  return getAssistUpGradeByItemID(itemId, g->userFriendData, g->assistCardData);
}
