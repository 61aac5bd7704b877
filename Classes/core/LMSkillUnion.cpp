/*
 * Splits a card's combinations in three steps that build on each other: the lookup fills the
 * available list, the team check picks the active ones from it, and the last step collects the
 * rest by comparing ids with the active list. Only the lookup empties its list; the other two
 * append to what is there.
 */
#include "core/LMSkillUnion.h"

#include <algorithm>

#include "core/LMMemData.h"

void LMSkillUnion::getAvailbleSkillUnionbyCardID(int cardId) {
  available.clear();
  LMCard* card = LMMemData::GetInstance()->findBaseCardById(cardId);
  if (!card) return;
  available = LMMemData::GetInstance()->getCardContactByClassID(card->classId);
}

void LMSkillUnion::getActivateByTeam(const int* cardIds, int count) {
  if (!cardIds || count < 0) count = 0;
  count = std::min(count, kMaxTeam);
  std::vector<const LMCard*> team;
  for (int i = 0; i < count; ++i) {
    if (const LMCard* card = LMMemData::GetInstance()->findBaseCardById(cardIds[i])) team.push_back(card);
  }
  for (CardContact* contact : available) {
    int needed = 0;
    for (int m : contact->member) {
      if (m > 0) ++needed;
    }
    // Members 3, 3, 7, 0 give needed = 3; a team with classes 3 and 7 matches all three slots and
    // brings it to 0.
    for (int m : contact->member) {
      if (m <= 0) continue;
      bool matched = std::any_of(team.begin(), team.end(), [m](const LMCard* c) { return c->classId == m; });
      if (matched) --needed;
    }
    if (needed == 0) activeSkill.push_back(contact);
  }
}

void LMSkillUnion::getUnActiveSkill() {
  for (CardContact* contact : available) {
    bool active = std::any_of(activeSkill.begin(), activeSkill.end(),
                              [contact](const CardContact* a) { return a->id == contact->id; });
    if (!active) UnActiveSkill.push_back(contact);
  }
}
