/*
 * Holds the fight's constant tables and the lookups that guard them. Each numeric lookup checks or
 * normalises its argument before indexing: effect ids outside the table give null, while attack
 * types and speed levels fall back to 1. The returned pointers and references lead to static data,
 * so callers neither free them nor need to copy them.
 */
#include "battle/FightTables.h"

namespace fight {

namespace {

// Row order is the key: id n sits at index n - 1, so a row inserted or removed in the middle
// shifts every later id. The trailing numbers are the ids. Rows with a null name keep the places
// of ids that have no frames. Row 21 is the one with a follow-up, effect 14.
constexpr EffectInfo kEffects[kEffectCount] = {
    {"effect_zhongshang", 8, 0, false, true},   // 1
    {"effect_pofa", 16, 0, false, false},       // 2
    {"effect_pofa", 16, 0, false, false},       // 3
    {"effect_zhongshang", 8, 0, false, false},  // 4
    {"effect_pofa", 16, 0, false, false},       // 5
    {"effect_yinxue", 16, 0, false, false},     // 6
    {"effect_ranfa", 11, 0, false, false},      // 7
    {"effect_baoji", 9, 0, false, true},        // 8
    {"effect_pofa", 16, 0, false, false},       // 9
    {"effect_pofa", 16, 0, false, false},       // 10
    {"effect_guwu", 20, 0, true, false},        // 11
    {"effect_guwu", 20, 0, true, false},        // 12
    {"effect_baoji", 9, 0, false, true},        // 13
    {"effect_jingu", 12, 0, false, false},      // 14
    {"effect_pofa", 16, 0, false, false},       // 15
    {"effect_pofa", 16, 0, false, false},       // 16
    {nullptr, 0, 0, false, false},              // 17
    {nullptr, 0, 0, false, false},              // 18
    {"effect_pofa", 16, 0, false, false},       // 19
    {"effect_baoji", 9, 0, false, false},       // 20
    {"effect_pofa", 16, 14, false, false},      // 21
    {"effect_guanxing", 16, 0, false, false},   // 22
    {nullptr, 0, 0, false, false},              // 23
    {nullptr, 0, 0, false, false},              // 24
    {nullptr, 0, 0, false, false},              // 25
    {"effect_zhongshang", 8, 0, false, false},  // 26
    {"effect_baoji", 9, 0, false, false},       // 27
    {"effect_baoji", 9, 0, false, true},        // 28
    {"effect_baoji", 9, 0, false, true},        // 29
    {"effect_yinxue", 16, 0, false, false},     // 30
    {"effect_liuxue", 16, 0, false, false},     // 31
    {"effect_bind", 10, 0, false, false},       // 32
    {"effect_xixue", 20, 0, false, false},      // 33
    {"effect_die", 21, 0, false, false},        // 34
    {"effect_revive", 21, 0, false, false},     // 35
};

// Index 0 is attack type 1, here and in the three arrays below, so all four must keep the same
// order.
constexpr FrameSet kAttack[kAttackTypes] = {{"attack1_", 10}, {"attack2_", 16}, {"attack3_", 19}};
constexpr FrameSet kDefend[kAttackTypes] = {{"defend1_", 6}, {"defend2_", 11}, {"defend3_", 11}};
constexpr const char* kAttackSounds[kAttackTypes] = {"music/effect_Attack1.OGG", "music/effect_Attack2.OGG",
                                                     "music/effect_Attack3.OGG"};
constexpr const char* kDefendSounds[kAttackTypes] = {"music/effect_Defend1.OGG", "music/effect_Defend2.OGG",
                                                     "music/effect_Defend3.OGG"};
constexpr float kSpeedScales[kSpeedLevels] = {1.2f, 2.5f, 3.5f};

// The level is repeated as text in each refusal, so changing a level constant means changing its
// message as well.
constexpr ButtonGate kGates[] = {
    {kAutoTag, kAutoLevel, "20级开启自动战斗,加油升级吧!"},
    {kAnimationTag, kAnimationLevel, "40级开启动画关闭,加油升级吧!"},
    {kTrusteeshipTag, kTrusteeshipLevel, "30级开启托管,加油升级吧!"},
};

}  // namespace

const EffectInfo* effectInfo(int id) {
  // Both ends are checked because the index is id - 1: id 0 would read before the table and 36
  // past it.
  if (id < 1 || id > kEffectCount) return nullptr;
  return &kEffects[id - 1];
}

bool effectHasFrames(int id) {
  // Covers both cases at once, an unknown id and a known row with 0 frames.
  const EffectInfo* info = effectInfo(id);
  return info && info->frames > 0;
}

int attackTypeOrDefault(int type) {
  // 0, 4 and negative types all become 1, which keeps the index in the four lookups below between
  // 0 and 2.
  return type >= 1 && type <= kAttackTypes ? type : 1;
}

const FrameSet& attackFrames(int type) {
  return kAttack[attackTypeOrDefault(type) - 1];
}

const FrameSet& defendFrames(int type) {
  return kDefend[attackTypeOrDefault(type) - 1];
}

const char* attackSound(int type) {
  return kAttackSounds[attackTypeOrDefault(type) - 1];
}

const char* defendSound(int type) {
  return kDefendSounds[attackTypeOrDefault(type) - 1];
}

const char* statusPicture(int kind) {
  // Kinds 6 and 7 lie inside the range but have no picture, so they give null like any unknown
  // kind.
  switch (kind) {
    case 2:
      return "ui/Comm/vampire.png";
    case 3:
      return "ui/Comm/atk.png";
    case 4:
      return "ui/Comm/magic.png";
    case 5:
      return "ui/Comm/speed.png";
    case kStatusMagicResist:
      return "ui/Comm/spellResis.png";
    case kStatusPhysicalResist:
      return "ui/Comm/physicalResist.png";
    case kStatusImmune:
      return "ui/Comm/immune.png";
    default:
      return nullptr;
  }
}

float speedScale(int level) {
  // An unset level of 0 counts as level 1 and gives 1.2.
  return kSpeedScales[storedSpeedLevel(level) - 1];
}

int nextSpeedLevel(int level, int highest) {
  // An unlocked level above the table is cut to 3, so the button cannot step past the last scale.
  const int top = highest < kSpeedLevels ? highest : kSpeedLevels;
  // With 2 unlocked the button goes 1, 2, 1; with 5 unlocked it goes 1, 2, 3, 1. If highest is 0,
  // the result stays 1.
  return level < top ? level + 1 : 1;
}

int storedSpeedLevel(int stored) {
  return stored >= 1 && stored <= kSpeedLevels ? stored : 1;
}

const ButtonGate* buttonGate(int tag) {
  for (const ButtonGate& gate : kGates)
    if (gate.tag == tag) return &gate;
  // Tags without a level gate, such as kMoveOnTag, end here.
  return nullptr;
}

}  // namespace fight
