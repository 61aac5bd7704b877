#pragma once
// The combinations a card on show takes part in, split into those the
// current team activates and those it does not. The three lists borrow the
// combination records of the tables; nothing here owns them.
#include <vector>

#include "core/CardContact.h"

class LMSkillUnion {
 public:
  static constexpr int kMaxTeam = 5;

  // available := every combination whose member slots hold the class of
  // that base card, in file order (empty for an unknown card).
  void getAvailbleSkillUnionbyCardID(int cardId);
  // Appends to activeSkill each available combination whose every member
  // class above 0 is the class of at least one of the first `count` (at most
  // five) base cards. Each slot is matched on its own, so one card satisfies
  // two slots of its class; an unknown card id matches nothing; a
  // combination of four empty slots is active.
  void getActivateByTeam(const int* cardIds, int count);
  // Appends to UnActiveSkill every available combination whose id is not
  // that of an active one, in available order.
  void getUnActiveSkill();

  std::vector<CardContact*> available;
  std::vector<CardContact*> activeSkill;
  std::vector<CardContact*> UnActiveSkill;
};
