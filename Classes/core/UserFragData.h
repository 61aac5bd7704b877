#pragma once
// The player's card and weapon fragments (replies 20025 and 20027 replace each list), with
// the test of what can be composed, the order that puts composable entries first and the
// two badge tests of the bag menu.
//
// The test needs the fragment tables and the player's universal fragments, which live
// elsewhere; the caller hands them in as FragRules.
#include <functional>
#include <vector>

#include "core/ItemRecords.h"
#include "core/tagFragInfo.h"

struct FragRules {
  // The row of the card- or weapon-fragment table for a fragment id (its `ExchangeNum` is the
  // number of fragments one card or weapon needs); null when the table has no such row.
  std::function<const Frag*(int fragId)> cardFrag;
  std::function<const Frag*(int fragId)> weaponFrag;
  // Whether the player's extra-info record has arrived, and its universal fragment count.
  bool haveExtraInfo = false;
  int universalFrags = 0;
};

class UserFragData {
 public:
  std::vector<tagFragInfo> cardFragVtl;
  std::vector<tagFragInfo> weaponFragVtl;

  // Whether one entry can be composed: its row exists, the extra-info record exists, the
  // owned count covers at least half the need (an odd need rounds up) and the owned count
  // with the universal fragments covers all of it.
  static bool bComposerCardFrag(const tagFragInfo& entry, const FragRules& rules);
  static bool bComposerWeaponFrag(const tagFragInfo& entry, const FragRules& rules);

  // Composable entries first, each group in the reverse of its former order.
  void sortCardFrag(const FragRules& rules);
  void sortWeaponFrag(const FragRules& rules);

  // Badge tests: false with no entries or while the badge flag (the player state's
  // cardFragBadge / weaponFragBadge) is not 1; else whether any entry can be composed.
  bool bHaveComposeCardFrag(int cardFragBadge, const FragRules& rules) const;
  bool bHaveComposeWeaponFrag(int weaponFragBadge, const FragRules& rules) const;

  // The same over the player state: the fragment tables of the static-tables singleton, the
  // player's extra-info record and the badge flags cardFragBadge / weaponFragBadge.
  static FragRules playerFragRules();
  static bool bComposerCardFrag(const tagFragInfo& entry);
  static bool bComposerWeaponFrag(const tagFragInfo& entry);
  void sortCardFrag();
  void sortWeaponFrag();
  bool bHaveComposeCardFrag() const;
  bool bHaveComposeWeaponFrag() const;

  // A copy of the first entry with that entry id; a zeroed entry (and a log line) when none.
  tagFragInfo getCardFragInfoById(int entryId) const;
  tagFragInfo getWeaponFragInfoById(int entryId) const;

  void clear() {
    cardFragVtl.clear();
    weaponFragVtl.clear();
  }
};
