#pragma once
// Reader of tile-map files (the TMX XML form): text in, header out, no file
// access. Only what a map without drawing needs is read:
//   <map width="10" height="40" tilewidth="72" tileheight="32" ...>
//     <tileset firstgid="1" ...><image source="bg.png" width="720" height="64"/></tileset>
//     <layer name="ground" width="10" height="40"><data>...</data></layer>
//   </map>
// The map's size in tiles and its tile size must be positive integers
// within the limits below; a layer without its own width and height takes
// the map's. Tile data, objects and properties are not read. The text is
// refused when it is longer than kMaxBytes or nests elements deeper than
// kMaxDepth (the XML parser recurses per level); layers beyond kMaxLayers
// and over-long names are dropped with a note in `skipped`.
#include <optional>
#include <string>
#include <vector>

#include "trestle/base/Geometry.h"

namespace trestle {

struct TiledMapLayerInfo {
  std::string name;
  int width = 0;  // in tiles
  int height = 0;
};

struct TiledMapInfo {
  int width = 0;  // in tiles
  int height = 0;
  int tileWidth = 0;  // in points
  int tileHeight = 0;
  std::vector<TiledMapLayerInfo> layers;  // in file order
  // The first tileset's image as written in the file ("" when none) and
  // its declared size (0 x 0 when not given).
  std::string tilesetImage;
  Size tilesetImageSize;
  std::vector<std::string> skipped;  // what was left out, for the log

  // width x tileWidth by height x tileHeight.
  Size contentSize() const;
};

class TiledMapReader {
 public:
  static constexpr size_t kMaxBytes = 8u << 20;
  static constexpr int kMaxDepth = 32;
  static constexpr int kMaxTiles = 10000;      // per side
  static constexpr int kMaxTileSize = 4096;    // points per side
  static constexpr int kMaxImageSize = 16384;  // tileset image side
  static constexpr size_t kMaxLayers = 64;
  static constexpr size_t kMaxNameBytes = 256;

  // Null with a reason in `error` when the text is not a usable map.
  static std::optional<TiledMapInfo> parse(const std::string& xml, std::string* error = nullptr);

  // A whole decimal number in 1..max (no sign, blanks or trailing text);
  // nullopt otherwise.
  static std::optional<int> parseCount(const char* text, int max);
  // The deepest element nesting of the text, stopping early once beyond
  // `limit` (a quick scan of tags, comments, CDATA and declarations).
  static int nestingDepth(const std::string& xml, int limit);
};

}  // namespace trestle
