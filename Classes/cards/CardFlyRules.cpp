/*
 * Decides what the ascension panel says and does without touching the screen: each function works
 * from its arguments alone, and the panel turns the returned step or text into a toast, a question
 * or a request.
 */
#include "cards/CardFlyRules.h"

#include <cstdio>

#include "cards/ReplaceCandidates.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"

namespace cardfly {

ConfirmStep confirmStep(int mainItemId, int secondItemId, bool holderKnowsMain) {
  // The main slot is tested first, so with both slots empty the player is asked for the main card.
  if (mainItemId == -1) return ConfirmStep::NoMain;
  if (secondItemId == -1) return ConfirmStep::NoSecond;
  return holderKnowsMain ? ConfirmStep::Ask : ConfirmStep::SendNow;
}

std::string confirmText(const std::string& mainCardName) {
  return "您确定要飞升 " + mainCardName + " 吗？";
}

const char* noCandidateText(int slot, bool touchedPortrait) {
  if (slot != replacepick::kMainSlot) return "缺少五星+5的副卡";
  return touchedPortrait ? "缺少五星+5的主牌" : "缺少五星+5的主卡";
}

const char* replyText(int result) {
  switch (result) {
    case 11:
      return "卡牌材料不足";
    case 12:
      return "飞升素材不足";
    default:
      return nullptr;
  }
}

int lineUpLeadership(const LMTeam* team, const OwnCardData* cards) {
  if (!team || !cards) return 0;
  int sum = 0;
  // Empty places (-1) and ids the holder does not know add nothing: costs 12 and 9 plus an empty
  // place give 21.
  for (int32_t id : team->id)
    if (const UserCard_V5* card = id == -1 ? nullptr : cards->getUserCardById(id)) sum += card->cbLeader;
  return sum;
}

std::string leadershipText(int sum, int limit) {
  // The spaces lay the two sentences out on two lines of the toast's box.
  char text[256];
  std::snprintf(
      text, sizeof text,
      "            进化后的卡牌超过领导力上限                                  你的当前领导力为 %d/%d", sum,
      limit);
  return text;
}

}  // namespace cardfly
