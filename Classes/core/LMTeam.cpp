#include "core/LMTeam.h"

#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "trestle/base/Log.h"

LMTeam::LMTeam() {
  clearData();
}

void LMTeam::clearData() {
  for (int i = 0; i < kPositions; ++i) {
    id[i] = -1;
    cards[i] = nullptr;
  }
  count = 0;
}

void LMTeam::UpData(const OwnCardData* own) {
  for (int i = 0; i < kPositions; ++i) {
    cards[i] = own ? own->getUserCardById(id[i]) : nullptr;
    if (cards[i] == nullptr) id[i] = -1;
  }
  trestle::log("UpData()_end");
}

void LMTeam::addTeamer(int position, int itemId, BattleCardID* battle, const OwnCardData* own) {
  if (position < 0 || position >= kPositions) {
    trestle::log("LMTeam::addTeamer position %d out of range", position);
    return;
  }
  if (battle) battle->replaceCard(id[position], itemId);
  id[position] = itemId;
  ++count;  // also when the position was filled: the count only matters while building
  UpData(own);
}

void LMTeam::UpTeamByItemID(int oldId, int newId, BattleCardID* battle) {
  if (battle) battle->replaceCard(oldId, newId);
  for (int32_t& member : id) {
    if (member == oldId) {
      member = newId;
      return;
    }
  }
}

void LMTeam::setBattleTeam(BattleCardID* battle, const OwnCardData* own) {
  if (battle) {
    for (int i = 0; i < kPositions; ++i) battle->battleCard[i] = id[i];
    battle->battleCard[5] = -1;
  }
  UpData(own);
}

void LMTeam::IniData(const BattleCardID* battle, const OwnCardData* own) {
  // Start from an empty team: after a log-in straight into a battle the record still holds
  // the old line-up, and ids left past the new members would name stale cards.
  clearData();
  if (battle) {
    for (int slot = 0; slot < BattleCardID::kSlotCount && count < kPositions; ++slot) {
      int itemId = battle->battleCard[slot];
      if (itemId == -1) continue;
      UserCard_V5* card = own ? own->getUserCardById(itemId) : nullptr;
      if (card == nullptr) continue;  // a helper's card is not the player's
      id[count] = itemId;
      cards[count] = card;
      ++count;
    }
  }
  sortByKing(own);
}

void LMTeam::sortByKing(const OwnCardData* own) {
  trestle::log("LMTeam::sortByKing()");
  int king = -1;
  int members = count < kPositions ? count : kPositions;
  for (int i = 0; i < members; ++i) {
    trestle::log("i =%d, count =%d", i, count);
    // Looked up afresh rather than through `cards`, which may predate a removal.
    const UserCard_V5* card = own ? own->getUserCardById(id[i]) : nullptr;
    if (card && card->cbCaptain == 1) {
      king = i;
      break;
    }
  }
  if (king < 0) {
    trestle::log("not find the king");
    return;
  }
  trestle::log("find the king");
  int32_t kept = id[king];
  for (int j = king; j >= 1; --j) id[j] = id[j - 1];
  id[0] = kept;
  UpData(own);
  trestle::log("LMTeam::sortByKing()_end");
}

// --- forms over the player state's holders ---------------------------------

void LMTeam::UpData() {
  UpData(GlobalUserData::getInstance()->ownCardData);
}

void LMTeam::addTeamer(int position, int itemId) {
  GlobalUserData* g = GlobalUserData::getInstance();
  addTeamer(position, itemId, g->battleCardId, g->ownCardData);
}

void LMTeam::UpTeamByItemID(int oldId, int newId) {
  UpTeamByItemID(oldId, newId, GlobalUserData::getInstance()->battleCardId);
}

void LMTeam::setBattleTeam() {
  GlobalUserData* g = GlobalUserData::getInstance();
  setBattleTeam(g->battleCardId, g->ownCardData);
}

void LMTeam::IniData() {
  GlobalUserData* g = GlobalUserData::getInstance();
  IniData(g->battleCardId, g->ownCardData);
}

void LMTeam::sortByKing() {
  sortByKing(GlobalUserData::getInstance()->ownCardData);
}
