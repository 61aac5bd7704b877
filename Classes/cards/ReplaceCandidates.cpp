/*
 * Filters the owned cards and weapons down to the item ids the replacement picker may list. The
 * candidates function chooses a filter by the asking panel: the card branches pass a predicate to
 * cardsWhere, the weapon branch goes to replaceWeapons. The ascension test is one predicate shared
 * by the picker's list and by hasAscensionCandidate, so the two agree about a slot as long as both
 * use it. Nothing is kept between calls.
 */
#include "cards/ReplaceCandidates.h"

#include <algorithm>
#include <iterator>

#include "control/PanelIds.h"
#include "core/BattleCardID.h"
#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"

namespace replacepick {

namespace {

constexpr int kReplaceStars[] = {50, 55};
constexpr int kReplaceUpgrade = 0;
constexpr int kReplaceWeaponStar = 5;

bool inBattle(const BattleCardID* battle, int itemId) {
  return battle && battle->bInBattle(itemId);
}

// Returns item ids rather than record pointers, so the result outlives the records it was read
// from. Null entries in the holder are skipped.
template <class Keep>
std::vector<int> cardsWhere(const OwnCardData* cards, Keep keep) {
  std::vector<int> out;
  if (!cards) return out;
  for (const auto& card : cards->ownCard())
    if (card && keep(*card)) out.push_back(card->nItemID.get());
  return out;
}

// The upgrade test applies to both star codes: a 55 at upgrade 5 is ascension material and fails
// here.
bool replaceCard(const UserCard_V5& card, const BattleCardID* battle) {
  return std::find(std::begin(kReplaceStars), std::end(kReplaceStars), card.cbStarLevel) !=
             std::end(kReplaceStars) &&
         card.cbExtraUpgrade == kReplaceUpgrade && !inBattle(battle, card.nItemID.get());
}

// The star comes from the table row found by nWeaponID, while the carrier check and the result use
// nWeaponItemID, the owned copy. Two copies of one weapon are therefore judged separately. A
// weapon without a row is left out; without a card holder no weapon counts as carried.
std::vector<int> replaceWeapons(const OwnWeaponData* weapons, const OwnCardData* cards) {
  std::vector<int> out;
  if (!weapons) return out;
  const LMMemData* tables = LMMemData::GetInstance();
  for (const auto& weapon : weapons->ownWeapon()) {
    if (!weapon) continue;
    const LMWeapon* row = tables->findLMWeaponById(weapon->nWeaponID.get());
    if (!row || row->getStarLv() != kReplaceWeaponStar) continue;
    if (cards && cards->getUserCardByWeaponID(weapon->nWeaponItemID.get())) continue;
    out.push_back(weapon->nWeaponItemID.get());
  }
  return out;
}

}  // namespace

bool isExcludedFromAscension(int baseCardId) {
  return std::find(std::begin(kExcludedBaseCards), std::end(kExcludedBaseCards), baseCardId) !=
         std::end(kExcludedBaseCards);
}

// The exclusion compares base card ids, the clash with the other slot compares item ids, so a
// second copy of the same base card may still fill this slot.
bool ascensionCandidate(const UserCard_V5& card, int slot, int otherItemId, const BattleCardID* battle) {
  const int itemId = card.nItemID.get();
  if (card.cbStarLevel != kAscensionStar || card.cbExtraUpgrade != kAscensionUpgrade) return false;
  if (isExcludedFromAscension(card.nCardID.get()) || itemId == otherItemId) return false;
  return slot == kMainSlot || !inBattle(battle, itemId);
}

bool hasAscensionCandidate(int slot, int otherItemId, const OwnCardData* cards, const BattleCardID* battle) {
  return !cardsWhere(cards, [&](const UserCard_V5& c) {
            return ascensionCandidate(c, slot, otherItemId, battle);
          }).empty();
}

bool hasOrderSkillCard(const OwnCardData* cards) {
  return !cardsWhere(cards, [](const UserCard_V5& c) { return c.cbStarLevel == kOrderSkillStar; }).empty();
}

std::vector<int> candidates(const Ask& ask, const OwnCardData* cards, const OwnWeaponData* weapons,
                            const BattleCardID* battle) {
  switch (ask.caller) {
    case PanelId::CardFlyLayer:
      return cardsWhere(cards, [&](const UserCard_V5& c) {
        return ascensionCandidate(c, ask.slot, ask.otherItemId, battle);
      });
    case PanelId::SuccinctLayer:
      return cardsWhere(cards, [](const UserCard_V5&) { return true; });
    case PanelId::SkillReplaceLayer:
      return cardsWhere(cards, [](const UserCard_V5& c) { return c.cbStarLevel == kOrderSkillStar; });
    case PanelId::ReplayceLayer:
      if (!ask.cards) return replaceWeapons(weapons, cards);
      return cardsWhere(cards, [&](const UserCard_V5& c) { return replaceCard(c, battle); });
    default:
      return {};
  }
}

int picksNeeded(int caller) {
  return caller == PanelId::ReplayceLayer ? 2 : 1;
}

}  // namespace replacepick
