// Tile maps: content size from the file's header, one child per layer
// whose texture takes the smoothing call, the catalogue as the fallback
// size, null with neither.
#include <gtest/gtest.h>

#include "trestle/nodes/TiledMap.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

using TiledMapTest = HeadlessTest;

// The header gives 10 x 72 = 720 by 75 x 32 = 2400 points. That height differs from the 1920
// declared in the catalogue test, so the size tells which source was used.
const char* kMap =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<map version=\"1.0\" orientation=\"orthogonal\" width=\"10\" height=\"75\" tilewidth=\"72\" "
    "tileheight=\"32\">\n"
    " <tileset firstgid=\"1\" name=\"ground\" tilewidth=\"72\" tileheight=\"32\">\n"
    "  <image source=\"ground.png\" width=\"720\" height=\"320\"/>\n"
    " </tileset>\n"
    " <layer name=\"bottom\" width=\"10\" height=\"75\"><data encoding=\"csv\">1,1,1</data></layer>\n"
    " <layer name=\"top\" width=\"10\" height=\"75\"><data encoding=\"csv\">2,2,2</data></layer>\n"
    "</map>\n";

TEST_F(TiledMapTest, ContentSizeAndLayersComeFromTheHeader) {
  assets().file("map/tiledMap3.tmx", kMap);
  TiledMap* map = TiledMap::create("map/tiledMap3.tmx");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->contentSize(), Size(720, 2400));
  EXPECT_EQ(map->anchorPoint(), Point(0, 0));
  EXPECT_EQ(map->widthInTiles(), 10);
  EXPECT_EQ(map->heightInTiles(), 75);
  EXPECT_EQ(map->tileSize(), Size(72, 32));
  ASSERT_EQ(map->layerCount(), 2u);
  ASSERT_EQ(map->childCount(), 2u);
  const char* names[] = {"bottom", "top"};
  // Layers keep the file's order, and index, tag and name must all lead to the same child.
  for (unsigned i = 0; i < 2; ++i) {
    TiledMapLayer* layer = map->layerAt(i);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->name(), names[i]);
    EXPECT_EQ(layer->parent(), map);
    EXPECT_EQ(layer->tag(), static_cast<int>(i));
    EXPECT_EQ(layer->contentSize(), Size(720, 2400));
    EXPECT_EQ(map->layerNamed(names[i]), layer);
    // What the fight does with every layer: a counted no-op.
    ASSERT_NE(layer->texture(), nullptr);
    // The tileset names its image "ground.png"; the name is taken relative to the map's folder,
    // hence "map/ground.png".
    EXPECT_EQ(layer->texture()->name(), "map/ground.png");
    layer->texture()->setAntiAliasParameters();
  }
  // Both layers share one texture, so the call made through each of them adds up to 2 on the first
  // layer's texture.
  EXPECT_EQ(map->layerAt(0)->texture()->antiAliasCalls(), 2);
  // Index 2 is one past the last layer; it gives null, as an unknown name does.
  EXPECT_EQ(map->layerAt(2), nullptr);
  EXPECT_EQ(map->layerNamed("missing"), nullptr);
}

TEST_F(TiledMapTest, WithoutAFileTheCatalogueSizeServes) {
  struct Case {
    const char* name;
    const char* fileText;  // null: no file
    bool declared;
    bool made;
    Size size;
  };
  const Case cases[] = {
      {"no file, declared size", nullptr, true, true, {720, 1920}},
      {"no file, nothing declared", nullptr, false, false, {}},
      {"broken file, declared size", "<map width=\"ten\">", true, true, {720, 1920}},
      {"broken file, nothing declared", "<map width=\"ten\">", false, false, {}},
      {"a good file wins over the catalogue", kMap, true, true, {720, 2400}},
  };
  // The counter gives each case a file name of its own, so a file or size declared for one case
  // cannot serve the next.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = "map/tiledMap" + std::to_string(++n) + ".tmx";
    if (c.fileText) assets().file(file, c.fileText);
    if (c.declared) assets().map(file, 720, 1920);
    // Cleared right before the map is created, so a file name found in the log comes from this
    // case.
    logs().clear();
    TiledMap* map = TiledMap::create(file);
    ASSERT_EQ(map != nullptr, c.made);
    // With neither a readable file nor a declared size there is no map, and the log must name the
    // file so the failure can be traced.
    if (!map) {
      EXPECT_TRUE(logs().contains(file));
      continue;
    }
    EXPECT_EQ(map->contentSize(), c.size);
    // This compares pointers, not text: it works because the table row stores kMap itself. A map
    // sized from the catalogue has no layers, since nothing was read to make them from.
    EXPECT_EQ(map->layerCount(), c.fileText == kMap ? 2u : 0u);
  }
}

}  // namespace
}  // namespace trestle
