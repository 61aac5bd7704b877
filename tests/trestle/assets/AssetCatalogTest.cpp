/*
 * Checks how image and map sizes get from manifest text into lookups. The first test gives one
 * text straight to the parser; the second asks the shared catalog, which answers from the
 * manifests of the asset roots and from sizes or missing marks set in code. Manifests are read
 * once and kept, so a changed file counts only after a reload.
 */
#include "trestle/assets/AssetCatalog.h"

#include <gtest/gtest.h>

#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/LogCapture.h"

namespace trestle {
namespace {

// The size is the last two fields of a line, since a name may hold spaces: "card frame.png" keeps
// its inner space but loses the indent before it.
TEST(AssetCatalogTest, ManifestLinesTable) {
  setLogToStderr(false);
  LogCapture logs;
  auto entries = AssetCatalog::parseManifest(
      "# sizes of the packaged images\n"
      "ui/bg.jpg 720 1280\r\n"
      "\n"
      "  card frame.png   100.5 200 \n"
      "map/tiledMap1.tmx 720 3840\n"
      "noSize.png\n"
      "oneNumber.png 10\n"
      "negative.png -1 10\n"
      "nan.png nan 10\n"
      "huge.png 1e12 10\n"
      "junk.png 10 10px\n" +
          std::string(2000, 'x') + " 1 1\n"
          "last.png 3 4",
      "test.manifest");
  setLogToStderr(true);
  EXPECT_EQ(entries, (std::map<std::string, Size>{{"ui/bg.jpg", {720, 1280}},
                                                   {"card frame.png", {100.5f, 200}},
                                                   {"map/tiledMap1.tmx", {720, 3840}},
                                                   {"last.png", {3, 4}}}));
  // Six lines with absent, negative, non-finite, oversized or malformed numbers are refused, and
  // so is the 2000-character name. The comment and the blank line do not count as skipped.
  EXPECT_EQ(logs.count("skipped"), 7u);
}

TEST(AssetCatalogTest, ManifestsOfEveryRootWithEarlierRootsAndCodeWinning) {
  AssetFixture assets;
  TempDir second("catalog-b");
  assets.file("assets.manifest", "a.png 10 20\nmap/m.tmx 100 200\n");
  ASSERT_TRUE(FileSystem::instance().writeText(second.file("assets.manifest"), "a.png 1 1\nb.png 30 40\n"));
  FileSystem::instance().addAssetRoot(second.path());
  AssetCatalog& catalog = AssetCatalog::instance();

  EXPECT_EQ(catalog.imageSize("a.png"), Size(10, 20));
  EXPECT_EQ(catalog.imageSize("b.png"), Size(30, 40));
  EXPECT_EQ(catalog.mapSize("map/m.tmx"), Size(100, 200));
  EXPECT_FALSE(catalog.imageSize("map/m.tmx"));  // maps are no images
  EXPECT_FALSE(catalog.imageSize("c.png"));

  catalog.addImage("a.png", Size(5, 6));
  EXPECT_EQ(catalog.imageSize("a.png"), Size(5, 6));
  // The mark beats the 30 x 40 that the second root's manifest still lists.
  catalog.markMissing("b.png");
  EXPECT_FALSE(catalog.imageSize("b.png"));

  // A manifest written later is seen once asked to reload.
  assets.file("assets.manifest", "c.png 7 8\n");
  EXPECT_FALSE(catalog.imageSize("c.png"));
  catalog.reloadManifests();
  EXPECT_EQ(catalog.imageSize("c.png"), Size(7, 8));
}

}  // namespace
}  // namespace trestle
