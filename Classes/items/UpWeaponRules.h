#pragma once
// The rules of the weapon upgrade, apart from the screen: what the chosen
// materials cost and give, the level the target reaches (the level walk
// getUPLV, which also lays out the experience bar's animation), the
// colours of the preview and the weapons the automatic filling takes.
//
// Weapons are named by item id and looked up at each call (a weapon-list
// push frees every record); static rows by weapon id, the next level being
// the row with id + 1.
#include <array>
#include <string>
#include <vector>

#include "control/BarStep.h"

class OwnCardData;
class OwnWeaponData;

namespace upweaponrules {

constexpr int kMaterials = 5;
constexpr int kEmptySlot = -1;
constexpr float kFillSeconds = 0.25f;
using Slots = std::array<int, kMaterials>;

using BarStep = ::BarStep;

// The level walk from weapon row `id` with `exp` experience left over:
// the row reached, the bar's steps appended to `steps`.
//   exp 0: reset; id.          exp < 0 or no row for id: id - 1.
//   id at its top level: reset, fill in 0.25 s; id.
//   exp == needExp: reset, fill at once, reset; id + 1.
//   exp > needExp: reset, fill in 0.25 s; the walk from id + 1 with exp - needExp.
//   exp < needExp: reset, fill to exp / needExp in 0.25 x that share; id.
int getUPLV(int id, int exp, std::vector<BarStep>& steps);

// What the chosen materials add: the silver (the target's upgrade fee for
// each material the holder knows and the table has) and the experience
// (the sum of those materials' experience). Empty slots and unknown
// weapons count nothing.
struct MaterialTotals {
  int materials = 0;
  int silver = 0;
  int exp = 0;
};
MaterialTotals materialTotals(const Slots& slots, int targetWeaponId, const OwnWeaponData* weapons);

// The preview of the target (its weapon id and experience) with `gain`.
// The bar shows `barValue`, with the blinking gain up to `gainValue` when
// `showGain`; `steps` play after a success. `previewId` is the row the
// screen shows as the result: the next row even without a gain, unless
// the target is at the top or has no next row.
//
// A target whose needExp is 0 or less (a top row, or a faulty table) has
// no share to measure: its bar is full, no gain shows, and its own row
// adds a fill and no partial one; the walk goes on from the next row with
// all the experience.
struct Preview {
  int previewId = 0;
  float barValue = 0;
  bool showGain = false;
  float gainValue = 0;
  std::vector<BarStep> steps;
};
Preview preview(int targetWeaponId, int targetExp, int gain);

// Whether the preview's level and power, and its effect, differ from the
// target's (shown green, else white).
bool levelChanged(int targetWeaponId, int previewId);
bool effectChanged(int targetWeaponId, int previewId);
// "name(等级:level)" of a weapon row's effect; empty without the row or
// its effect.
std::string effectText(int weaponId);

// Whether the weapon row is at its line's top level (no row: false).
bool atTopLevel(int weaponId);
// Whether a filled slot holds a weapon above three stars.
bool hasFourStar(const Slots& slots, const OwnWeaponData* weapons);

// Candidates of the automatic filling by `star` level: owned weapons in
// holder order that are not the target, that no card carries and whose
// row has that star level.
std::vector<int> candidatesByStar(int star, int targetItemId, const OwnWeaponData* weapons,
                                  const OwnCardData* cards);
// The first five candidates in slot order, the rest of the slots empty.
Slots fillSlots(const std::vector<int>& candidates);

}  // namespace upweaponrules
