// Panel 0: asks for the chapter list only when the player state has none,
// passes on to the hub within the frame, and takes a tutorial overlay away
// when it leaves before the tutorial is done.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "core/GameCopyData.h"
#include "hub/MainPageLayer.h"

namespace scenetest {
namespace {

class MainPageLayerTest : public SceneWorld {};

TEST_F(MainPageLayerTest, WithoutTheChapterListItAsksForItAndPassesOnToTheHub) {
  user();
  openFromLogin();
  showPanel(1);
  showPanel(0);
  std::vector<Sent> asked = sent();
  ASSERT_EQ(commands(asked), (std::vector<int>{40000}));
  EXPECT_EQ(asked[0].body, (std::vector<uint8_t>{255}));
  EXPECT_EQ(currentPanelId(), 65);
}

TEST_F(MainPageLayerTest, WithTheChapterListItOnlyPassesOn) {
  user();
  player().gameCopyData = new GameCopyData();
  openFromLogin();
  showPanel(1);
  showPanel(0);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(currentPanelId(), 65);
  // It passed on in the same frame: it never stood on the screen at a frame's end.
  EXPECT_FALSE(panels()->getNodeById(0)->isRunning());
}

TEST_F(MainPageLayerTest, LeavingBeforeTheTutorialIsDoneTakesTheOverlayAway) {
  for (bool done : {false, true}) {
    player().bGuideOver = done;
    auto* scene = trestle::Scene::create();
    trestle::Director::instance().replaceScene(scene);
    frames.step();
    auto* page = new MainPageLayer();
    scene->addChild(page);  // no multiplexer: its switch is refused
    page->release();
    scene->addChild(trestle::Layer::create(), 1, 0xFFFFFF);
    page->removeFromParent();
    EXPECT_EQ(scene->getChildByTag(0xFFFFFF) == nullptr, !done) << (done ? "done" : "not done");
  }
}

}  // namespace
}  // namespace scenetest
