/*
 * Turns slots and table rows into totals, a preview and bar steps without keeping any state: the
 * functions look weapons up anew on each call. materialTotals() yields the gain that preview()
 * takes. preview() plays the target's own row itself and gives what is left over to getUPLV(),
 * which walks on from the next row. Row ids are consecutive within that walk, so id + 1 is the
 * next level and a missing row ends it.
 */
#include "items/UpWeaponRules.h"

#include <cstdio>

#include "core/LMMemData.h"
#include "core/LMWeapon.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"

namespace upweaponrules {

namespace {

const LMWeapon* row(int weaponId) {
  return LMMemData::GetInstance()->findLMWeaponById(weaponId);
}

// Null for an empty slot, an item the holder lacks, a null holder or a weapon without a table row,
// so callers need one check only.
const LMWeapon* rowOfItem(int itemId, const OwnWeaponData* weapons) {
  const tagNetUserWeapon* weapon =
      weapons && itemId != kEmptySlot ? weapons->getUserWeaponById(itemId) : nullptr;
  return weapon ? row(weapon->nWeaponID) : nullptr;
}

const BarStep kReset{0, 0};
const BarStep kFillNow{1, 0};
const BarStep kFill{1, kFillSeconds};

}  // namespace

int getUPLV(int id, int exp, std::vector<BarStep>& steps) {
  // A loop, not the recursion it reads as: a table of many small rows
  // must not deepen the stack.
  for (;;) {
    if (exp == 0) {
      steps.push_back(kReset);
      return id;
    }
    const LMWeapon* r = exp > 0 ? row(id) : nullptr;
    // No step is added here, so the bar stays as the previous step left it; the result falls back
    // to the row before.
    if (!r) return id - 1;
    if (r->getLv() == r->getGradeLimit()) {
      steps.push_back(kReset);
      steps.push_back(kFill);
      return id;
    }
    const int need = r->getNeedExp();
    if (exp == need) {
      steps.push_back(kReset);
      steps.push_back(kFillNow);
      steps.push_back(kReset);
      return id + 1;
    }
    // A need of 0 or less also comes here while exp is positive; the walk still ends, because id
    // grows until a row is missing or at its top.
    if (exp > need) {
      steps.push_back(kReset);
      steps.push_back(kFill);
      exp -= need;
      ++id;
      continue;
    }
    // exp < need here, so need > 0.
    const float share = static_cast<float>(exp) / static_cast<float>(need);
    steps.push_back(kReset);
    steps.push_back({share, kFillSeconds * share});
    return id;
  }
}

MaterialTotals materialTotals(const Slots& slots, int targetWeaponId, const OwnWeaponData* weapons) {
  MaterialTotals totals;
  const LMWeapon* target = row(targetWeaponId);
  for (int item : slots) {
    const LMWeapon* material = rowOfItem(item, weapons);
    if (!material) continue;
    ++totals.materials;
    totals.silver += target ? target->getUpFree() : 0;
    totals.exp += material->getAddExp();
  }
  return totals;
}

Preview preview(int targetWeaponId, int targetExp, int gain) {
  Preview p;
  const LMWeapon* target = row(targetWeaponId);
  const int need = target ? target->getNeedExp() : 0;
  const int reached = targetExp + gain;
  if (need <= 0) {
    p.barValue = 1;
    p.steps.push_back(kFill);
    p.previewId = getUPLV(targetWeaponId + 1, reached, p.steps);
  } else {
    const float needF = static_cast<float>(need);
    p.barValue = static_cast<float>(targetExp) / needF;
    p.showGain = gain > 0;
    if (p.showGain) p.gainValue = static_cast<float>(reached) / needF;
    if (reached < need) {
      const float share = static_cast<float>(reached) / needF;
      p.steps.push_back({share, kFillSeconds * share});
      p.previewId = targetWeaponId;
    } else {
      // Example: experience 30, gain 100, need 50 leaves 80 for the next row. If that needs 60 and
      // the one after it 40, the walk ends two rows above the target with the bar at 20 / 40 =
      // 0.5, filled in 0.125 s.
      p.steps.push_back(kFill);
      p.previewId = getUPLV(targetWeaponId + 1, reached - need, p.steps);
    }
  }
  // getUPLV() may return an id it has not looked up, when exp is 0 or equals the need. One step
  // back is enough, as the row before is known.
  if (!row(p.previewId)) --p.previewId;
  // The screen shows the next level unless the target is at the top.
  if (p.previewId == targetWeaponId && row(targetWeaponId + 1)) ++p.previewId;
  return p;
}

bool levelChanged(int targetWeaponId, int previewId) {
  return previewId != targetWeaponId;
}

bool effectChanged(int targetWeaponId, int previewId) {
  const LMWeapon* a = row(targetWeaponId);
  const LMWeapon* b = row(previewId);
  // A missing row counts as effect 0.
  return (a ? a->getEffectId() : 0) != (b ? b->getEffectId() : 0);
}

std::string effectText(int weaponId) {
  const LMWeapon* r = row(weaponId);
  const WeaponEffect* effect = r ? LMMemData::GetInstance()->findWeaponEffectById(r->getEffectId()) : nullptr;
  if (!effect) return "";
  return effect->name + "(等级:" + std::to_string(effect->level) + ")";
}

bool atTopLevel(int weaponId) {
  const LMWeapon* r = row(weaponId);
  return r && r->getLv() == r->getGradeLimit();
}

bool hasFourStar(const Slots& slots, const OwnWeaponData* weapons) {
  for (int item : slots) {
    const LMWeapon* r = rowOfItem(item, weapons);
    if (r && r->getStarLv() > 3) return true;
  }
  return false;
}

std::vector<int> candidatesByStar(int star, int targetItemId, const OwnWeaponData* weapons,
                                  const OwnCardData* cards) {
  std::vector<int> found;
  if (!weapons) return found;
  for (const auto& weapon : weapons->ownWeapon()) {
    const int item = weapon->nWeaponItemID;
    if (item == targetItemId) continue;
    if (cards && cards->getUserCardByWeaponID(item)) continue;
    const LMWeapon* r = row(weapon->nWeaponID);
    if (r && r->getStarLv() == star) found.push_back(item);
  }
  return found;
}

Slots fillSlots(const std::vector<int>& candidates) {
  Slots slots;
  // std::array leaves its ints unset, so the empty marker must be written first: candidates 41 and
  // 52 give 41, 52, -1, -1, -1.
  slots.fill(kEmptySlot);
  for (size_t i = 0; i < slots.size() && i < candidates.size(); ++i) slots[i] = candidates[i];
  return slots;
}

}  // namespace upweaponrules
