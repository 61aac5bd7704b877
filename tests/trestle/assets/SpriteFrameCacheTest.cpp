#include "trestle/assets/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include "trestle/assets/TextureCache.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/Log.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/LogCapture.h"

namespace trestle {
namespace {

class SpriteFrameCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { setLogToStderr(false); }
  void TearDown() override {
    setLogToStderr(true);
    AutoreleasePool::current().drain();
  }
  AssetFixture assets;
  SpriteFrameCache& frames = SpriteFrameCache::instance();
  LogCapture logs;
};

TEST_F(SpriteFrameCacheTest, SheetFileAddsItsFramesOnItsTexture) {
  assets.sheet("ui/Comm/textImg.plist", {{"btn_ok.png", Rect(0, 0, 120, 48)}, {"title.png", Rect(120, 0, 200, 60)}});
  EXPECT_EQ(frames.addFramesFromFile("ui/Comm/textImg.plist"), 2u);
  SpriteFrame* title = frames.frame("title.png");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->rect(), Rect(120, 0, 200, 60));
  EXPECT_EQ(title->originalSize(), Size(200, 60));
  EXPECT_EQ(title->name(), "title.png");
  ASSERT_NE(title->texture(), nullptr);
  EXPECT_EQ(title->texture(), TextureCache::instance().textureForKey("ui/Comm/textImg.png"));
  EXPECT_EQ(title->texture()->pixelSize(), Size(320, 60));
  // Loading the same sheet again adds nothing new.
  EXPECT_EQ(frames.addFramesFromFile("ui/Comm/textImg.plist"), 0u);
  EXPECT_EQ(frames.count(), 2u);
}

TEST_F(SpriteFrameCacheTest, SheetWhoseTextureCannotBeMadeStillGivesFrames) {
  assets.file("s.plist", AssetFixture::sheetText({{"a.png", Rect(0, 0, 10, 20)}}, "gone.png"));
  EXPECT_EQ(frames.addFramesFromFile("s.plist"), 1u);
  ASSERT_NE(frames.frame("a.png"), nullptr);
  EXPECT_EQ(frames.frame("a.png")->texture(), nullptr);
  EXPECT_EQ(frames.frame("a.png")->textureName(), "gone.png");
  EXPECT_TRUE(logs.contains("gone.png cannot be made"));
}

TEST_F(SpriteFrameCacheTest, MissingOrBrokenSheetLogsAndAddsNothing) {
  assets.file("broken.plist", "<plist><dict><key>frames</key>");
  EXPECT_EQ(frames.addFramesFromFile("none.plist"), 0u);
  EXPECT_EQ(frames.addFramesFromFile("broken.plist"), 0u);
  EXPECT_EQ(frames.count(), 0u);
  EXPECT_TRUE(logs.contains("sprite sheet not found: none.plist"));
  EXPECT_TRUE(logs.contains("sprite sheet broken.plist not loaded"));
}

TEST_F(SpriteFrameCacheTest, FramesByNameMissAndReplace) {
  EXPECT_EQ(frames.frame("harmIcon.png"), nullptr);
  assets.frame("harmIcon.png", 40, 40);
  SpriteFrame* first = frames.frame("harmIcon.png");
  ASSERT_NE(first, nullptr);
  frames.addFrame(SpriteFrame::create(first->texture(), Rect(0, 0, 20, 20)), "harmIcon.png");
  EXPECT_EQ(frames.frame("harmIcon.png")->rect().size, Size(20, 20));
  frames.removeAll();
  EXPECT_EQ(frames.frame("harmIcon.png"), nullptr);
}

}  // namespace
}  // namespace trestle
