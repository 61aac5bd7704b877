/*
 * Works out lists, refusals, sums and sale values for the card screens, keeping no state but a
 * table of low cards. Item ids come in and go through find, which turns a missing holder, -1 or an
 * unknown id into null, so such ids count for nothing. For a sale, sellCandidates orders the
 * cards, lowCardPick takes the low ones from that list, and saleTotal prices what was chosen.
 */
#include "cards/CardRules.h"

#include <algorithm>
#include <iterator>

#include "control/PanelIds.h"
#include "core/BattleCardID.h"
#include "core/CardRecords.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"

namespace cardrules {

namespace {

const char* const kMaxLevelText = "卡牌已经是最大等级，无法升级";
const char* const kNoEvolveText = "卡牌无法进化";
const char* const kMaxEvolveText = "该卡牌进化等级达到最大等级，无法进化";

// The top of the evolution: upgrade 5 of a 5-star card (code 55), or 6.
constexpr int kLastUpgradeOfFiveStars = 5;
constexpr int kFiveStarCode = 55;
constexpr int kLastUpgrade = 6;
constexpr int kNoTarget = -1;

// The low cards, sorted: every id of each range (30205 is not one).
struct Range {
  int first, last;
};
// Both ends are inclusive. The ranges must stay ascending and apart, because bInSelCard searches
// the flattened list by bisection; 10101 to 10104 gives four ids, and all ten ranges give 104.
constexpr Range kLowRanges[] = {{10101, 10104}, {10201, 10204}, {10301, 10304}, {20101, 20120},
                                {20201, 20218}, {20301, 20324}, {30101, 30112}, {30201, 30204},
                                {30206, 30209}, {30301, 30310}};

const std::vector<int>& lowCards() {
  static const std::vector<int> ids = [] {
    std::vector<int> out;
    for (const Range& r : kLowRanges)
      for (int id = r.first; id <= r.last; ++id) out.push_back(id);
    return out;
  }();
  return ids;
}

const UserCard_V5* find(const OwnCardData* cards, int id) {
  return cards && id != -1 ? cards->getUserCardById(id) : nullptr;
}

bool inBattle(const BattleCardID* slots, int id) {
  return slots && slots->bInBattle(id);  // no slots yet: six empty ones
}

}  // namespace

int rowsOnPage(int count, int page) {
  if (count <= 0 || page < 1) return 0;
  // With 23 cards, page 3 leaves 23 - 20 = 3 rows and page 4 leaves -7, which the clamp below
  // turns into 0.
  const int rest = count - (page - 1) * kRowsPerPage;
  return std::max(0, std::min(kRowsPerPage, rest));
}

int itemIndex(int count, int page, int cell) {
  if (cell < 0 || cell >= rowsOnPage(count, page)) return -1;
  return (page - 1) * kRowsPerPage + cell;
}

int startPage(int remembered, int count) {
  // Page 3 needs more than 20 cards: with 21 the result is 2, with 20 the page is gone and the
  // list opens at 0.
  if (remembered < 1 || (remembered - 1) * kRowsPerPage >= count) return 0;
  return remembered - 1;
}

int starCount(int starCode) {
  int n = starCode / 10;
  // Codes from 70 up repeat star counts: 55 gives 5 and 65 gives 6, while 75 gives 7 - 3 = 4.
  if (n > 6) n -= 3;
  return n;
}

int leadershipSum(const int32_t* ids, int count, const OwnCardData* cards) {
  int sum = 0;
  for (int i = 0; ids && i < count; ++i)
    if (const UserCard_V5* card = find(cards, ids[i])) sum += card->cbLeader;
  return sum;
}

int leadershipSum(const std::vector<int32_t>& ids, const OwnCardData* cards) {
  return leadershipSum(ids.data(), static_cast<int>(ids.size()), cards);
}

const char* upgradeRefusal(const UserCard_V5& card) {
  return card.cbLevel == card.cbMaxLevel ? kMaxLevelText : nullptr;
}

const char* evolveRefusal(const UserCard_V5& card) {
  if (card.nEvoluteTarget == kNoTarget) return kNoEvolveText;
  // A card with star code 55 stops at upgrade 5; other codes may go on from 5 to 6.
  if ((card.cbExtraUpgrade == kLastUpgradeOfFiveStars && card.cbStarLevel == kFiveStarCode) ||
      card.cbExtraUpgrade == kLastUpgrade)
    return kMaxEvolveText;
  return nullptr;
}

bool pickerModeOf(int fromId, PickerMode* mode) {
  // *mode is left unwritten when the answer is false, so test the answer first.
  switch (fromId) {
    case PanelId::TeamLayer:
    case PanelId::MainPageLayer:
      *mode = PickerMode::Team;
      return true;
    case PanelId::UpLVLayer:
      *mode = PickerMode::Feed;
      return true;
    case PanelId::EvolveLayer:
      *mode = PickerMode::Evolve;
      return true;
    default:
      return false;
  }
}

int pickerMost(PickerMode mode) {
  return mode == PickerMode::Evolve ? 1 : kTeamMost;
}

std::vector<int32_t> pickerCandidates(PickerMode mode, int target, const OwnCardData* cards,
                                      const BattleCardID* slots) {
  std::vector<int32_t> out;
  if (!cards) return out;
  const UserCard_V5* evolving = mode == PickerMode::Evolve ? find(cards, target) : nullptr;
  // Returning here guarantees that evolving is not null in the Evolve case of the loop.
  if (mode == PickerMode::Evolve && (!evolving || evolving->nEvoluteTarget == kNoTarget)) return out;
  for (const auto& card : cards->ownCard()) {
    const int id = card->nItemID;
    switch (mode) {
      case PickerMode::Team:
        break;
      case PickerMode::Feed:
        // continue acts on the loop, not the switch, so the card is skipped before push_back.
        if (inBattle(slots, id) || id == target) continue;
        break;
      case PickerMode::Evolve:
        if (inBattle(slots, id) || id == target || card->nCardID != evolving->nCardID ||
            card->cbExtraUpgrade != 0)
          continue;
        break;
    }
    out.push_back(id);
  }
  return out;
}

TickAnswer tickAnswer(PickerMode mode, const std::vector<int32_t>& selection, int id, int limit,
                      const OwnCardData* cards) {
  const bool ticked = std::find(selection.begin(), selection.end(), id) != selection.end();
  if (mode != PickerMode::Team) return ticked ? TickAnswer::Untick : TickAnswer::Tick;
  if (ticked) return selection.size() == 1 ? TickAnswer::KeepLast : TickAnswer::Untick;
  // The size is tested before the cost, so a full team answers TooMany even when the limit would
  // be passed too.
  if (selection.size() >= static_cast<size_t>(kTeamMost)) return TickAnswer::TooMany;
  const UserCard_V5* card = find(cards, id);
  const int cost = card ? card->cbLeader : 0;
  // With 40 already chosen and a limit of 52, a cost of 12 is accepted and 13 is refused.
  if (leadershipSum(selection, cards) + cost > limit) return TickAnswer::NoLeadership;
  return TickAnswer::Tick;
}

bool bInSelCard(int baseCardId) {
  return std::binary_search(lowCards().begin(), lowCards().end(), baseCardId);
}

int lowCardCount() {
  return static_cast<int>(lowCards().size());
}

std::vector<int32_t> sellCandidates(const OwnCardData* cards, const BattleCardID* slots) {
  std::vector<int32_t> low, others;
  if (!cards) return low;
  const auto& all = cards->ownCard();
  // Walking backwards puts the cards at the end of the holder's list first in each group.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const UserCard_V5* card = it->get();
    if (inBattle(slots, card->nItemID)) continue;
    (bInSelCard(card->nCardID) ? low : others).push_back(card->nItemID);
  }
  low.insert(low.end(), others.begin(), others.end());
  return low;
}

std::vector<int32_t> lowCardPick(const std::vector<int32_t>& candidates, const OwnCardData* cards) {
  std::vector<int32_t> out;
  for (int32_t id : candidates) {
    if (out.size() >= static_cast<size_t>(kFilterMost)) break;
    const UserCard_V5* card = find(cards, id);
    if (card && bInSelCard(card->nCardID)) out.push_back(id);
  }
  return out;
}

int saleValue(const UserCard_V5& card) {
  // The price depends on level and star code together, not on the base card.
  const CardGrade* grade = LMMemData::GetInstance()->findCardGrade(card.cbLevel, card.cbStarLevel);
  return grade ? grade->sellPrice : 0;
}

int saleTotal(const std::vector<int32_t>& ids, const OwnCardData* cards) {
  int total = 0;
  for (int32_t id : ids)
    if (const UserCard_V5* card = find(cards, id)) total += saleValue(*card);
  return total;
}

bool hasFourStar(const std::vector<int32_t>& ids, const OwnCardData* cards) {
  return std::any_of(ids.begin(), ids.end(), [cards](int32_t id) {
    const UserCard_V5* card = find(cards, id);
    return card && card->cbStarLevel > kFourStarCode;
  });
}

}  // namespace cardrules
