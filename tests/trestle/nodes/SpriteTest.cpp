/*
 * Checks where a sprite gets its picture and size: an image file, a sheet frame, a texture, raw
 * pixels or nothing at all. The tests mostly declare their images, manifest or sheet through the
 * fixture's assets() first, then create sprites and read back size, texture rectangle and names.
 * Sprites and the shared texture cache are tied by ownership: a texture counts as used while a
 * sprite showing it is alive.
 */
#include "trestle/nodes/Sprite.h"

#include <gtest/gtest.h>

#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

class SpriteTest : public HeadlessTest {};

TEST_F(SpriteTest, ImageThatCannotBeMadeGivesNull) {
  assets().image("ui/ok.png", 10, 10).missingImage("ui/gone.png");
  EXPECT_NE(Sprite::create("ui/ok.png"), nullptr);
  EXPECT_EQ(Sprite::create("ui/gone.png"), nullptr);
  // An undeclared name fails just like one declared as missing, so a mistyped path shows up as
  // null.
  EXPECT_EQ(Sprite::create("ui/never-declared.png"), nullptr);
  EXPECT_EQ(Sprite::create(""), nullptr);
  EXPECT_EQ(Sprite::createWithFrameName("no-frame.png"), nullptr);
  EXPECT_EQ(Sprite::createWithFrame(nullptr), nullptr);
  EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteTest, ManifestSizesGiveContentSizes) {
  // A manifest line holds path, width and height. No image is declared besides, so the sizes below
  // come from this text.
  assets().file("assets.manifest", "mainMenu/mainMenuBg.jpg 720 1280\nui/card/frame.png 150 200\n");
  struct Case {
    const char* file;
    Size size;
  } cases[] = {{"mainMenu/mainMenuBg.jpg", {720, 1280}}, {"ui/card/frame.png", {150, 200}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Sprite* s = Sprite::create(c.file);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->contentSize(), c.size);
    EXPECT_EQ(s->textureRect(), Rect(Point(), c.size));
    EXPECT_EQ(s->anchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(s->texture()->name(), c.file);
  }
}

TEST_F(SpriteTest, FramesFromASheetGiveSpritesOfTheirSize) {
  assets().sheet("ui/Comm/textImg.plist", {{"designation1.png", Rect(0, 0, 80, 30)}, {"harmIcon.png", Rect(80, 0, 40, 40)}});
  SpriteFrameCache::instance().addFramesFromFile("ui/Comm/textImg.plist");
  Sprite* s = Sprite::createWithFrameName("harmIcon.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->contentSize(), Size(40, 40));
  // The rectangle is the frame's place in the sheet, x 80 with 40 x 40 points, and the content
  // size follows it, not the whole sheet.
  EXPECT_EQ(s->textureRect(), Rect(80, 0, 40, 40));
  EXPECT_EQ(s->displayFrameName(), "harmIcon.png");

  // Changing the frame on a live sprite must replace name and size together, here from 40 x 40 to
  // 80 x 30.
  s->setDisplayFrame(SpriteFrameCache::instance().frame("designation1.png"));
  EXPECT_EQ(s->displayFrameName(), "designation1.png");
  EXPECT_EQ(s->contentSize(), Size(80, 30));
  EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::instance().frame("designation1.png")));
}

TEST_F(SpriteTest, TextureRectCutsTheContentAndFlipsLeaveGeometryAlone) {
  assets().image("ui/bar.png", 400, 45);
  Sprite* s = Sprite::create("ui/bar.png");
  ASSERT_NE(s, nullptr);
  s->setPosition(100, 100);
  s->setTextureRect(Rect(0, 0, 160, 45));
  EXPECT_EQ(s->contentSize(), Size(160, 45));
  Rect before = s->boundingBox();
  s->setFlipX(true);
  s->setFlipY(true);
  EXPECT_EQ(s->boundingBox(), before);
  // The anchor is the middle, so the box starts at 100 - 160 / 2 = 20 and 100 - 45 / 2 = 77.5.
  EXPECT_EQ(before, Rect(20, 77.5f, 160, 45));
  EXPECT_TRUE(s->isFlipX());
}

TEST_F(SpriteTest, RawDataTextureAndEmptySprite) {
  const uint8_t white[4] = {255, 255, 255, 255};
  Texture* t = Texture::createWithData(white, 4, PixelFormat::RGBA8888, 1, 1);
  Sprite* s = Sprite::createWithTexture(t);
  ASSERT_NE(s, nullptr);
  // The content size can be set apart from the 1 x 1 texture, which stretches one white pixel into
  // a bar.
  s->setContentSize(Size(4, 22));
  EXPECT_EQ(s->contentSize(), Size(4, 22));
  EXPECT_EQ(s->texture(), t);

  Sprite* cut = Sprite::createWithTexture(t, Rect(0, 0, 1, 1));
  EXPECT_EQ(cut->contentSize(), Size(1, 1));

  Sprite* empty = Sprite::createEmpty();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->texture(), nullptr);
  EXPECT_EQ(empty->contentSize(), Size());
  EXPECT_EQ(empty->displayFrameName(), "");
}

TEST_F(SpriteTest, RemoveUnusedTexturesKeepsThoseStillShownBySprites) {
  assets().images({"a.png", "b.png", "c.png"}, 32, 32);
  // The RefPtr keeps this sprite alive past the frame; the two made next have neither parent nor
  // holder.
  RefPtr<Sprite> shown = Sprite::create("b.png");
  Sprite::create("a.png");
  Sprite::create("c.png");
  frames.step();  // the unattached sprites die with the frame
  TextureCache& cache = TextureCache::instance();
  // The cache holds textures by itself, so all three remain until the removal is asked for.
  EXPECT_EQ(cache.count(), 3u);
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_EQ(cache.textureForKey("b.png"), shown->texture());
  // This drops the last reference to the sprite, so its texture becomes unused without another
  // frame.
  shown.reset();
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.count(), 0u);
}

}  // namespace
}  // namespace trestle
