/*
 * Turns a target card and five item-id slots into sums, checks and a request, with no state kept
 * between calls. The slots are written by fill or mergePicked; preview adds up what they feed and
 * hands the surplus to UPLV, which climbs level by level and appends bar steps as it goes.
 * levelUpCheck then decides whether a request may go out, and request copies the ids. Fed ids are
 * resolved through cardOf, so one whose card has left the holder drops out of sums, checks and
 * request alike.
 */
#include "cards/UpLVRules.h"

#include <algorithm>
#include <iterator>

#include "core/BattleCardID.h"
#include "core/CardRecords.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"

namespace uplvrules {

namespace {

// Base cards of the role (story) cards, never taken by the automatic filling.
constexpr int kRoleCards[] = {20151, 20152, 20153, 20154, 20255, 20256, 20257, 20358,
                              20359, 20360, 30117, 30151, 30152, 30153, 30154, 30214,
                              30255, 30256, 30257, 30314, 30358, 30359, 30360};

// The experience cards with their star codes, in the order the filling takes them.
struct ExperienceCard {
  int baseCardId;
  int star;
};
constexpr ExperienceCard kExperienceCards[] = {{70101, 70}, {80101, 80}, {90101, 90}};

// Fed star codes that ask before feeding: four stars up to six.
constexpr int kHighStarFirst = 40;
constexpr int kHighStarLast = 65;

const BarStep kEmpty{0, 0};

const CardGrade* grade(int level, int star) {
  return LMMemData::GetInstance()->findCardGrade(level, star);
}

// Folds no holder, kEmptySlot and an id the holder does not find into one null, so callers need a
// single test.
const UserCard_V5* cardOf(int itemId, const OwnCardData* cards) {
  return cards && itemId != kEmptySlot ? cards->getUserCardById(itemId) : nullptr;
}

bool inBattle(const BattleCardID* battle, int itemId) {
  return battle && battle->bInBattle(itemId);
}

// A full bar in 0.42 s, at once when there is no need to measure.
BarStep fullBar(int need) {
  return {1, need > 0 ? kFullBarSeconds : 0};
}

// n is both the count and the next free position. False comes with the sixth card, not the fifth,
// and leaves slots and n untouched.
bool addTo(Slots& slots, int& n, int itemId) {
  if (n >= kSlots) return false;
  slots[static_cast<size_t>(n++)] = itemId;
  return true;
}

Slots emptySlots() {
  Slots s;
  s.fill(kEmptySlot);
  return s;
}

}  // namespace

// The test guards the division. The result has no upper limit: 150 of 100 gives 1.5, which preview
// passes on as gainValue.
float barShare(int value, int need) {
  if (need <= 0) return 1;
  return static_cast<float>(value) / static_cast<float>(need);
}

// With max level 10, a start at level 6 with 150 exp, and needs of 120 and 100, the steps are
// empty, full in 0.42 s, empty, 0.3 in 0.126 s, and the result is 7. Steps are appended, so what
// preview pushed before the call stays in front.
int UPLV(int maxLevel, int level, int star, int exp, std::vector<BarStep>& steps) {
  // A loop, not the recursion it reads as: every turn climbs one level.
  for (;;) {
    if (exp < 0 || level >= maxLevel) {
      steps.push_back(kEmpty);
      return level;
    }
    const CardGrade* g = grade(level, star);
    // preview starts one above the target's level, so a missing first row gives back the target's
    // own level.
    if (!g) return level - 1;
    // An exact hit climbs too: 120 of 120 goes on to the next level with 0 left.
    if (exp - g->needExp >= 0) {
      steps.push_back(kEmpty);
      steps.push_back(fullBar(g->needExp));
      exp -= g->needExp;
      ++level;
      continue;
    }
    // 0 <= exp < need here, so need > 0.
    const float share = barShare(exp, g->needExp);
    steps.push_back(kEmpty);
    steps.push_back({share, share * kFullBarSeconds});
    return level;
  }
}

Preview preview(const UserCard_V5& target, const Slots& slots, const OwnCardData* cards) {
  Preview p;
  const int level = target.cbLevel;
  const int maxLevel = target.cbMaxLevel;
  const int exp = target.nExp.get();
  p.level = level;
  for (int id : slots) {
    const UserCard_V5* fed = cardOf(id, cards);
    if (!fed) continue;
    // A known card without a grade row adds no experience but still counts in found, and so in the
    // silver.
    if (const CardGrade* g = grade(fed->cbLevel, fed->cbStarLevel)) p.feedExp += g->feedExp;
    ++p.found;
  }
  const CardGrade* g = grade(level, target.cbStarLevel);
  p.hasGrade = g != nullptr;
  p.need = g ? g->needExp : 0;
  p.barValue = barShare(exp, p.need);
  p.gainValue = barShare(p.feedExp + exp, p.need);
  // need, barValue and gainValue are set before this exit, so the bar can be drawn with nothing
  // fed.
  if (p.feedExp <= 0 || !g) return p;

  // What is left once the target's present level is filled. With exp 20, need 100 and feed 130 it
  // is 50: one step fills the missing 0.8 in 0.336 s, then UPLV goes on from the next level with
  // 50.
  const int rest = p.feedExp + exp - p.need;
  if (rest > 0) {
    // Kept when the target is at max level: no fill step is added, and UPLV stops on its first
    // turn with one empty step.
    int start = maxLevel;
    if (level + 1 <= maxLevel) {
      start = level + 1;
      // From the target's exp to full: the bar's missing share of 0.42 s.
      const float seconds = p.need > 0 ? (1 - barShare(exp, p.need)) * kFullBarSeconds : 0;
      p.steps.push_back({1, seconds});
    }
    p.level = std::min(UPLV(maxLevel, start, target.cbStarLevel, rest, p.steps), maxLevel);
  } else if (rest < 0) {
    // rest < 0: need > feed + exp > 0.
    p.steps.push_back({barShare(p.feedExp + exp, p.need), kFullBarSeconds});
  } else {
    p.steps.push_back(kEmpty);
    p.steps.push_back(fullBar(p.need));
    // Here the bar rests full instead of going on into UPLV. At level 10 of 10 this is min(11,
    // 10), so the level holds.
    p.level = std::min(level + 1, std::max(level, maxLevel));
  }
  // The cost comes from the target's present level, however many levels are climbed: three found
  // cards at an upCost of 200 make 600.
  p.silver = p.found * g->upCost;
  return p;
}

int afterLevel(int previewLevel, int level, int maxLevel) {
  return previewLevel == level && level < maxLevel ? level + 1 : previewLevel;
}

bool isRoleCard(int baseCardId) {
  return std::find(std::begin(kRoleCards), std::end(kRoleCards), baseCardId) != std::end(kRoleCards);
}

bool isCandidate(const UserCard_V5& card, int kind, int targetItemId, const BattleCardID* battle) {
  const int itemId = card.nItemID.get();
  const int base = card.nCardID.get();
  if (inBattle(battle, itemId) || isRoleCard(base) || itemId == targetItemId) return false;
  if (kind == kExperienceKind) return OwnCardData::isExperienceCard(base);
  // Star codes match exactly: kind 30 takes 30 but not 35.
  return card.cbStarLevel == kind;
}

bool hasCandidate(int kind, int targetItemId, const OwnCardData* cards, const BattleCardID* battle) {
  if (!cards) return false;
  for (const auto& card : cards->ownCard())
    if (card && isCandidate(*card, kind, targetItemId, battle)) return true;
  return false;
}

Slots fill(int kind, int targetItemId, const OwnCardData* cards, const BattleCardID* battle) {
  Slots slots = emptySlots();
  if (!cards) return slots;
  int n = 0;
  if (kind == kExperienceKind) {
    // The card table is the outer loop, so 70101 cards fill slots before any 80101, whatever the
    // holder's order. isRoleCard is not asked, as none of the three ids is in kRoleCards.
    for (const ExperienceCard& pass : kExperienceCards)
      for (const auto& card : cards->ownCard()) {
        if (!card || card->nCardID.get() != pass.baseCardId || card->cbStarLevel != pass.star) continue;
        const int itemId = card->nItemID.get();
        if (inBattle(battle, itemId) || itemId == targetItemId) continue;
        if (!addTo(slots, n, itemId)) return slots;
      }
    return slots;
  }
  for (const auto& card : cards->ownCard())
    if (card && isCandidate(*card, kind, targetItemId, battle) && !addTo(slots, n, card->nItemID.get()))
      return slots;
  return slots;
}

// Slots {11, 12, 13, -1, -1} with the list {21, 0} become {21, 12, -1, -1, -1}.
void mergePicked(Slots& slots, const std::vector<int>& picked) {
  if (picked.empty()) return;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i >= picked.size())
      slots[i] = kEmptySlot;
    else if (picked[i] > 0)
      slots[i] = picked[i];
  }
}

int fedCount(const Slots& slots, const OwnCardData* cards) {
  return static_cast<int>(
      std::count_if(slots.begin(), slots.end(), [&](int id) { return cardOf(id, cards) != nullptr; }));
}

bool hasHighStar(const Slots& slots, const OwnCardData* cards) {
  return std::any_of(slots.begin(), slots.end(), [&](int id) {
    const UserCard_V5* c = cardOf(id, cards);
    return c && c->cbStarLevel >= kHighStarFirst && c->cbStarLevel <= kHighStarLast;
  });
}

// kAskHighStar means the earlier checks have passed, so the question is the last thing before
// sending.
LevelUpCheck levelUpCheck(const UserCard_V5* target, const Slots& slots, const OwnCardData* cards) {
  if (!target) return LevelUpCheck::kNoTarget;
  if (target->cbLevel >= target->cbMaxLevel) return LevelUpCheck::kAtMax;
  if (fedCount(slots, cards) < 1) return LevelUpCheck::kNothingFed;
  if (hasHighStar(slots, cards)) return LevelUpCheck::kAskHighStar;
  return LevelUpCheck::kSend;
}

// Ids keep their slot position and are not packed: with cards in slots 0 and 2, place 1 keeps the
// value the record starts with.
tagUpgradeCard request(int targetItemId, const Slots& slots, const OwnCardData* cards) {
  tagUpgradeCard r;
  r.nCardItemID = targetItemId;
  for (size_t i = 0; i < slots.size(); ++i)
    if (cardOf(slots[i], cards)) r.nMaterialItemID[i] = slots[i];
  return r;
}

std::string resultText(int result) {
  switch (result) {
    case 11:
      return "没有可升级的卡牌";
    case 12:
      // Same wording as UpLVLayer::kAtMaxText; change both together.
      return "卡牌已经是最大等级，无法升级";
    default:
      return "";
  }
}

}  // namespace uplvrules
