// The application object: launch from a frame size, the background and
// foreground moves with their sound settings, and the time away credited
// to stamina once, 0.5 s after the return.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/GameApplication.h"
#include "core/GlobalUserData.h"
#include "core/LifecycleHooks.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/testing/CaseName.h"
#include "trestle/testing/DeathWatch.h"
#include "trestle/testing/HeadlessTest.h"

using trestle::Director;
using trestle::DisplaySurface;
using trestle::ResolutionPolicy;

namespace {

// recordCredit is a plain function with no fixture to reach, so the credits go into this list at
// namespace scope. It outlives each test, which is why SetUp empties it.
std::vector<int> g_credits;
void recordCredit(int seconds) {
  g_credits.push_back(seconds);
}

// Start-up as the platform does it: no surface until the launch sets one.
class GameApplicationTest : public trestle::HeadlessTest {
 protected:
  // Set in the constructor, so the choice is already made when HeadlessTest::SetUp runs.
  GameApplicationTest() { options().surface = false; }
  void SetUp() override {
    HeadlessTest::SetUp();
    g_credits.clear();
    LifecycleHooks::setStaminaCatchUp(&recordCredit);
  }
  void TearDown() override {
    // The application goes first, while the hooks, the user data and the headless runtime it may
    // use are still there.
    app.reset();
    LifecycleHooks::resetForTests();
    GlobalUserData::distroyInstance();
    HeadlessTest::TearDown();
  }
  void launch(float width, float height) {
    // The frame size must be set before run, because the launch picks its resolution policy from
    // it.
    DisplaySurface::shared().setFrameSize(width, height);
    app = std::make_unique<GameApplication>();
    ASSERT_TRUE(app->run());
  }

  std::unique_ptr<GameApplication> app;
};

struct FrameCase {
  const char* name;
  float width, height;
  ResolutionPolicy policy;
  float scaleX, scaleY;
  int screenWidth, screenHeight;  // truncated to whole pixels
};
// Listed by its name (gtest would print the raw bytes, pointers included).
void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.name;
}

// WithParamInterface adds GetParam to the existing fixture, so the parameterised tests share
// launch and the clean-up.
class FramePolicyTest : public GameApplicationTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FramePolicyTest, LaunchSetsTheDesignSizeWithThePolicyOfTheFrame) {
  const FrameCase& c = GetParam();
  launch(c.width, c.height);
  const DisplaySurface& view = DisplaySurface::shared();
  Director& director = Director::instance();
  EXPECT_EQ(director.surface(), &view);
  EXPECT_EQ(view.policy(), c.policy);
  // The tolerance has to stay this small: 480 / 720 is 0.66667 and 854 / 1280 is 0.66719, only
  // 0.0005 apart, and that gap is what separates ExactFit from ShowAll near this size.
  EXPECT_NEAR(view.scaleX(), c.scaleX, 1e-4);
  EXPECT_NEAR(view.scaleY(), c.scaleY, 1e-4);
  // The design size is the same for every frame; only the scales differ. At 481 x 800 the width
  // would allow 0.668 and the height 0.625, and ShowAll uses the smaller for both.
  EXPECT_EQ(director.winSize(), trestle::Size(720, 1280));
  EXPECT_EQ(GlobalUserData::getInstance()->screenWidth, c.screenWidth);
  // The stored size is cut, not rounded: a height of 853.9 is kept as 853.
  EXPECT_EQ(GlobalUserData::getInstance()->screenHeight, c.screenHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramePolicyTest,
    ::testing::Values(
        FrameCase{"Exact480x800", 480, 800, ResolutionPolicy::ExactFit, 480.f / 720, 800.f / 1280, 480, 800},
        FrameCase{"Exact480x854", 480, 854, ResolutionPolicy::ExactFit, 480.f / 720, 854.f / 1280, 480, 854},
        // Not exactly 854: keeps the aspect (the width's scale is the smaller).
        FrameCase{"Near480x853_9", 480, 853.9f, ResolutionPolicy::ShowAll, 480.f / 720, 480.f / 720, 480,
                  853},
        FrameCase{"Wider481x800", 481, 800, ResolutionPolicy::ShowAll, 800.f / 1280, 800.f / 1280, 481, 800},
        FrameCase{"Landscape800x480", 800, 480, ResolutionPolicy::ShowAll, 480.f / 1280, 480.f / 1280, 800,
                  480},
        FrameCase{"Design720x1280", 720, 1280, ResolutionPolicy::ShowAll, 1, 1, 720, 1280},
        FrameCase{"Full1080x1920", 1080, 1920, ResolutionPolicy::ShowAll, 1.5f, 1.5f, 1080, 1920}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return trestle::caseName(info.param.name); });

TEST_F(GameApplicationTest, LaunchRunsTheStartScreenAloneInItsScene) {
  launch(720, 1280);
  Director& director = Director::instance();
  EXPECT_FALSE(director.displayStats());
  EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60);
  trestle::Scene* scene = director.runningScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->children().count(), 1u);
  auto* start = dynamic_cast<trestle::Layer*>(scene->getChildByTag(GameApplication::kStartScreenTag));
  // The cast gives null both when no child has the tag and when the child is not a Layer, so this
  // one check covers both.
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->isRunning());
  EXPECT_EQ(app->backgroundTime(), 0);
  EXPECT_EQ(app->foregroundTime(), 0);
  // The launch keeps no reference of its own: once the scene and what runs
  // in it are gone, so is the start screen.
  trestle::DeathWatch gone(start);
  director.purge();
  // Drained before the check, since a release still waiting in a pool would keep the start screen
  // alive and look like a leaked reference.
  trestle::AutoreleasePool::drainAll();
  EXPECT_TRUE(gone.destroyed());
}

struct SoundCase {
  const char* name;
  bool music, effects;
};
// Listed by its name (gtest would print the raw bytes, pointers included).
void PrintTo(const SoundCase& c, std::ostream* os) {
  *os << c.name;
}

class SoundSettingsTest : public GameApplicationTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundSettingsTest, TheBackgroundPausesAndTheReturnResumesOnlyWhatEachSettingAllows) {
  const SoundCase& c = GetParam();
  launch(720, 1280);
  // Both settings are changed after the launch, and playback is then started directly on the
  // player whatever they say. A setting that is off therefore shows as sound left alone, not as
  // sound that never began.
  GlobalUserData::getInstance()->musicOn = c.music;
  GlobalUserData::getInstance()->effectOn = c.effects;
  trestle::AudioPlayer::instance().playMusic("music/backMusic1.OGG", true);
  trestle::AudioPlayer::instance().playEffect("music/effect_SurBtn.OGG");

  app->didEnterBackground();
  EXPECT_FALSE(Director::instance().isAnimating());
  // With music off the background move does not touch the music, so it still counts as playing.
  // Effects follow their own setting: MusicOnly pauses the music and leaves the effects unpaused.
  EXPECT_EQ(audio.musicState(), c.music ? trestle::MusicState::Paused : trestle::MusicState::Playing);
  EXPECT_EQ(audio.effectsPaused(), c.effects);

  app->willEnterForeground();
  EXPECT_TRUE(Director::instance().isAnimating());
  // The same result holds for all four cases: what was paused is resumed, and what was left alone
  // never stopped.
  EXPECT_EQ(audio.musicState(), trestle::MusicState::Playing);
  EXPECT_FALSE(audio.effectsPaused());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SoundSettingsTest,
    ::testing::Values(SoundCase{"BothOn", true, true}, SoundCase{"MusicOnly", true, false},
                      SoundCase{"EffectsOnly", false, true}, SoundCase{"BothOff", false, false}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return trestle::caseName(info.param.name); });

TEST_F(GameApplicationTest, NothingRunsWhileAway) {
  launch(720, 1280);
  int fired = 0;
  // An interval of 0 calls the probe on each frame, which makes the counter a count of the frames
  // that ran.
  Director::instance().scheduler().schedule(
      nullptr, "probe", [&](float) { ++fired; }, 0, false);
  app->didEnterBackground();
  frames.advance(2);
  EXPECT_EQ(fired, 0);
  app->willEnterForeground();
  frames.step();
  // One frame gives one call: the frames missed while away are not made up afterwards.
  EXPECT_EQ(fired, 1);
  // The probe holds a reference to the local counter, so it has to be removed before the test
  // returns.
  Director::instance().scheduler().unschedule(nullptr, "probe");
}

struct AwayCase {
  const char* name;
  double away;  // wall-clock seconds between the two moves
  int credited;
};
// Listed by its name (gtest would print the raw bytes, pointers included).
void PrintTo(const AwayCase& c, std::ostream* os) {
  *os << c.name;
}

class TimeAwayTest : public GameApplicationTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(TimeAwayTest, IsCreditedOnceHalfASecondAfterTheReturn) {
  const AwayCase& c = GetParam();
  launch(720, 1280);
  frames.step();
  app->didEnterBackground();
  // Moves the wall clock without running frames, so time passes for the two recorded moments but
  // not for the scheduler.
  clock().jump(c.away);
  app->willEnterForeground();
  // For ClockSetBack this difference is -3600. The recorded times keep it; only the credited
  // amount is raised to 0.
  EXPECT_EQ(app->foregroundTime() - app->backgroundTime(), static_cast<int>(c.away));

  frames.step(29);  // 0.483 s
  EXPECT_TRUE(g_credits.empty());
  frames.step();  // 0.5 s
  EXPECT_EQ(g_credits, std::vector<int>{c.credited});
  // Five more seconds bring no second credit, so the catch-up runs once for a return and does not
  // repeat.
  frames.advance(5);
  EXPECT_EQ(g_credits.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Away, TimeAwayTest,
                         ::testing::Values(AwayCase{"TenMinutes", 600, 600},
                                           AwayCase{"UnderFiveMinutes", 299, 299}, AwayCase{"NoTime", 0, 0},
                                           // The clock was set back while away: no time, not less stamina.
                                           AwayCase{"ClockSetBack", -3600, 0}),
                         [](const ::testing::TestParamInfo<AwayCase>& info) {
                           return trestle::caseName(info.param.name);
                         });

TEST_F(GameApplicationTest, AReturnWithoutABackgroundCreditsNothing) {
  launch(720, 1280);
  // A background time of 0 means there was no absence. Subtracting it from the current time would
  // credit everything on the clock.
  app->willEnterForeground();  // background time still 0 from the launch
  frames.advance(1);
  // The hook is still called, with 0 seconds, so the list holds one entry and is not empty.
  EXPECT_EQ(g_credits, std::vector<int>{0});
}

TEST_F(GameApplicationTest, TwoReturnsWithinHalfASecondShareOneCatchUpWithBothTimes) {
  launch(720, 1280);
  app->didEnterBackground();
  clock().jump(600);
  app->willEnterForeground();
  // Ten frames are about 0.17 s, so the first catch-up is still waiting when the application
  // leaves again.
  frames.step(10);
  app->didEnterBackground();
  clock().jump(300);
  app->willEnterForeground();
  frames.advance(2);
  // The second return adds its 300 s to the waiting 600 s. Restarting the wait with the new time
  // alone would lose ten minutes, and two separate catch-ups would give two entries.
  EXPECT_EQ(g_credits, std::vector<int>{900});
}

TEST_F(GameApplicationTest, EachReturnGetsItsOwnCatchUp) {
  launch(720, 1280);
  for (int seconds : {400, 700}) {
    app->didEnterBackground();
    clock().jump(seconds);
    app->willEnterForeground();
    // A full second lets the catch-up run before the next absence, so its total is paid out and
    // starts again from zero. The second credit is 700, not 1100.
    frames.advance(1);
  }
  EXPECT_EQ(g_credits, (std::vector<int>{400, 700}));
}

}  // namespace
