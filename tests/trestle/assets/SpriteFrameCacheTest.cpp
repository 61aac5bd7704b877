/*
 * Follows sprite frames from a sheet file, or from a single registration, into the shared cache
 * and out again by name. Loading a sheet also puts its texture into the texture cache, and each
 * frame refers to that texture. Sheets that are missing or broken are logged and leave the cache
 * as it was.
 */
#include "trestle/assets/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include "trestle/assets/TextureCache.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

class SpriteFrameCacheTest : public HeadlessTest {
 protected:
  SpriteFrameCache& cache = SpriteFrameCache::instance();
};

TEST_F(SpriteFrameCacheTest, SheetFileAddsItsFramesOnItsTexture) {
  assets().sheet("ui/Comm/textImg.plist",
                 {{"btn_ok.png", Rect(0, 0, 120, 48)}, {"title.png", Rect(120, 0, 200, 60)}});
  // The result counts newly added frames, not those in the sheet, which is why a second load gives
  // 0.
  EXPECT_EQ(cache.addFramesFromFile("ui/Comm/textImg.plist"), 2u);
  SpriteFrame* title = cache.frame("title.png");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->rect(), Rect(120, 0, 200, 60));
  EXPECT_EQ(title->originalSize(), Size(200, 60));
  EXPECT_EQ(title->name(), "title.png");
  ASSERT_NE(title->texture(), nullptr);
  EXPECT_EQ(title->texture(), TextureCache::instance().textureForKey("ui/Comm/textImg.png"));
  // The sheet just encloses its frames: 120 + 200 = 320 wide, and 60 high for the taller one.
  EXPECT_EQ(title->texture()->pixelSize(), Size(320, 60));
  // Loading the same sheet again adds nothing new.
  EXPECT_EQ(cache.addFramesFromFile("ui/Comm/textImg.plist"), 0u);
  EXPECT_EQ(cache.count(), 2u);
}

TEST_F(SpriteFrameCacheTest, SheetWhoseTextureCannotBeMadeStillGivesFrames) {
  // No image is declared for gone.png. The frame still gets its rectangle and remembers the
  // texture's name, so callers must expect a frame whose texture is null.
  assets().file("s.plist", AssetFixture::sheetText({{"a.png", Rect(0, 0, 10, 20)}}, "gone.png"));
  EXPECT_EQ(cache.addFramesFromFile("s.plist"), 1u);
  ASSERT_NE(cache.frame("a.png"), nullptr);
  EXPECT_EQ(cache.frame("a.png")->texture(), nullptr);
  EXPECT_EQ(cache.frame("a.png")->textureName(), "gone.png");
  EXPECT_TRUE(logs().contains("gone.png cannot be made"));
}

TEST_F(SpriteFrameCacheTest, MissingOrBrokenSheetLogsAndAddsNothing) {
  assets().file("broken.plist", "<plist><dict><key>frames</key>");
  EXPECT_EQ(cache.addFramesFromFile("none.plist"), 0u);
  EXPECT_EQ(cache.addFramesFromFile("broken.plist"), 0u);
  EXPECT_EQ(cache.count(), 0u);
  EXPECT_TRUE(logs().contains("sprite sheet not found: none.plist"));
  EXPECT_TRUE(logs().contains("sprite sheet broken.plist not loaded"));
}

TEST_F(SpriteFrameCacheTest, FramesByNameMissAndReplace) {
  EXPECT_EQ(cache.frame("harmIcon.png"), nullptr);
  assets().frame("harmIcon.png", 40, 40);
  SpriteFrame* first = cache.frame("harmIcon.png");
  ASSERT_NE(first, nullptr);
  // Adding under a name already in use replaces the frame: the size goes from 40 x 40 to 20 x 20.
  cache.addFrame(SpriteFrame::create(first->texture(), Rect(0, 0, 20, 20)), "harmIcon.png");
  EXPECT_EQ(cache.frame("harmIcon.png")->rect().size, Size(20, 20));
  cache.removeAll();
  EXPECT_EQ(cache.frame("harmIcon.png"), nullptr);
}

}  // namespace
}  // namespace trestle
