// The host's pictures of the screens shown: a screen's picture is drawn
// again while it settles, but only while a node of its class is still in
// the running scene, so a toast's picture keeps the toast once it closed.
#include "SceneSnapshots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/picture/FrameRenderer.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TempDir.h"

namespace {

namespace fs = std::filesystem;

class SceneSnapshotsTest : public trestle::HeadlessTest {};

TEST_F(SceneSnapshotsTest, AScreensPictureIsRedrawnOnlyWhileItIsThere) {
  if (!trestle::FrameRenderer::available()) GTEST_SKIP() << "built without the drawing libraries";
  trestle::TempDir dir("snapshots");
  trestle::Scene* scene = trestle::Scene::create();
  trestle::ColorLayer* toast = trestle::ColorLayer::create(trestle::Color4(255, 255, 255, 255), trestle::Size(100, 100));
  scene->addChild(toast);
  trestle::Director::instance().runWithScene(scene);
  frames.step();

  std::vector<std::string> said;
  SceneSnapshots snapshots(dir.path(), [&said](const std::string& line) { said.push_back(line); });
  std::string error;
  ASSERT_TRUE(snapshots.open(&error)) << error;
  snapshots.screenShown(5, "trestle::ColorLayer");
  snapshots.frame(5);
  const fs::path picture = fs::path(dir.path()) / "000005-trestle__ColorLayer.png";
  ASSERT_TRUE(fs::exists(picture));

  fs::remove(picture);
  snapshots.frame(5 + SceneSnapshots::kRedrawFrames);
  EXPECT_TRUE(fs::exists(picture)) << "drawn again while it settles";

  fs::remove(picture);
  toast->removeFromParent(true);
  for (unsigned long f = 5 + 2 * SceneSnapshots::kRedrawFrames; f <= 5 + 5 * SceneSnapshots::kRedrawFrames;
       f += SceneSnapshots::kRedrawFrames)
    snapshots.frame(f);
  EXPECT_FALSE(fs::exists(picture)) << "gone: not drawn over";
}

}  // namespace
