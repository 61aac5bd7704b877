/*
 * Answers questions about strangers' helper cards by linear search, by card item id or by owner,
 * where the lookups by card turn a miss into a default value.
 */
#include "core/AssistCardData.h"

AssistCardInfo* AssistCardData::byCardItemId(int cardItemId) const {
  return entries_.findFirst([&](const AssistCardInfo& e) { return e.card.nItemID == cardItemId; });
}

// The empty test comes first because a failed search alone cannot tell an empty list (-1) from an
// unknown id (1).
int AssistCardData::getAssistLevelById(int cardItemId) const {
  if (entries_.empty()) return -1;
  const AssistCardInfo* e = byCardItemId(cardItemId);
  return e ? e->card.cbLevel : 1;
}

int AssistCardData::getAssistUpGradeById(int cardItemId) const {
  const AssistCardInfo* e = byCardItemId(cardItemId);
  return e ? e->card.cbExtraUpgrade : 0;
}

int AssistCardData::getCardIDByCardIteamID(int cardItemId) const {
  const AssistCardInfo* e = byCardItemId(cardItemId);
  return e ? e->card.nCardID.get() : -1;
}

AssistCardInfo* AssistCardData::getAssistCardByUserID(int userId) const {
  return entries_.findFirst([&](const AssistCardInfo& e) { return e.nUserID == userId; });
}
