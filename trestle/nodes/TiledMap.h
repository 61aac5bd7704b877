#pragma once
// A tile map read from its TMX file, without drawing: the content size is
// the map's size in tiles times its tile size (from the map element of the
// file), and each tile layer of the file becomes one TiledMapLayer child
// (z and tag = its index in the file, in file order), named as in the file.
//
// Size sources: the file's header; when the file is missing or unusable,
// the asset catalogue's size for the map (a map with no layers). With
// neither, create() logs and gives null. Anchor (0, 0). All layers share
// one texture named after the first tileset's image (relative to the map's
// folder; the map's own name when the file names none), so setting its
// smoothing parameters once per layer counts once per layer on it.
#include <string>
#include <vector>

#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Node.h"
#include "trestle/nodes/TiledMapLayer.h"

namespace trestle {

struct TiledMapInfo;

class TiledMap : public Node {
 public:
  static TiledMap* create(const std::string& file);

  const std::string& file() const { return file_; }
  // Zero when the size came from the catalogue.
  int widthInTiles() const { return width_; }
  int heightInTiles() const { return height_; }
  Size tileSize() const { return tileSize_; }

  unsigned layerCount() const { return static_cast<unsigned>(layers_.size()); }
  TiledMapLayer* layerAt(unsigned index) const;
  // The first layer with that name; null when none.
  TiledMapLayer* layerNamed(const std::string& name) const;

 private:
  TiledMap() = default;
  void build(const TiledMapInfo& info);

  std::string file_;
  int width_ = 0;
  int height_ = 0;
  Size tileSize_;
  // The layer children in file order (kept even if a caller removes one).
  std::vector<RefPtr<TiledMapLayer>> layers_;
};

}  // namespace trestle
