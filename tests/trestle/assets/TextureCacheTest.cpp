/*
 * Covers how an image name becomes a cached texture and how long that texture stays. The cache
 * looks for a size, makes the texture once and then hands out the same object for that name. A
 * size declared in the catalog comes before the one in a PNG file's header, a lenient default
 * comes last, and a missing mark overrules them all. Other tests cover removal by reference count,
 * reloading, header parsing and textures made from raw bytes.
 */
#include "trestle/assets/TextureCache.h"

#include <gtest/gtest.h>

#include "trestle/assets/AssetCatalog.h"
#include "trestle/base/RefPtr.h"
#include "trestle/testing/AssetFixture.h"

namespace trestle {
namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  AssetFixture assets;
  TextureCache& cache = TextureCache::instance();
};

TEST_F(TextureCacheTest, SizeSourcesInOrder) {
  assets.image("declared.png", 100, 50)
      .pngFile("onDisk.png", 33, 44)
      .pngFile("both.png", 1, 1)
      .image("both.png", 9, 9)
      .file("notPng.jpg", "JFIF....................")
      .pngFile("vetoed.png", 5, 5)
      .missingImage("vetoed.png");
  struct Case {
    const char* name;
    // Whether the texture can be made without the lenient default. Where this is false, `size` is
    // what the lenient pass should give, and an empty size means that no texture is made there
    // either.
    bool strictMade;
    Size size;
  } cases[] = {
      {"declared.png", true, {100, 50}}, {"onDisk.png", true, {33, 44}}, {"both.png", true, {9, 9}},
      {"notPng.jpg", false, {16, 8}},    {"unknown.png", false, {16, 8}}, {"vetoed.png", false, {}},
      {"", false, {}},
  };
  // Strict has to run first, since the lenient setting is not taken back within the loop.
  for (bool lenient : {false, true}) {
    // Textures from the strict pass would otherwise be returned from the cache, and their sizes
    // would not be looked up again.
    cache.removeAllTextures();
    if (lenient) AssetCatalog::instance().setLenient(Size(16, 8));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (lenient ? " lenient" : " strict"));
      bool made = c.strictMade || (lenient && c.size != Size());
      // Only what the edition declares counts as known; the Lenient default does not.
      EXPECT_EQ(cache.declaredSize(c.name), c.strictMade ? std::optional<Size>(c.size) : std::nullopt);
      Texture* t = cache.addImage(c.name);
      ASSERT_EQ(t != nullptr, made);
      if (!made) continue;
      EXPECT_EQ(t->pixelSize(), c.size);
      EXPECT_EQ(t->name(), c.name);
      EXPECT_EQ(cache.textureForKey(c.name), t);
      EXPECT_EQ(cache.addImage(c.name), t);  // cached, not made again
    }
  }
}

TEST_F(TextureCacheTest, StrictPolicyRefusesUnknownImages) {
  EXPECT_EQ(cache.addImage("ui/none.png"), nullptr);
  EXPECT_EQ(cache.textureForKey("ui/none.png"), nullptr);
  EXPECT_EQ(cache.count(), 0u);
}

// The cache holds a reference of its own, so a texture is unused when that is the only one left.
// Here only b.png has a second holder, until held.reset().
TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesHeldElsewhere) {
  assets.images({"a.png", "b.png", "c.png"}, 10, 10);
  RefPtr<Texture> held = cache.addImage("b.png");
  cache.addImage("a.png");
  cache.addImage("c.png");
  EXPECT_EQ(cache.count(), 3u);
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_EQ(cache.textureForKey("b.png"), held.get());
  held.reset();
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.count(), 0u);
}

TEST_F(TextureCacheTest, ReloadAllTouchesEveryTexture) {
  assets.images({"a.png", "b.png"}, 10, 10);
  Texture* a = cache.addImage("a.png");
  cache.addImage("b.png");
  cache.reloadAll();
  cache.reloadAll();
  EXPECT_EQ(cache.reloadAllCount(), 2);
  EXPECT_EQ(a->reloadCount(), 2);
}

// The size is read from the first 24 bytes, big-endian: the width bytes 0, 0, 1, 0 make 256. One
// byte less cuts into the height, so 23 bytes are refused, as are a zero height and a width whose
// top byte is 0x7F.
TEST_F(TextureCacheTest, PngHeaderBounds) {
  const uint8_t good[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                            0, 0, 1, 0, 0, 0, 0, 2};
  EXPECT_EQ(TextureCache::pngSize(good, sizeof good), Size(256, 2));
  EXPECT_FALSE(TextureCache::pngSize(good, 23));
  uint8_t zero[24];
  std::copy(good, good + 24, zero);
  zero[23] = 0;
  EXPECT_FALSE(TextureCache::pngSize(zero, 24));
  uint8_t huge[24];
  std::copy(good, good + 24, huge);
  huge[16] = 0x7F;
  EXPECT_FALSE(TextureCache::pngSize(huge, 24));
}

TEST_F(TextureCacheTest, TextureFromRawData) {
  const uint8_t white[4] = {255, 255, 255, 255};
  // One RGBA8888 pixel takes exactly these four bytes; 2 x 1 would need eight, so the same data is
  // refused below rather than read past its end.
  Texture* t = Texture::createWithData(white, sizeof white, PixelFormat::RGBA8888, 1, 1);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->pixelSize(), Size(1, 1));
  EXPECT_FALSE(t->isFromFile());
  EXPECT_EQ(Texture::createWithData(white, sizeof white, PixelFormat::RGBA8888, 2, 1), nullptr);
  EXPECT_EQ(Texture::createWithData(white, sizeof white, PixelFormat::RGBA8888, 0, 1), nullptr);
  EXPECT_EQ(Texture::createWithData(nullptr, 0, PixelFormat::A8, 1, 1), nullptr);
}

}  // namespace
}  // namespace trestle
