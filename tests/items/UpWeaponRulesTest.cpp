// The upgrade's rules on their own: the level walk with its bar steps, the
// preview it makes of a target and a gain, the material totals, the
// preview's colours and the candidates of the automatic filling.
#include <gtest/gtest.h>

#include <vector>

#include "UpWeaponWorld.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "items/UpWeaponRules.h"

namespace itemstest {
namespace {

using namespace upweaponrules;

const BarStep R{0, 0};      // reset
const BarStep N{1, 0};      // fill at once
const BarStep F{1, 0.25f};  // fill in 0.25 s
BarStep part(float share) {
  return {share, 0.25f * share};
}

void expectSteps(const std::vector<BarStep>& got, const std::vector<BarStep>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i].scale, want[i].scale) << "step " << i;
    EXPECT_FLOAT_EQ(got[i].seconds, want[i].seconds) << "step " << i;
  }
}

class UpWeaponRules : public UpWeaponWorld {};

TEST_F(UpWeaponRules, TheLevelWalk) {
  struct Case {
    int id, exp, result;
    std::vector<BarStep> steps;
  };
  const Case cases[] = {
      {1101, 0, 1101, {R}},                       // nothing left: the bar empties
      {1101, -5, 1100, {}},                       // below zero: one row back, no step
      {9999, 10, 9998, {}},                       // no row
      {1104, 10, 1104, {R, F}},                   // the top: full
      {1101, 100, 1102, {R, N, R}},               // exactly one level
      {1101, 40, 1101, {R, part(0.4f)}},          // a part of the level
      {1101, 150, 1102, {R, F, R, part(0.25f)}},  // one level and a part of the next
      {1102, 5000, 1104, {R, F, R, F, R, F}},     // stops at the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.id << " with " << c.exp);
    std::vector<BarStep> steps;
    EXPECT_EQ(getUPLV(c.id, c.exp, steps), c.result);
    expectSteps(steps, c.steps);
  }
}

TEST_F(UpWeaponRules, ThePreviewOfATargetAndAGain) {
  struct Case {
    const char* name;
    int target, exp, gain;
    int previewId;
    float bar;
    bool showGain;
    float gainValue;
    std::vector<BarStep> steps;
  };
  const Case cases[] = {
      {"no gain shows the next row", 1101, 0, 0, 1102, 0, false, 0, {part(0)}},
      {"a part of the level", 1101, 20, 30, 1102, 0.2f, true, 0.5f, {part(0.5f)}},
      {"exactly the level: the bar ends empty", 1101, 40, 60, 1102, 0.4f, true, 1, {F, R}},
      {"two levels crossed", 1101, 0, 350, 1103, 0, true, 3.5f, {F, R, F, R, part(50.f / 300.f)}},
      {"capped at the top row: full", 1103, 0, 1000, 1104, 0, true, 1000.f / 300.f, {F, R, F}},
      {"no next row: the target itself", 1201, 0, 150, 1201, 0, true, 1.5f, {F}},
      {"no next row and no gain", 1201, 0, 0, 1201, 0, false, 0, {part(0)}},
      // needExp 0: full, no gain preview, no partial fill of its own row.
      {"needExp 0 without gain", 1301, 0, 0, 1302, 1, false, 0, {F, R}},
      {"needExp 0 with gain", 1301, 0, 50, 1302, 1, false, 0, {F, R, part(0.5f)}},
      {"the top row", 1104, 0, 0, 1104, 1, false, 0, {F, R}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Preview p = preview(c.target, c.exp, c.gain);
    EXPECT_EQ(p.previewId, c.previewId);
    EXPECT_FLOAT_EQ(p.barValue, c.bar);
    EXPECT_EQ(p.showGain, c.showGain);
    if (c.showGain) {
      EXPECT_FLOAT_EQ(p.gainValue, c.gainValue);
    }
    expectSteps(p.steps, c.steps);
  }
}

TEST_F(UpWeaponRules, ColoursAndEffectText) {
  EXPECT_TRUE(levelChanged(1101, 1102));
  EXPECT_FALSE(effectChanged(1101, 1102));
  EXPECT_TRUE(effectChanged(1102, 1103));
  EXPECT_FALSE(levelChanged(1201, 1201));
  EXPECT_FALSE(effectChanged(1201, 1201));
  EXPECT_EQ(effectText(1101), "烈焰(等级:2)");
  EXPECT_EQ(effectText(1103), "寒冰(等级:3)");
  EXPECT_EQ(effectText(9999), "");
  EXPECT_TRUE(atTopLevel(1104));
  EXPECT_FALSE(atTopLevel(1103));
  EXPECT_FALSE(atTopLevel(9999));
}

TEST_F(UpWeaponRules, MaterialTotalsCountOnlyKnownWeapons) {
  addWeapon(1, 1101);
  addWeapon(2, 2101);
  addWeapon(3, 2401);
  addWeapon(4, 7777);  // no row
  const Slots slots{2, -1, 3, 99, 4};
  const MaterialTotals t = materialTotals(slots, 1101, g->ownWeaponData);
  EXPECT_EQ(t.materials, 2);
  EXPECT_EQ(t.silver, 2 * 30) << "the target's fee for each material";
  EXPECT_EQ(t.exp, 100 + 300);
  EXPECT_EQ(materialTotals({-1, -1, -1, -1, -1}, 1101, g->ownWeaponData).silver, 0);
  EXPECT_EQ(materialTotals(slots, 9999, g->ownWeaponData).silver, 0) << "no target row, no fee";
  EXPECT_TRUE(hasFourStar(slots, g->ownWeaponData));
  EXPECT_FALSE(hasFourStar({2, 4, 99, -1, -1}, g->ownWeaponData));
}

TEST_F(UpWeaponRules, AutoFillLeavesOutTheTargetAndCarriedWeaponsAndTakesFive) {
  addWeapon(1, 2101);  // the target, one star
  for (int item = 2; item <= 8; ++item) addWeapon(item, 2101);
  addWeapon(9, 2201);
  addCard(50, 1001, 3);
  const std::vector<int> one = candidatesByStar(1, 1, g->ownWeaponData, g->ownCardData);
  EXPECT_EQ(one, (std::vector<int>{2, 4, 5, 6, 7, 8}));
  EXPECT_EQ(fillSlots(one), (Slots{2, 4, 5, 6, 7}));
  EXPECT_EQ(fillSlots(candidatesByStar(2, 1, g->ownWeaponData, g->ownCardData)), (Slots{9, -1, -1, -1, -1}));
  EXPECT_TRUE(candidatesByStar(3, 1, g->ownWeaponData, g->ownCardData).empty());
  EXPECT_TRUE(candidatesByStar(1, 1, nullptr, nullptr).empty());
}

}  // namespace
}  // namespace itemstest
