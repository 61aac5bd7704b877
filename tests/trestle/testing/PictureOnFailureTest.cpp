// The test kit's picture of a failing test's scene: named after the test,
// in the folder the environment names, written only when asked or failed.
#include "trestle/testing/PictureOnFailure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/picture/FrameRenderer.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TempDir.h"

namespace trestle {
namespace {

class PictureOnFailureTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Skipping returns from SetUp() at once, but TearDown() still runs; the base set-up must
    // therefore come first.
    if (!FrameRenderer::available()) GTEST_SKIP() << "built without the drawing libraries";
    // Only names the folder; nothing here creates it, and the passing test relies on its absence.
    setenv("TEST_PICTURE_DIR", (dir.path() + "pictures").c_str(), 1);
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4(255, 0, 0, 255)));
    Director::instance().runWithScene(scene);
    frames.step();
  }
  void TearDown() override {
    // The variable belongs to the whole process and would otherwise reach later tests.
    unsetenv("TEST_PICTURE_DIR");
    HeadlessTest::TearDown();
  }
  TempDir dir{"pictures"};
};

TEST_F(PictureOnFailureTest, WritesTheRunningSceneUnderTheTestsName) {
  const std::string expected = dir.path() + "pictures/PictureOnFailureTest.WritesTheRunningSceneUnderTheTestsName.png";
  // The file name is the suite and test name joined by a dot, so renaming either changes it.
  EXPECT_EQ(PictureOnFailure::pathForCurrentTest(), expected);
  EXPECT_EQ(PictureOnFailure::writeNow(), expected);
  EXPECT_TRUE(std::filesystem::is_regular_file(expected));
}

TEST_F(PictureOnFailureTest, APassingTestLeavesNoPicture) {
  { PictureOnFailure picture; }
  // The guard has gone out of scope without a failure, so not even the folder may exist.
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "pictures"));
}

}  // namespace
}  // namespace trestle
