/*
 * Computes the card handbook's order, pages, star totals and texts from the base-card map and the
 * collection status. The usable check guards both handbookList and countStars, so ids or numbers
 * outside the ranges reach neither the list nor the counters. Pages count from 0 internally and
 * from 1 in pageLabel.
 */
#include "cards/HandbookRules.h"

#include <cstdio>

#include "control/PagedList.h"
#include "core/LMCard.h"
#include "core/UserCardStatus.h"
#include "trestle/base/Log.h"

namespace handbook {

namespace {
constexpr int kStarDivisor = 10000;
constexpr int kEliteFold = 3;  // star levels 7 to 9 count with 4 to 6
constexpr int kFirstElite = 4, kLastElite = 6;
const char* const kStarNames[] = {"", "一", "二", "三", "四", "五", "六"};
}  // namespace

const BonusLine kBonusLayout[kBonusLines] = {
    {"攻击加成:", 5}, {"命中加成:", 1}, {"生命加成:", 0}, {"偏斜加成:", 3},
    {"物抗加成:", 7}, {"暴击加成:", 2}, {"法抗加成:", 6}, {"韧性加成:", 4},
};

// The star level is the id's part above ten thousand: 45012 gives 4. It indexes the StarCounts
// arrays, so the range test must come first.
bool usable(const LMCard& card) {
  const int level = card.id / kStarDivisor;
  if (level < 0 || level >= kStarLevels || card.cardIndex < 1 || card.cardIndex > kMaxNumber) {
    trestle::log("handbook: base card %d (handbook number %d) left out", card.id, card.cardIndex);
    return false;
  }
  return true;
}

std::vector<const LMCard*> handbookList(const std::map<int, LMCard*>& cards) {
  const int count = static_cast<int>(cards.size());
  // One extra place lets handbook numbers index directly; place 0 stays null. Numbers above the
  // map's size are dropped and gaps are closed in the result.
  std::vector<const LMCard*> byNumber(static_cast<size_t>(count) + 1, nullptr);
  for (const auto& [id, card] : cards) {
    if (!card || !usable(*card) || card->cardIndex > count) continue;
    const LMCard*& slot = byNumber[static_cast<size_t>(card->cardIndex)];
    if (!slot) slot = card;  // the map runs in id order: the first one stays
  }
  std::vector<const LMCard*> out;
  for (const LMCard* card : byNumber)
    if (card) out.push_back(card);
  return out;
}

int pageCount(int cards) {
  return cards <= 0 ? 0 : pagedlist::pagesFor(kPerPage, cards);
}

int pageBegin(int page) {
  return page * kPerPage;
}

int pageEnd(int page, int cards) {
  const int end = (page + 1) * kPerPage;
  return end < cards ? end : cards;
}

std::string pageLabel(int page, int pages) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", page + 1, pages);
  return text;
}

Form form(bool collected, int seenFlag) {
  if (collected) return Form::Colour;
  return seenFlag == 1 ? Form::Empty : Form::Grey;
}

// Card 35012 gives 35 and so level 40.
int popupLevel(int cardId) {
  switch (cardId / 1000) {
    case 35:
      return 40;
    case 45:
      return 60;
    case 55:
      return 75;
    default:
      return 1;
  }
}

StarCounts countStars(const std::map<int, LMCard*>& cards, const _UserCardStatus& status) {
  StarCounts out;
  for (const auto& [id, card] : cards) {
    if (!card || !usable(*card)) continue;
    const int level = card->id / kStarDivisor;
    ++out.total[level];
    if (status.isCollected(card->cardIndex)) ++out.collected[level];
  }
  // Runs after the counting: 3 of 10 at level 4 and 1 of 5 at level 7 become 4 of 15 at level 4.
  for (int s = kFirstElite; s <= kLastElite; ++s) {
    out.collected[s] += out.collected[s + kEliteFold];
    out.total[s] += out.total[s + kEliteFold];
  }
  return out;
}

std::string starLine(int s, const StarCounts& counts) {
  if (s < 1 || s > kLastElite) return "";
  char text[64];
  std::snprintf(text, sizeof text, "%s%s%d/%d", kStarNames[s], "星：", counts.collected[s], counts.total[s]);
  return text;
}

std::string bonusText(const char* caption, int value) {
  char text[64];
  // Values are hundredths of a percent: 1250 prints as 12.50%.
  std::snprintf(text, sizeof text, "%s %0.2f%%", caption, value / 100.0);
  return text;
}

}  // namespace handbook
