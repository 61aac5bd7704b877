// The start screen: splash by charge type, tips, the loading run with its
// percentage, and the hand-over to the log-in screen or the cartoon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/TableDataGenerator.h"
#include "StartWorld.h"
#include "control/TouchPriorities.h"
#include "core/SettingsKeys.h"
#include "core/StartScreenSeam.h"
#include "core/TimeNow.h"
#include "entry/HeadCartoonLayer.h"
#include "entry/LoginUiLayer.h"
#include "entry/LogoLayer.h"
#include "trestle/assets/AsyncTextureLoader.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/base/Random.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/runtime/TouchDispatcher.h"
#include "trestle/services/KeyValueStore.h"

namespace start_test {
namespace {

using trestle::AsyncTextureLoader;
using trestle::Director;

// Builds the world for the start-screen tests. SetUp registers the pictures the loading run asks
// for, start() puts the screen up, untilLoading() brings it to the frame in which loading begins,
// and the tests step frames from there.
class LogoWorld : public StartWorld {
 protected:
  void SetUp() override {
    StartWorld::SetUp();
    std::vector<std::string> frameNames;
    // Frame numbers run from 1 to `frames` inclusive. A picture left out here would keep the done
    // count below the total, and then no test would see the hand-over.
    for (const auto& sequence : LogoLayer::reStru)
      for (int n = 1; n <= sequence.frames; ++n) frameNames.push_back(LogoLayer::frameName(sequence, n));
    assets()
        .images(frameNames, 90, 90)
        .image(LogoLayer::kLogo, 400, 200)
        .image(LogoLayer::kMenuBackground, 720, 1280)
        .images({"ui/KavitLogo.jpg", "WubLogo.png", "tirel.jpg"}, 500, 300);
  }

  // As the launch does: a scene holding the start screen at tag 555.
  LogoLayer* start() {
    // The returned pointer is borrowed: the running scene keeps the layer alive. It is null if the
    // seam makes some other class.
    trestle::Scene* scene = trestle::Scene::create();
    trestle::Layer* layer = newStartScreenLayer();
    scene->addChild(layer);
    layer->setTag(LogoLayer::kTag);
    // The scene holds its own reference after addChild, so the one that came with the new layer is
    // given up here. Releasing before addChild could destroy the layer.
    layer->release();
    Director::instance().runWithScene(scene);
    return dynamic_cast<LogoLayer*>(layer);
  }

  // Frames until the loading run has happened (the frame it ran in).
  void untilLoading(LogoLayer* logo) {
    // The total stays 0 until the loading run sets it, so it marks the start of loading. A failed
    // ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(frames.advanceUntil([&] { return logo->totalCount() > 0; }, 2));
  }

  std::string percent(LogoLayer* logo) const {
    return logo->percentLabel() ? logo->percentLabel()->string() : std::string("<none>");
  }
};

TEST_F(LogoWorld, TheSeamMakesTheStartScreenAnOpaqueWhiteLayerTakingTouchesWithoutSwallowing) {
  LogoLayer* logo = start();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->opacity(), 255);
  EXPECT_TRUE(Director::instance().touches().isRegistered(logo));
  EXPECT_EQ(Director::instance().touches().priorityOf(logo), kModalTouchPriority);
  // Although the priority is the modal one, touches still travel on to handlers behind the screen.
  EXPECT_FALSE(logo->swallowsTouches());
  // The constant and the sequence table are kept separately, so a changed sequence length needs
  // both to change.
  int sum = 0;
  for (const auto& sequence : LogoLayer::reStru) sum += sequence.frames;
  EXPECT_EQ(sum, LogoLayer::kFrameCount);
}

TEST_F(LogoWorld, PercentageCountsTableStepsOnTheNextFrameThenTheFramesTruncated) {
  AsyncTextureLoader::instance().setAsyncPerFrame(1);  // one image a frame, so each count is seen
  store().seed({{"IsPlayCartoon", "true"}});           // the labels stay after the hand-over
  LogoLayer* logo = start();

  frames.advance(1.1);
  EXPECT_EQ(logo->percentLabel(), nullptr) << "nothing loads before 1.2 s";
  untilLoading(logo);
  // 19 table steps plus 269 images make 288.
  EXPECT_EQ(logo->totalCount(), 288);
  EXPECT_EQ(logo->doneCount(), 0);
  EXPECT_EQ(percent(logo), "0%") << "the tables are read within the frame; the figure stands still";
  EXPECT_EQ(AsyncTextureLoader::instance().pending(), 269u);

  frames.step();  // the 19 queued table steps and the first image
  EXPECT_EQ(logo->doneCount(), 20);
  // 20 * 100 / 288 is 6.94, cut to 6.
  EXPECT_EQ(percent(logo), "6%");

  struct Point {
    int done;
    const char* shown;
  };
  // 100 of 288 is 34.7 and 287 of 288 is 99.65, both cut down, so 100% cannot show before the last
  // step. Waiting for an exact count works because one image arrives per frame.
  for (const Point& p : {Point{100, "34%"}, Point{287, "99%"}}) {
    ASSERT_TRUE(frames.advanceUntil([&] { return logo->doneCount() == p.done; }, 10));
    EXPECT_EQ(percent(logo), p.shown) << p.done;
    EXPECT_FALSE(logo->handedOver());
  }
  frames.step();
  EXPECT_EQ(logo->doneCount(), 288);
  EXPECT_EQ(percent(logo), "100%");
  EXPECT_TRUE(logo->handedOver());
}

// Full-size tables take many frames: the figure moves as each step's
// tables are read (shown on the frame after), and the images are asked
// for only once the last table is read.
TEST_F(LogoWorld, FullSizeTablesAreReadOverFramesWithTheFigureMoving) {
  // The tables have to be on disk before the screen starts its loading run.
  tablegen::writeFullSizeTables(assets().assetRoot());
  AsyncTextureLoader::instance().setAsyncPerFrame(1);
  store().seed({{"IsPlayCartoon", "true"}});
  LogoLayer* logo = start();
  untilLoading(logo);
  EXPECT_TRUE(logo->tablesLoading());
  // Holds the starting count and then a new entry for a frame that changed it, so its size tells
  // on how many frames the figure moved.
  std::vector<int> counts{logo->doneCount()};
  int n = 0;
  // The bound of 1000 ends the loop if the tables never finish; the ASSERT after it then reports
  // that.
  for (; n < 1000 && logo->tablesLoading(); ++n) {
    EXPECT_EQ(AsyncTextureLoader::instance().pending(), 0u) << "an image asked for before the last table";
    frames.step();
    if (logo->doneCount() != counts.back()) counts.push_back(logo->doneCount());
  }
  ASSERT_FALSE(logo->tablesLoading());
  EXPECT_EQ(AsyncTextureLoader::instance().pending(), 269u);
  EXPECT_GE(n, 20) << "the card properties alone are read over many frames";
  EXPECT_GE(counts.size(), 4u) << "the figure moved on several frames, not all at once";
  // Neighbouring entries always differ, so this fails exactly when the figure goes backwards.
  for (size_t i = 1; i < counts.size(); ++i) EXPECT_LT(counts[i - 1], counts[i]);
  // No image has been counted yet, so the 19 table steps are the ceiling.
  EXPECT_LE(counts.back(), 19);
  EXPECT_EQ(LMMemData::GetInstance()->cardPropertyTable().size(), 20400u);
  ASSERT_TRUE(frames.advanceUntil([&] { return logo->handedOver(); }, 30));
  EXPECT_EQ(percent(logo), "100%");
}

TEST_F(LogoWorld, ImagesArrivingBeforeTheTableStepsStillHandOver) {
  // By default every image completes at the start of the next frame, before
  // the queued table steps run: the last table step completes the count.
  LogoLayer* logo = start();
  untilLoading(logo);
  // Both kinds of work finish in this one frame, 269 images and then 19 table steps. The hand-over
  // therefore has to depend on the total and not on an image being the last to arrive.
  frames.step();
  EXPECT_EQ(logo->doneCount(), 288);
  EXPECT_TRUE(logo->handedOver());
  EXPECT_NE(trestle::SpriteFrameCache::instance().frame("animation/effect_die21.png"), nullptr);
  EXPECT_NE(trestle::SpriteFrameCache::instance().frame("animation/defend3_11.png"), nullptr);
  EXPECT_NE(trestle::SpriteFrameCache::instance().frame(LogoLayer::kMenuBackground), nullptr);
}

TEST_F(LogoWorld, TheLoadingRunsOnceEvenWhenCalledAgain) {
  LogoLayer* logo = start();
  untilLoading(logo);
  // Stands for a second firing of the timer. If it started the run again, the total and the 269
  // pending images would grow.
  logo->addResource(0);
  EXPECT_EQ(logo->totalCount(), 288);
  EXPECT_EQ(AsyncTextureLoader::instance().pending(), 269u);
  EXPECT_FALSE(Director::instance().scheduler().isScheduled(logo, trestle::timer(&LogoLayer::addResource)));
  frames.step(3);
  EXPECT_EQ(logo->doneCount(), 288);
}

TEST_F(LogoWorld, AFrameThatNeverArrivesLeavesTheScreenShortOfTheEnd) {
  // One absent picture out of 269 holds the count at 287. The screen has no other way forward, so
  // the percentage stays at 99%.
  assets().missingImage("animation/attack2_7.png");
  LogoLayer* logo = start();
  untilLoading(logo);
  frames.step(5);
  EXPECT_EQ(logo->doneCount(), 287);
  EXPECT_EQ(percent(logo), "99%");
  EXPECT_FALSE(logo->handedOver());
}

struct SplashCase {
  const char* name;
  int chargeType;
  const char* splash;  // null: black, no splash
};

class LogoSplash : public LogoWorld, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(LogoSplash, FollowsTheChargeTypeUntilLoadingStarts) {
  // Set before start(), because the splash is looked at straight after it, with no frame in
  // between.
  setChargeType(GetParam().chargeType);
  LogoLayer* logo = start();
  if (GetParam().splash) {
    ASSERT_NE(logo->splash(), nullptr);
    EXPECT_EQ(logo->splash()->texture()->name(), GetParam().splash);
    EXPECT_EQ(logo->splash()->zOrder(), LogoLayer::kSplashZ);
    // The centre of the 720 x 1280 screen.
    EXPECT_EQ(logo->splash()->position(), trestle::Point(360, 640));
    EXPECT_EQ(logo->color(), trestle::Color3(255, 255, 255));
  } else {
    EXPECT_EQ(logo->splash(), nullptr);
    EXPECT_EQ(logo->color(), trestle::Color3(0, 0, 0));
  }
  // From here the outcome is the same for all cases: the splash is gone and the background is
  // black.
  untilLoading(logo);
  EXPECT_EQ(logo->splash(), nullptr);
  EXPECT_EQ(logo->color(), trestle::Color3(0, 0, 0));
}

// Types 1, 4 and 10 have a picture of their own; 5 and 7 both take the black path.
INSTANTIATE_TEST_SUITE_P(ChargeTypes, LogoSplash,
                         ::testing::Values(SplashCase{"kavit", 1, "ui/KavitLogo.jpg"},
                                           SplashCase{"wub", 4, "WubLogo.png"},
                                           SplashCase{"tirel", 10, "tirel.jpg"},
                                           SplashCase{"default", 5, nullptr},
                                           SplashCase{"other", 7, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogoWorld, TheFirstTipIsSeededAndEveryTapShowsTheNextWrappingToTheFirst) {
  trestle::Rand48 copy(0);  // the fixture's source with the same seed
  // Worked out before start() so that the clock reads the same second and the copy's first draw
  // matches the screen's first draw.
  const long long seed = getSecondNow() % 12345678 + copy.next();
  LogoLayer* logo = start();
  const int first = static_cast<int>(seed % LogoLayer::kTipCount);
  EXPECT_EQ(logo->tipIndex(), first);
  ASSERT_NE(logo->tipLabel(), nullptr);
  EXPECT_EQ(logo->tipLabel()->string(), LogoLayer::LoadingTips[first]);
  EXPECT_EQ(logo->tipLabel()->position(), trestle::Point(360, 256));
  EXPECT_EQ(logo->tipLabel()->anchorPoint(), trestle::Point(0.5f, 0));

  // Taps up to the last tip. With 11 tips and a first index of 4, six taps lead to index 10, and
  // the next tap has to wrap to 0.
  for (int i = first; i < LogoLayer::kTipCount - 1; ++i) touch.tap({10, 10});
  EXPECT_EQ(logo->tipLabel()->string(), LogoLayer::LoadingTips[10]);
  touch.tap({700, 1200});
  EXPECT_EQ(logo->tipIndex(), 0);
  EXPECT_EQ(logo->tipLabel()->string(), LogoLayer::LoadingTips[0]);
}

struct HandOverCase {
  const char* name;
  bool cartoonPlayed;
};

class LogoHandOver : public LogoWorld, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(LogoHandOver, GoesToTheLogInScreenOrToTheCartoon) {
  if (GetParam().cartoonPlayed) store().seed({{"IsPlayCartoon", "true"}});
  LogoLayer* logo = start();
  untilLoading(logo);
  frames.step();
  ASSERT_TRUE(logo->handedOver());
  trestle::Scene* scene = Director::instance().runningScene();
  // The screen stays in its scene under the same tag, and what follows is added as its child.
  ASSERT_EQ(scene->getChildByTag(LogoLayer::kTag), logo);
  if (GetParam().cartoonPlayed) {
    auto* login = dynamic_cast<LoginUiLayer*>(logo->getChildByTag(LogoLayer::kLoginTag));
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isRunning());
    EXPECT_NE(logo->percentLabel(), nullptr) << "the logo, labels and tip stay underneath";
    EXPECT_NE(trestle::NodeQuery::findText(logo, "loading..."), nullptr);
  } else {
    // On a first run the cartoon replaces all the other children, so the label accessor has to
    // answer null and not point to a removed label.
    ASSERT_EQ(logo->childCount(), 1u);
    EXPECT_NE(dynamic_cast<HeadCartoonLayer*>(static_cast<trestle::Node*>(logo->children().at(0))), nullptr);
    EXPECT_EQ(logo->getChildByTag(LogoLayer::kLoginTag), nullptr);
    EXPECT_EQ(logo->percentLabel(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, LogoHandOver,
                         ::testing::Values(HandOverCase{"cartoon_played", true},
                                           HandOverCase{"first_run", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogoWorld, TheDialogueListOfTheTablesBecomesTheSharedList) {
  // An entry put in beforehand makes the final check meaningful: an empty list then proves
  // replacement and not just an untouched list.
  storyDialogueList().push_back(TalkInfo{});  // whatever was there before is replaced
  LogoLayer* logo = start();
  untilLoading(logo);
  EXPECT_TRUE(storyDialogueList().empty()) << "no dialogue file in this world";
}

}  // namespace
}  // namespace start_test
