/*
 * Picks the cards that may be split and words the question, reading the card holder, the battle
 * slots and the split table without changing them.
 */
#include "cards/CardDivisionRules.h"

#include <cstdio>

#include "core/BattleCardID.h"
#include "core/CardRecords.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"

namespace carddivision {

namespace {
constexpr int kNoRow = -1;
}  // namespace

std::vector<int> candidates(const OwnCardData* cards, const BattleCardID* battle) {
  std::vector<int> out;
  if (!cards) return out;
  const LMMemData* tables = LMMemData::GetInstance();
  for (const auto& card : cards->ownCard()) {
    if (!card) continue;
    const int item = card->nItemID.get();
    if (battle && battle->bInBattle(item)) continue;
    // The lookup returns a record even when no row matches, and a star of -1 marks that case.
    if (tables->findCardSplitBystarGrade(card->cbStarLevel, card->cbExtraUpgrade).star == kNoRow) continue;
    out.push_back(item);
  }
  return out;
}

std::string prompt(const std::string& name, const CardSplit& split) {
  char text[512];
  // The name goes in twice; text beyond 511 bytes is cut off, still terminated.
  std::snprintf(text, sizeof text, "\n是否要折分 %s?\n可获得%d级%s*%d\n需要消耗元宝*%d", name.c_str(),
                split.cardLevel, name.c_str(), split.cardCount, split.gold);
  return text;
}

}  // namespace carddivision
