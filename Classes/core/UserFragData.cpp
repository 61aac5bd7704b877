/*
 * Decides which card and weapon fragment entries can be composed, and orders, searches and
 * badge-tests the two lists on that basis. Both kinds share the helpers in the unnamed namespace
 * and differ in the list and table lookup passed in. The overloads without a FragRules parameter
 * build the rules from the player state and forward to the ones that take them, so the tests and
 * the sort name no singleton themselves.
 */
#include "core/UserFragData.h"

#include <deque>

#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/UserInfoRecords.h"
#include "trestle/base/Log.h"

namespace {

using FragLookup = std::function<const Frag*(int)>;

bool composable(const tagFragInfo& entry, const FragLookup& lookup, const FragRules& rules) {
  // An empty std::function would throw when called, so a missing lookup counts as not composable,
  // as does a player without the extra-info record.
  if (!lookup || !rules.haveExtraInfo) return false;
  const Frag* row = lookup(entry.nCardFragID);
  return row != nullptr && row->canCompose(entry.nCount, rules.universalFrags);
}

// Pushing to the front reverses each group: A, B, C, D with B and D composable becomes D, B, C, A.
// A second call gives B, D, A, C, so repeated sorting keeps changing the order.
void sortComposableFirst(std::vector<tagFragInfo>& list, const FragLookup& lookup, const FragRules& rules) {
  std::deque<tagFragInfo> first, second;
  for (const tagFragInfo& e : list) {
    if (composable(e, lookup, rules))
      first.push_front(e);
    else
      second.push_front(e);
  }
  list.assign(first.begin(), first.end());
  list.insert(list.end(), second.begin(), second.end());
}

// missFormat must hold one %d, which takes the entry id.
tagFragInfo findEntry(const std::vector<tagFragInfo>& list, int entryId, const char* missFormat) {
  for (const tagFragInfo& e : list)
    if (e.nID == entryId) return e;
  trestle::log(missFormat, entryId);
  return tagFragInfo();
}

}  // namespace

bool UserFragData::bComposerCardFrag(const tagFragInfo& entry, const FragRules& rules) {
  return composable(entry, rules.cardFrag, rules);
}

bool UserFragData::bComposerWeaponFrag(const tagFragInfo& entry, const FragRules& rules) {
  return composable(entry, rules.weaponFrag, rules);
}

void UserFragData::sortCardFrag(const FragRules& rules) {
  trestle::log("sortCardFrag size()=%d", static_cast<int>(cardFragVtl.size()));
  sortComposableFirst(cardFragVtl, rules.cardFrag, rules);
}

void UserFragData::sortWeaponFrag(const FragRules& rules) {
  trestle::log("sortWeaponFrag size()=%d", static_cast<int>(weaponFragVtl.size()));
  sortComposableFirst(weaponFragVtl, rules.weaponFrag, rules);
}

bool UserFragData::bHaveComposeCardFrag(int cardFragBadge, const FragRules& rules) const {
  if (cardFragVtl.empty()) {
    trestle::log("bHaveComposeCardFrag cardFragVtl.size() == 0");
    return false;
  }
  // The flag is tested before the scan, so no table row is looked up while the badge is off.
  if (cardFragBadge != 1) {
    trestle::log("bHaveComposeCardFrag IconShow.BCardFragIcon == false");
    return false;
  }
  trestle::log("cardFragVtl.size()=%d", static_cast<int>(cardFragVtl.size()));
  for (const tagFragInfo& e : cardFragVtl)
    if (bComposerCardFrag(e, rules)) return true;
  return false;
}

bool UserFragData::bHaveComposeWeaponFrag(int weaponFragBadge, const FragRules& rules) const {
  if (weaponFragVtl.empty() || weaponFragBadge != 1) return false;
  for (const tagFragInfo& e : weaponFragVtl)
    if (bComposerWeaponFrag(e, rules)) return true;
  return false;
}

tagFragInfo UserFragData::getCardFragInfoById(int entryId) const {
  return findEntry(cardFragVtl, entryId, "error in getCardFragInfoById id=%d");
}

tagFragInfo UserFragData::getWeaponFragInfoById(int entryId) const {
  return findEntry(weaponFragVtl, entryId, "error in getWeaponFragInfoById id=%d");
}

// --- forms over the player state and the static tables ----------------------

FragRules UserFragData::playerFragRules() {
  // The lookups reach the singleton at each call, whereas the universal count is copied now, so
  // rules kept across a reply would test with an old count.
  FragRules rules;
  rules.cardFrag = [](int fragId) -> const Frag* {
    return LMMemData::GetInstance()->findGCardFragById(fragId);
  };
  rules.weaponFrag = [](int fragId) -> const Frag* {
    return LMMemData::GetInstance()->findGWeaponFragById(fragId);
  };
  const tagUserExtraInfo* extra = GlobalUserData::getInstance()->userExtraInfo;
  rules.haveExtraInfo = extra != nullptr;
  // Without the record the count is 0, but haveExtraInfo already makes composable refuse the
  // entry.
  rules.universalFrags = extra ? extra->nUniversalFrag.get() : 0;
  return rules;
}

bool UserFragData::bComposerCardFrag(const tagFragInfo& entry) {
  return bComposerCardFrag(entry, playerFragRules());
}

bool UserFragData::bComposerWeaponFrag(const tagFragInfo& entry) {
  return bComposerWeaponFrag(entry, playerFragRules());
}

void UserFragData::sortCardFrag() {
  sortCardFrag(playerFragRules());
}

void UserFragData::sortWeaponFrag() {
  sortWeaponFrag(playerFragRules());
}

bool UserFragData::bHaveComposeCardFrag() const {
  return bHaveComposeCardFrag(GlobalUserData::getInstance()->cardFragBadge, playerFragRules());
}

bool UserFragData::bHaveComposeWeaponFrag() const {
  return bHaveComposeWeaponFrag(GlobalUserData::getInstance()->weaponFragBadge, playerFragRules());
}
