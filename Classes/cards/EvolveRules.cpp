/*
 * Works out a card evolution from the target, its recipe and what the player owns, without
 * changing a record. The type from evolveType comes first, because afterCard and resultText take a
 * type as an argument. For a recipe of cards, candidates lists the cards for one slot and
 * planCards merges the slots' lists into the ids to send; for goods, goodsReady compares counts.
 * Nothing is kept between calls, so the answers are only as fresh as the holders passed in.
 */
#include "cards/EvolveRules.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "cards/CardFlyRules.h"
#include "core/BattleCardID.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "core/UserGoodsData.h"

namespace evolverules {

namespace {

constexpr int kTypeEliteCard = 1;  // needs a full-level elite card (or materials)
constexpr int kTypeMaterials = 2;
constexpr int kTypeUpgrade = 3;    // steps the upgrade level
constexpr int kHalfFiveStar = 45;  // star code 4.5
constexpr int kFiveHalfStar = 55;
constexpr int kLastEliteStep = 2;  // upgrade levels up to 2 evolve by a step at 4.5 stars
constexpr int kChangeStep = 3;     // at 4.5 stars upgrade 3 changes the card
constexpr int kLastStepAt55 = 4;

bool inBattle(const BattleCardID* battle, int itemId) {
  return battle && battle->bInBattle(itemId);
}

// A card in battle is refused before either kind of group is looked at. For kOwnBaseCard the card
// must share the target's base card and have exactly the group's upgrade level, and the item id
// test keeps the target from being its own material.
bool qualifies(const _EvolveStageStru& group, const UserCard_V5& card, const UserCard_V5& target,
               const BattleCardID* battle) {
  if (inBattle(battle, card.nItemID.get())) return false;
  if (group.nID == kOwnBaseCard)
    return card.cbExtraUpgrade == group.nUpGrade && card.nCardID.get() == target.nCardID.get() &&
           card.nItemID.get() != target.nItemID.get();
  return group.nUpGrade != 0 && card.nCardID.get() == group.nID;
}

}  // namespace

bool isExperienceStar(int star) {
  return star == 70 || star == 80;
}

int evolveType(const UserCard_V5& target) {
  const int base = target.nCardID.get();
  const int next = target.nEvoluteTarget.get();
  switch (target.cbStarLevel) {
    case kHalfFiveStar:
      // A target equal to the base card means the card never changes, so it can only step its
      // upgrade level. Otherwise upgrades 0 to 2 give type 3, and upgrade 3 gives type 1.
      if (base == next) return kTypeUpgrade;
      return target.cbExtraUpgrade <= kLastEliteStep ? kTypeUpgrade : kTypeEliteCard;
    case 40:
    case 50:
      return kTypeMaterials;
    case 30:
      // The thousands digit of the next card's id decides: 40012 / 1000 = 40 ends in 0 and gives
      // the elite type, while 45012 gives 45 and the materials type.
      return (next / 1000) % 10 == 0 ? kTypeEliteCard : kTypeMaterials;
    case 20:
    case 70:
    case 80:
      return kTypeEliteCard;
    default:
      return kTypeUpgrade;
  }
}

AfterCard afterCard(const UserCard_V5& target, int type) {
  const int base = target.nCardID.get();
  const int next = target.nEvoluteTarget.get();
  const int upgrade = target.cbExtraUpgrade;
  if (target.cbStarLevel == kHalfFiveStar) {
    // With a different next card, upgrade 2 becomes the same card at 3, and upgrade 3 becomes the
    // next card at 0.
    if (upgrade == kChangeStep && next != base) return {next, 0};
    return {base, upgrade + 1};
  }
  if (target.cbStarLevel == kFiveHalfStar && upgrade <= kLastStepAt55) return {base, upgrade + 1};
  return {next, type == kTypeUpgrade ? upgrade + 1 : 0};
}

std::vector<int> candidates(const _EvolveStageStru& group, const UserCard_V5& target,
                            const OwnCardData* cards, const BattleCardID* battle) {
  std::vector<const UserCard_V5*> found;
  if (group.ToolNum > 0 && cards)
    for (const auto& card : cards->ownCard())
      if (card && qualifies(group, *card, target, battle)) found.push_back(card.get());
  // The order matters beyond display: planCards takes from the front, so the lowest levels are
  // used up first.
  std::stable_sort(found.begin(), found.end(),
                   [](const UserCard_V5* a, const UserCard_V5* b) { return a->cbLevel < b->cbLevel; });
  std::vector<int> ids;
  ids.reserve(found.size());
  for (const UserCard_V5* c : found) ids.push_back(c->nItemID.get());
  return ids;
}

std::string labelText(const SlotLabel& label) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", label.have, label.need);
  return text;
}

SlotLabel cardLabel(const _EvolveStageStru& group, size_t candidateCount) {
  SlotLabel l;
  // The size is capped before the cast, so 12000 candidates show as 9999.
  l.have = static_cast<int>(std::min<size_t>(candidateCount, 9999));
  l.need = group.ToolNum;
  l.shortOf = l.have < l.need;
  return l;
}

GoodsLabel goodsLabel(const _EvolveStageStru& group, const UserGoodsData* goods) {
  GoodsLabel l;
  l.need = group.ToolNum;
  const UserGood* owned = goods ? goods->getUserGoodsById(group.nID) : nullptr;
  l.owned = owned != nullptr;
  l.have = owned ? owned->nCount.get() : 0;
  l.shortOf = !owned || l.have < l.need;
  return l;
}

MaterialPlan planCards(const CardEvolve& recipe, const std::array<std::vector<int>, kSlots>& lists,
                       int pickedSlot, int pickedItemId) {
  MaterialPlan plan;
  plan.ids.fill(kEmptySlot);
  plan.shown.fill(kEmptySlot);
  for (int i = 0; i < kSlots; ++i) {
    const _EvolveStageStru& group = recipe.EvolveStage[i];
    if (group.ToolNum <= 0) continue;
    const std::vector<int>& list = lists[static_cast<size_t>(i)];
    if (list.empty()) {
      plan.ready = false;
      continue;
    }
    if (static_cast<int>(list.size()) < group.ToolNum) plan.ready = false;
    // Remembers where this slot's ids begin in the shared array, so the pick below can only
    // replace an id of its own slot.
    const int first = plan.count;
    const size_t take = std::min(list.size(), static_cast<size_t>(group.ToolNum));
    // All slots share kSlots places; the count test stops a large ToolNum from writing past the
    // array.
    for (size_t k = 0; k < take && plan.count < kSlots; ++k)
      plan.ids[static_cast<size_t>(plan.count++)] = list[k];
    // Nothing was added because earlier slots filled the array, so there is no first id to show.
    if (first >= plan.count) continue;
    // The player's pick from the picker takes the slot's first place.
    const bool candidate = std::find(list.begin(), list.end(), pickedItemId) != list.end();
    const auto sent = plan.ids.begin() + first;
    const auto end = plan.ids.begin() + plan.count;
    // With ToolNum 2, candidates 7, 9, 12 and pick 12, the ids 7, 9 become 12, 9. A pick of 9
    // changes nothing, since a swap would send it twice.
    if (i == pickedSlot && candidate && std::find(sent, end, pickedItemId) == end) *sent = pickedItemId;
    plan.shown[static_cast<size_t>(i)] = *sent;
  }
  return plan;
}

bool goodsReady(const CardEvolve& recipe, const UserGoodsData* goods) {
  for (const _EvolveStageStru& group : recipe.EvolveStage)
    if (group.ToolNum > 0 && goodsLabel(group, goods).shortOf) return false;
  return true;
}

EvolveCheck evolveCheck(bool succeeded, bool ready, const UserCard_V5* target) {
  if (succeeded || !target) return EvolveCheck::kNothing;
  // Missing materials are reported before a low level, so a target failing both gets the materials
  // text.
  if (!ready) return EvolveCheck::kMissingMaterials;
  if (target->cbLevel < target->cbMaxLevel) return EvolveCheck::kLevelTooLow;
  return EvolveCheck::kSend;
}

std::string checkText(EvolveCheck check) {
  switch (check) {
    case EvolveCheck::kLevelTooLow:
      return "卡牌等级不足";
    case EvolveCheck::kMissingMaterials:
      return "进化素材不足，无法进化！";
    default:
      return "";
  }
}

std::string resultText(int result, int type, int targetStar) {
  switch (result) {
    case 11:
      return "不可进化";
    case 12:
      // Star codes 70 and 80 also evolve by the elite type but get the general materials text.
      if (type == kTypeEliteCard && !isExperienceStar(targetStar)) return "您还需要一张满级精英卡才能进化!";
      return "进化素材不足，无法进化！";
    case 14:
      return "强化等级不够";
    default:
      return "";
  }
}

std::string leadershipText(int newItemId, const LMTeam* team, const OwnCardData* cards, int limit) {
  if (!team || newItemId == kEmptySlot ||
      std::find(std::begin(team->id), std::end(team->id), newItemId) == std::end(team->id))
    return "";
  const int sum = cardfly::lineUpLeadership(team, cards);
  // A sum equal to the limit still passes.
  return sum > limit ? cardfly::leadershipText(sum, limit) : "";
}

}  // namespace evolverules
