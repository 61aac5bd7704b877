#pragma once
// The rules of the card level-up by feeding, apart from the screen: the
// experience and silver the fed cards give, the level the target reaches
// (the level walk UPLV, which also lays out the experience bar's actions),
// the after column, the automatic filling, the merge of the picker's list,
// the level-up checks and the request record.
//
// Cards are named by item id and looked up at each call (the card-list push
// 20003 frees every card record); an id the holder does not know is an
// empty slot. A missing holder holds nothing, missing battle slots are six
// empty ones.
#include <array>
#include <string>
#include <vector>

#include "control/BarStep.h"
#include "net/commands/RequestRecords.h"

class BattleCardID;
class OwnCardData;
struct UserCard_V5;

namespace uplvrules {

constexpr int kSlots = 5;
constexpr int kEmptySlot = -1;
// The time of one full bar.
constexpr float kFullBarSeconds = 0.42f;
using Slots = std::array<int, kSlots>;

using BarStep = ::BarStep;

// The walk from `level` with `exp` left over, appending the bar's steps:
//   exp < 0 or level at (or past) the max level: empty at once; level.
//   no grade row for the level: level - 1.
//   exp >= needExp: empty at once, full in 0.42 s; the walk from level + 1
//                   with exp - needExp.
//   otherwise: empty at once, fill to exp / needExp in that share of 0.42 s.
// A need of 0 or less fills at once (no share is measured against it).
int UPLV(int maxLevel, int level, int star, int exp, std::vector<BarStep>& steps);

// The preview of feeding the slots' cards to the target.
struct Preview {
  int feedExp = 0;
  int silver = 0;
  int found = 0;               // slots whose card the holder knows
  int level = 0;               // the level the target reaches (at most its max level)
  bool hasGrade = false;       // the target's grade row exists (the exp label reads exp/need)
  int need = 0;                // the target's needExp
  float barValue = 0;          // the bar before feeding
  float gainValue = 0;         // the gain mark, (feed + exp) / need
  std::vector<BarStep> steps;  // played after a success; empty when nothing is fed
};
Preview preview(const UserCard_V5& target, const Slots& slots, const OwnCardData* cards);

// The share `value / need` of a bar; a need of 0 or less is a full bar.
float barShare(int value, int need);

// The level the after column shows: with the preview at the target's level
// and the target below its max level, the next level.
int afterLevel(int previewLevel, int level, int maxLevel);

// Automatic filling: the pop-up's kinds.
constexpr int kExperienceKind = 70;
constexpr int kPopKinds[] = {kExperienceKind, 30, 20, 10};
bool isRoleCard(int baseCardId);
bool isCandidate(const UserCard_V5& card, int kind, int targetItemId, const BattleCardID* battle);
bool hasCandidate(int kind, int targetItemId, const OwnCardData* cards, const BattleCardID* battle);
// The slots a fill of `kind` makes: experience cards in three passes
// (70101, then 80101, then 90101), other kinds one pass over the holder;
// at most five, the rest empty.
Slots fill(int kind, int targetItemId, const OwnCardData* cards, const BattleCardID* battle);

// The picker's list merged into the slots: an empty list keeps them; else
// slot i takes list[i] when it is above 0, keeps its id for one of 0 or
// less, and slots beyond the list are emptied.
void mergePicked(Slots& slots, const std::vector<int>& picked);
// Slots whose card the holder knows.
int fedCount(const Slots& slots, const OwnCardData* cards);

// The level-up button's checks, in order.
enum class LevelUpCheck { kNoTarget, kAtMax, kNothingFed, kAskHighStar, kSend };
LevelUpCheck levelUpCheck(const UserCard_V5* target, const Slots& slots, const OwnCardData* cards);
// Whether a fed card has a star code from 40 to 65.
bool hasHighStar(const Slots& slots, const OwnCardData* cards);

// The request: the target and each known fed card, -1 elsewhere.
tagUpgradeCard request(int targetItemId, const Slots& slots, const OwnCardData* cards);

// The toast of a refusal result (11, 12); "" for the others.
std::string resultText(int result);

}  // namespace uplvrules
