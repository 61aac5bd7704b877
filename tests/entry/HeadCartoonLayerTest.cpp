// The opening cartoon: taps wait for each scene, the skip area, the voice
// only with music on, and the end that marks the cartoon as played.
#include <gtest/gtest.h>

#include <string>

#include "StartWorld.h"
#include "control/CCButton.h"
#include "core/GlobalUserData.h"
#include "core/SettingsKeys.h"
#include "entry/HeadCartoonLayer.h"
#include "entry/LoginUiLayer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/services/KeyValueStore.h"

namespace start_test {
namespace {

using trestle::Director;
using trestle::Point;

// Plays HeadCartoonLayer through its four scenes in a headless world whose pictures have fixed
// sizes, so that expected positions are plain arithmetic. The fixture starts an empty scene,
// open() puts the cartoon into it, and untilReady() runs frames until the layer accepts taps.
// Tests then tap and look at the scene number, the panels, the stored flag or the running scene.
// The helpers share the scene and cartoon pointers, so open() has to come before untilReady() and
// skipPoint(). The end of the cartoon is recognised by a new running scene that holds the log-in
// screen.
class CartoonWorld : public StartWorld {
 protected:
  static constexpr float kSkipW = 120, kSkipH = 60;

  void SetUp() override {
    StartWorld::SetUp();
    assets()
        .images({"newGuide/Cartoon1_1.jpg", "newGuide/Cartoon1_2.jpg", "newGuide/Cartoon2_1.jpg",
                 "newGuide/Cartoon2_2.png", "newGuide/Cartoon2_3.jpg", "newGuide/Cartoon3_1.jpg",
                 "newGuide/Cartoon3_2.jpg", "newGuide/Cartoon3_3.jpg"},
                600, 350)
        .image("newGuide/Cartoon4_1.jpg", 720, 1280)
        .images({"newGuide/Subtitle1_1.png", "newGuide/Subtitle1_2.png", "newGuide/Subtitle2_1.png",
                 "newGuide/Subtitle2_2.png", "newGuide/Subtitle2_3.png", "newGuide/Subtitle2_4.png",
                 "newGuide/Subtitle3_1.png", "newGuide/Subtitle3_2.png", "newGuide/Subtitle3_3.png",
                 "newGuide/Subtitle3_4.png", "newGuide/Subtitle4_1.png"},
                80, 300)
        .image(HeadCartoonLayer::kSkipImage, kSkipW, kSkipH)
        .image(HeadCartoonLayer::kFinger, 60, 60)
        .image(HeadCartoonLayer::kFingerTip, 30, 30);
    // The log-in screen asks for the zone list as soon as it opens; holding the reply keeps it
    // from changing that screen while a test looks at it.
    http().on("POST", LoginUiLayer::kServerListPage).hold();
    scene = trestle::Scene::create();
    Director::instance().runWithScene(scene);
  }

  HeadCartoonLayer* open() {
    cartoon = HeadCartoonLayer::create();
    scene->addChild(cartoon);
    return cartoon;
  }
  // The limit of 10 turns a cartoon that stays unready into a failed test instead of an endless
  // loop.
  void untilReady() {
    ASSERT_TRUE(frames.advanceUntil([&] { return cartoon->isReady(); }, 10));
  }
  Point skipPoint() const { return trestle::TouchInjector::worldCentre(cartoon->skipButton()); }
  // A tap and the button's 0.2 s pulse.
  void tapAndSettle(Point p) {
    touch.tap(p);
    frames.advance(0.3);
  }
  // Both parts are needed: the cartoon's own scene must have been replaced, and the new one must
  // contain the log-in screen.
  bool loginShows() const {
    trestle::Scene* running = Director::instance().runningScene();
    return running != scene && trestle::NodeQuery::find<LoginUiLayer>(running) != nullptr;
  }

  trestle::Scene* scene = nullptr;
  HeadCartoonLayer* cartoon = nullptr;
};

TEST_F(CartoonWorld, TapsDoNothingUntilTheFingerShowsThenGoOnSceneByScene) {
  open();
  EXPECT_EQ(cartoon->sceneShowing(), 1);
  EXPECT_FALSE(cartoon->isReady());
  ASSERT_EQ(cartoon->panels().size(), 2u);
  EXPECT_EQ(cartoon->panels()[0]->position(), Point(360, 1380));
  EXPECT_EQ(cartoon->panels()[1]->position(), Point(360, -350));

  // One tap falls before the slide and one after it, while a subtitle still fades; neither may
  // change the scene.
  touch.tap({360, 640});
  frames.advance(1.0);  // slid in, first subtitle fading
  touch.tap({360, 640});
  EXPECT_EQ(cartoon->sceneShowing(), 1);
  // Screen height 1280 less a margin of 100 and the panel height of 350 gives y = 830.
  EXPECT_EQ(cartoon->panels()[0]->position(), Point(360, 1280 - 100 - 350));
  EXPECT_EQ(cartoon->panels()[1]->position(), Point(360, 100));

  untilReady();
  EXPECT_EQ(cartoon->subtitles()[1]->opacity(), 255);
  // The sum is 2.5 s; the bound of 2.45 leaves room for frame rounding.
  EXPECT_GE(frames.seconds(), 2.45) << "0.5 s slide and two 1 s fades";
  touch.tap({360, 640});
  EXPECT_EQ(cartoon->sceneShowing(), 2);
  EXPECT_FALSE(cartoon->isReady());
  ASSERT_EQ(cartoon->panels().size(), 3u);
  // Half the panel width of 600 is added to the screen width of 720, so this panel starts at x =
  // 1020, beyond the right edge.
  EXPECT_EQ(cartoon->panels()[0]->position(), Point(720 + 300, 1280 - 100 - 350));
  EXPECT_EQ(cartoon->panels()[1]->position(), Point(-300, 350 + 100));

  // Each scene has to become ready again before its tap counts: the first round leaves scene 2,
  // the second leaves scene 3.
  for (int next = 3; next <= 4; ++next) {
    untilReady();
    touch.tap({360, 640});
    EXPECT_EQ(cartoon->sceneShowing(), next);
  }
  EXPECT_EQ(cartoon->panels()[0]->position(), Point(360, 640)) << "scene 4 does not slide";
  untilReady();
  EXPECT_FALSE(store().getBool(settings::kIsPlayCartoon));
  touch.tap({360, 640});
  frames.step();
  EXPECT_TRUE(loginShows());
}

TEST_F(CartoonWorld, TheSkipButtonShowsInSceneOneOnlyAfterItsSubtitlesAndIsDeadWhileHidden) {
  open();
  ASSERT_NE(cartoon->skipButton(), nullptr);
  // The picture height of 60 plus 100 puts the button at y = 160.
  EXPECT_EQ(cartoon->skipButton()->position(), Point(72, kSkipH + 100));
  EXPECT_FALSE(cartoon->skipButton()->isVisible());
  tapAndSettle(skipPoint());
  EXPECT_EQ(cartoon->sceneShowing(), 1);
  EXPECT_FALSE(loginShows());

  untilReady();
  EXPECT_TRUE(cartoon->skipButton()->isVisible());
  // The same spot that did nothing before now ends the cartoon instead of going on to scene 2.
  tapAndSettle(skipPoint());
  frames.step();
  EXPECT_TRUE(loginShows());
  EXPECT_TRUE(store().getBool(settings::kIsPlayCartoon));
}

// A ready scene 4 ends on a tap at the screen centre, so this tap shows that the hidden button's
// place is excluded from that.
TEST_F(CartoonWorld, InSceneFourTheSkipPlaceIsDeadEvenWhenReady) {
  open();
  // The loop's scene number hides the member of the same name; loginShows() still compares with
  // the member.
  for (int scene = 1; scene < 4; ++scene) {
    untilReady();
    if (scene > 1) {
      EXPECT_TRUE(cartoon->skipButton()->isVisible()) << scene;
    }
    touch.tap({360, 640});
  }
  untilReady();
  EXPECT_EQ(cartoon->sceneShowing(), 4);
  EXPECT_FALSE(cartoon->skipButton()->isVisible());
  tapAndSettle(skipPoint());
  frames.step();
  EXPECT_EQ(cartoon->sceneShowing(), 4);
  EXPECT_FALSE(loginShows());
}

TEST_F(CartoonWorld, TheEndStopsEffectsStoresTheFlagAndShowsTheLogInScreen) {
  // A sounding effect is needed first, or the count of 0 below would prove nothing.
  trestle::AudioPlayer::instance().playEffect("music/effect_SurBtn.OGG");
  const int flushes = store().flushCount();
  open();
  untilReady();
  // Calling the handler directly ends the cartoon from scene 1, without going through the button.
  cartoon->action(nullptr);
  EXPECT_EQ(trestle::AudioPlayer::instance().soundingEffects(), 0u);
  EXPECT_TRUE(store().getBool(settings::kIsPlayCartoon));
  EXPECT_GT(store().flushCount(), flushes);
  store().reload();
  EXPECT_TRUE(store().getBool(settings::kIsPlayCartoon)) << "flushed: it survives a restart";
  frames.step();
  trestle::Scene* running = Director::instance().runningScene();
  ASSERT_NE(running, scene);
  auto* login = trestle::NodeQuery::find<LoginUiLayer>(running);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->tag(), trestle::kNoTag);
}

struct MusicCase {
  const char* name;
  bool musicOn;
};

class CartoonMusic : public CartoonWorld, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(CartoonMusic, TheVoiceOnlyPlaysWithMusicOnAndTheTapsStillWork) {
  GlobalUserData::getInstance()->musicOn = GetParam().musicOn;
  trestle::AudioPlayer::instance().playMusic("music/backMusic1.OGG", true);
  // Drops the event of the music just started, so that the list holds what the cartoon itself
  // does.
  trestle::AudioPlayer::instance().clearEvents();
  open();
  untilReady();
  if (GetParam().musicOn) {
    EXPECT_EQ(trestle::AudioPlayer::instance().events(),
              (std::vector<std::string>{"music stop", "music play music/head_1.OGG once"}));
  } else {
    // No event at all means that the running background music is not even stopped.
    EXPECT_TRUE(trestle::AudioPlayer::instance().events().empty());
  }
  touch.tap({360, 640});
  EXPECT_EQ(cartoon->sceneShowing(), 2);
}

INSTANTIATE_TEST_SUITE_P(Settings, CartoonMusic,
                         ::testing::Values(MusicCase{"music_on", true}, MusicCase{"music_off", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace start_test
