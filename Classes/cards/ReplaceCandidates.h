#pragma once
// Which cards or weapons the replacement picker (60) lists for each of its
// callers, and the ascension panel's own test that a slot has a candidate
// at all. The lists are item ids in the holders' order, looked up afresh on
// every call (a card-list push frees every card record).
//
//   caller 64, slot 0   star code 55 at upgrade 5, not an excluded base
//                       card, not the other slot's card (line-up cards too)
//   caller 64, slot 1   the same, and in no battle slot
//   caller 63           every card
//   caller 61           cards of star code 60
//   caller 59, cards    star code 50 or 55, upgrade 0, in no battle slot
//   caller 59, weapons  weapons of a star-5 weapon row that no card carries
//
// A missing holder holds nothing; missing battle slots are six empty ones.
#include <vector>

class BattleCardID;
class OwnCardData;
class OwnWeaponData;
struct UserCard_V5;

namespace replacepick {

constexpr int kAscensionStar = 55;
constexpr int kAscensionUpgrade = 5;
constexpr int kOrderSkillStar = 60;
constexpr int kMainSlot = 0;
constexpr int kSecondSlot = 1;
// Ascended forms that cannot be ascended or consumed again.
constexpr int kExcludedBaseCards[] = {55111, 55213, 55317};

struct Ask {
  int caller = 0;        // 59, 61, 63 or 64
  bool cards = true;     // false: weapons (caller 59 only)
  int slot = kMainSlot;  // caller 64
  int otherItemId = -1;  // caller 64: the other slot's card
};

bool isExcludedFromAscension(int baseCardId);
// Whether the card may fill ascension slot `slot` beside `otherItemId`.
bool ascensionCandidate(const UserCard_V5& card, int slot, int otherItemId, const BattleCardID* battle);
// Whether any card of the holder may fill that slot.
bool hasAscensionCandidate(int slot, int otherItemId, const OwnCardData* cards, const BattleCardID* battle);
bool hasOrderSkillCard(const OwnCardData* cards);

// The picker's list; empty for a caller it does not serve.
std::vector<int> candidates(const Ask& ask, const OwnCardData* cards, const OwnWeaponData* weapons,
                            const BattleCardID* battle);
// Picks after which the picker hands them back: two for 59, else one.
int picksNeeded(int caller);

}  // namespace replacepick
