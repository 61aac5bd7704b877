// The stamina clock of the status bar and the credit for time away.
#include <gtest/gtest.h>

#include "../SessionTestKit.h"
#include "core/GlobalUserData.h"
#include "core/LifecycleHooks.h"
#include "core/UserInfoRecords.h"
#include "net/protocol/AnalyPackange.h"
#include "net/commands/StaminaClock.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"

namespace sessiontest {
namespace {

class Bars : public BaseSceneReplies {
 public:
  void upDataUser() override { log.push_back("upDataUser"); }
  void setExpAndBloodLine() override { log.push_back("bars"); }
  void setTimeLabel(int s) override { log.push_back("time " + std::to_string(s)); }
  void upSysIcon() override { log.push_back("icon"); }
  CallLog log;
};

tagUserInfo record(int stamina, int maximum, int countdown) {
  tagUserInfo r;
  r.nTired = stamina;
  r.cbMaxTired = static_cast<uint8_t>(maximum);
  r.nTiredSecond = static_cast<uint16_t>(countdown);
  return r;
}

TEST(StaminaClock, CreditForTimeAway) {
  struct Case {
    const char* name;
    int stamina, maximum, countdown, away;
    int staminaAfter, countdownAfter;
    CallLog bars;
  };
  const Case cases[] = {
      {"299sAddsNothing", 10, 100, 120, 299, 10, 120, {"bars"}},
      {"600sAddsTwo", 10, 100, 120, 600, 12, 120, {"bars"}},
      {"atTheMaximumNothingChanges", 100, 100, 120, 3000, 100, 120, {}},
      {"oneBelowAfter3000sEndsAtTheMaximum", 99, 100, 120, 3000, 100, 0, {"time 0", "bars"}},
      {"clockSetBackCountsAsNoTime", 10, 100, 120, -4000, 10, 120, {"bars"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tagUserInfo r = record(c.stamina, c.maximum, c.countdown);
    Bars bars;
    StaminaClock::creditAway(&r, c.away, true, &bars);
    EXPECT_EQ(r.nTired, c.staminaAfter);
    EXPECT_EQ(r.nTiredSecond, c.countdownAfter);
    EXPECT_EQ(bars.log, c.bars);
  }
}

TEST(StaminaClock, OutsideTheInGameSceneTheCreditIsMadeWithoutRedrawing) {
  tagUserInfo r = record(99, 100, 120);
  Bars bars;
  StaminaClock::creditAway(&r, 3000, false, &bars);
  EXPECT_EQ(r.nTired, 100);
  EXPECT_EQ(r.nTiredSecond, 0);
  EXPECT_TRUE(bars.log.empty());
  StaminaClock::creditAway(nullptr, 3000, true, &bars);  // no user record yet
}

TEST(StaminaClock, EachSecondCountsDownThenAddsAPoint) {
  tagUserInfo r = record(5, 100, 2);
  Bars bars;
  StaminaClock::tick(&r, true, &bars);
  StaminaClock::tick(&r, true, &bars);
  EXPECT_EQ(r.nTiredSecond, 0);
  EXPECT_EQ(r.nTired, 5);
  // The point comes on the tick after the countdown reached 0.
  StaminaClock::tick(&r, true, &bars);
  EXPECT_EQ(r.nTired, 6);
  EXPECT_EQ(r.nTiredSecond, StaminaClock::kSecondsPerPoint);
  EXPECT_EQ(bars.log, (CallLog{"time 1", "time 0", "bars"}));
}

TEST(StaminaClock, OutsideTheInGameSceneTheCountdownStandsButADuePointComes) {
  tagUserInfo r = record(5, 100, 7);
  Bars bars;
  StaminaClock::tick(&r, false, nullptr);
  EXPECT_EQ(r.nTiredSecond, 7);
  r.nTiredSecond = 0;
  StaminaClock::tick(&r, false, nullptr);
  EXPECT_EQ(r.nTired, 6);
  EXPECT_EQ(r.nTiredSecond, 300);
  // At the maximum a spent countdown stays at 0.
  tagUserInfo full = record(100, 100, 0);
  StaminaClock::tick(&full, true, &bars);
  EXPECT_EQ(full.nTired, 100);
  EXPECT_EQ(full.nTiredSecond, 0);
  EXPECT_TRUE(bars.log.empty());
}

class PumpStaminaTest : public SessionTest {};

TEST_F(PumpStaminaTest, TheLifeCycleCreditReachesTheInGameSceneBars) {
  runInGameScene();
  tagUserInfo& me = userRecord();
  me = record(10, 100, 50);
  pump();  // the pump registers its credit with the life cycle
  LifecycleHooks::staminaCatchUp(600);
  EXPECT_EQ(me.nTired, 12);
  EXPECT_EQ(calls, CallLog{"BaseScene::setExpAndBloodLine"});
  LifecycleHooks::netDialogsOff();
  EXPECT_EQ(pump().bNetDialogShown, 1);
}

TEST_F(PumpStaminaTest, TiredTimeRunsOnceHalfASecondAfterItIsScheduled) {
  runInGameScene();
  tagUserInfo& me = userRecord();
  me = record(10, 100, 50);
  pump().nAwaySeconds = 900;
  trestle::Director::instance().scheduler().schedule(&pump(), trestle::timer(&AnalyPackange::tiredTime), 0.5f,
                                                     false);
  frames.advance(0.45);
  EXPECT_EQ(me.nTired, 10);
  frames.advance(2.0);
  EXPECT_EQ(me.nTired, 13);
}

TEST_F(PumpStaminaTest, TheClockCountsOnlyInTheInGameScene) {
  tagUserInfo& me = userRecord();
  me = record(10, 100, 50);
  pump().CaluTireTime(1.0f);  // no running scene: nothing
  runPlainScene();
  pump().CaluTireTime(1.0f);
  EXPECT_EQ(me.nTiredSecond, 50);
  trestle::Director::instance().purge();
  runInGameScene();
  pump().CaluTireTime(1.0f);
  EXPECT_EQ(me.nTiredSecond, 49);
  EXPECT_EQ(calls, CallLog{"BaseScene::setTimeLabel(49)"});
}

}  // namespace
}  // namespace sessiontest
