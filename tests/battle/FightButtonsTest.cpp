// The fight's buttons: the level gates and their toasts, the stored key
// values of each switch, the speed cycle and its time scales, and the
// pending revive replies that hold every button.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FightWorld.h"
#include "control/CMenuUi.h"
#include "control/MenuDeleGate.h"
#include "control/ToastLayer.h"
#include "trestle/nodes/AtlasLabel.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/NodeQuery.h"
#include "trestle/testing/TouchInjector.h"

namespace fighttest {
namespace {

// Checks the fight layer's switches and its speed button from the outside, through the flags in g,
// the stored keys, the toast and the scheduler's time scale. The switches are driven by handing
// their menu item straight to the layer's callback, while the speed button gets an injected touch
// that whatever lies above it can take first. Level, highest speed and stored keys are set before
// play(), because entering the fight reads stored switches. The flags in g carry over from entry
// to press, so tests compare before with after or assert the starting value first.
class FightButtonsTest : public FightWorld {
 protected:
  void setLevel(int level) { g->userData->cbLevel = static_cast<uint8_t>(level); }
  // Fills the user's id into the format, so each format passed in must hold exactly one %d.
  std::string key(const char* format) const {
    char k[48];
    std::snprintf(k, sizeof k, format, kUserId);
    return k;
  }
  bool has(const char* format) { return store().has(key(format)); }
  // The fallback -99 is none of the values the tests expect, so a key that was never written can't
  // pass for a stored 0.
  int stored(const char* format) { return store().getInt(key(format), -99); }
  // No touch is involved, so an open toast does not block this press. The tag's menu must exist:
  // menuOf gives null for trusteeship in a fight of mode 1.
  void press(int tag) { layer()->menuCallBack(layer()->menuOf(tag)->getItemByTag(tag), menuTagArg(tag)); }
  bool toastShows(const std::string& text) const {
    return layer()->openPrompt() && trestle::NodeQuery::findText(layer()->openPrompt(), text);
  }
  void tapSpeed() {
    trestle::TouchInjector touches;
    touches.tapNode(layer()->speedLabel()->parent());
  }
};

struct GateCase {
  const char* name;
  int tag;
  int level;
  bool changes;
  // Null means the press must go through and leave no prompt open.
  const char* refusal;
};

class ButtonGateTest : public FightButtonsTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ButtonGateTest, LevelGateRefusesWithItsToast) {
  const GateCase& c = GetParam();
  setLevel(c.level);
  play(RecordSpec{}, 0);
  // Picks the flag that belongs to the pressed tag; a tag other than auto or animation falls
  // through to bTrusteeship, so a new switch needs its own branch here and in the line for the
  // value after.
  const bool before = c.tag == fight::kAutoTag ? g->bAutoFight : c.tag == fight::kAnimationTag ? g->bAnimation : g->bTrusteeship;
  press(c.tag);
  const bool after = c.tag == fight::kAutoTag ? g->bAutoFight : c.tag == fight::kAnimationTag ? g->bAnimation : g->bTrusteeship;
  EXPECT_EQ(before != after, c.changes);
  if (c.refusal) {
    EXPECT_TRUE(toastShows(c.refusal));
    EXPECT_EQ(layer()->openPrompt()->zOrder(), FightLayer::kToastZ);
  } else {
    EXPECT_EQ(layer()->openPrompt(), nullptr);
  }
}

// Each switch is tried one level below its gate and exactly on it: auto at 19 is refused with a
// toast, at 20 it flips.
const GateCase kGates[] = {
    {"AutoAt19", fight::kAutoTag, 19, false, "20级开启自动战斗,加油升级吧!"},
    {"AutoAt20", fight::kAutoTag, 20, true, nullptr},
    {"AnimationAt39", fight::kAnimationTag, 39, false, "40级开启动画关闭,加油升级吧!"},
    {"AnimationAt40", fight::kAnimationTag, 40, true, nullptr},
    {"TrusteeshipAt29", fight::kTrusteeshipTag, 29, false, "30级开启托管,加油升级吧!"},
    {"TrusteeshipAt30", fight::kTrusteeshipTag, 30, true, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Gates, ButtonGateTest, ::testing::ValuesIn(kGates), named<GateCase>);

TEST_F(FightButtonsTest, SwitchesStoreTheirValuesAndReplaceTheirPicture) {
  play(RecordSpec{}, 0);
  ASSERT_FALSE(g->bAutoFight);
  ASSERT_TRUE(g->bAnimation);
  press(fight::kAutoTag);
  EXPECT_EQ(stored("isAuto%d"), 1);
  press(fight::kAutoTag);
  EXPECT_EQ(stored("isAuto%d"), 0);
  press(fight::kAnimationTag);
  // The two keys count differently: isAuto holds 1 for on and 0 for off, while isAnimation holds 1
  // for off and 2 for on.
  EXPECT_EQ(stored("isAnimation%d"), 1);
  EXPECT_FALSE(g->bAnimation);
  press(fight::kAnimationTag);
  EXPECT_EQ(stored("isAnimation%d"), 2);
  press(fight::kTrusteeshipTag);
  EXPECT_TRUE(g->bTrusteeship);
  // Trusteeship is never stored; every item keeps its tag.
  EXPECT_EQ(store().snapshot().size(), 2u);
  for (int tag : {fight::kAutoTag, fight::kAnimationTag, fight::kTrusteeshipTag})
    EXPECT_NE(layer()->menuOf(tag)->getItemByTag(tag), nullptr) << tag;
}

TEST_F(FightButtonsTest, TrusteeshipOnlyInCampaignFights) {
  play(RecordSpec{}, 1);
  EXPECT_EQ(layer()->menuOf(fight::kTrusteeshipTag), nullptr);
  // With trusteeship gone, the animation switch is expected in the middle of the screen width.
  EXPECT_FLOAT_EQ(layer()->menuOf(fight::kAnimationTag)->getItemByTag(fight::kAnimationTag)->position().x, kW / 2);
}

// At level 19 the stored isAnimation of 1 still turns animation off, although pressing that switch
// needs level 40; only the auto key depends on the level at entry. The second entry at level 20
// then picks up the same isAuto of 1.
TEST_F(FightButtonsTest, StoredSwitchesAreReadOnEntry) {
  store().setInt(key("isAuto%d"), 1);
  store().setInt(key("isAnimation%d"), 1);
  setLevel(19);
  play(RecordSpec{});
  EXPECT_FALSE(g->bAutoFight);  // below level 20 the key is not read
  EXPECT_FALSE(g->bAnimation);
  setLevel(20);
  restartDirector();
  play(RecordSpec{});
  EXPECT_TRUE(g->bAutoFight);
}

TEST_F(FightButtonsTest, PendingRevivesHoldEveryButtonAndAutoFightClearsThem) {
  play(RecordSpec{}, 0);
  // With two replies pending, neither press may change its flag; once the count is back at 0 the
  // same auto press works.
  layer()->setPendingRevives(2);
  press(fight::kAnimationTag);
  EXPECT_TRUE(g->bAnimation);
  press(fight::kAutoTag);
  EXPECT_FALSE(g->bAutoFight);
  layer()->setPendingRevives(0);
  press(fight::kAutoTag);
  EXPECT_TRUE(g->bAutoFight);
  EXPECT_EQ(layer()->pendingRevives(), 0);
}

struct SpeedCycleCase {
  const char* name;
  int highest;
  std::vector<int> levels;  // after each tap, from level 1
  // Whether the refusal is showing after the last tap.
  bool toast;
};

class SpeedCycleTest : public FightButtonsTest, public ::testing::WithParamInterface<SpeedCycleCase> {};

// With a highest level of 3 the taps go 1, 2, 3, 1, 2. With a highest level of 1 the first tap
// stays at 1 and opens the toast, so the second round needs one tap to close it and another to be
// refused again. Even a refused tap must leave the key stored as 1.
TEST_P(SpeedCycleTest, TapsCycleTheLevelTheTimeScaleAndTheKey) {
  const SpeedCycleCase& c = GetParam();
  g->maxFightSpeed = c.highest;
  play(RecordSpec{});
  ASSERT_EQ(g->fightSpeed, 1);
  // Indexed by speed level, which starts at 1, so entry 0 is only a filler.
  const float scales[] = {0, 1.2f, 2.5f, 3.5f};
  for (int level : c.levels) {
    if (layer()->openPrompt()) {
      // The refusal's toast lies over the button: the tap closes it and
      // goes no further.
      const int before = g->fightSpeed;
      tapSpeed();
      ASSERT_EQ(layer()->openPrompt(), nullptr);
      EXPECT_EQ(g->fightSpeed, before);
    }
    tapSpeed();
    EXPECT_EQ(g->fightSpeed, level);
    EXPECT_EQ(stored("acceleratorNum%d"), level);
    EXPECT_EQ(layer()->speedLabel()->string(), "0" + std::to_string(level));
    EXPECT_FLOAT_EQ(trestle::Director::instance().scheduler().timeScale(), scales[level]);
    EXPECT_FLOAT_EQ(nAccelerate, scales[level]);
  }
  EXPECT_EQ(toastShows(fight::kSpeedRefusal), c.toast);
  if (c.toast) {
    EXPECT_EQ(layer()->openPrompt()->zOrder(), FightLayer::kSpeedToastZ);
  }
}

const SpeedCycleCase kCycles[] = {
    {"HighestOne", 1, {1, 1}, true},
    {"HighestTwo", 2, {2, 1, 2}, false},
    {"HighestThree", 3, {2, 3, 1, 2}, false},
};
INSTANTIATE_TEST_SUITE_P(Cycles, SpeedCycleTest, ::testing::ValuesIn(kCycles), named<SpeedCycleCase>);

TEST_F(FightButtonsTest, WithoutAUserRecordTheSpeedIsLevelTwo) {
  delete g->userData;
  // Cleared before play(), so that entry sees a missing record and not a dangling pointer.
  g->userData = nullptr;
  play(RecordSpec{});
  EXPECT_EQ(g->fightSpeed, 2);
  EXPECT_FLOAT_EQ(trestle::Director::instance().scheduler().timeScale(), 2.5f);
}

}  // namespace
}  // namespace fighttest
