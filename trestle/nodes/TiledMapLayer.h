#pragma once
// One tile layer of a TiledMap: a child node covering the whole map with
// the layer's name, its size in tiles and the texture of the map's tileset.
// Nothing is drawn; the texture is there so that callers can set its
// smoothing parameters (a no-op that is counted).
#include <string>

#include "trestle/assets/Texture.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Node.h"

namespace trestle {

class TiledMapLayer : public Node {
 public:
  // Null without a texture.
  static TiledMapLayer* create(const std::string& name, int widthInTiles, int heightInTiles, Size tileSize,
                               Texture* texture);

  const std::string& name() const { return name_; }
  int widthInTiles() const { return width_; }
  int heightInTiles() const { return height_; }
  Size tileSize() const { return tileSize_; }
  Texture* texture() const { return texture_.get(); }

 private:
  TiledMapLayer() = default;

  std::string name_;
  int width_ = 0;
  int height_ = 0;
  Size tileSize_;
  RefPtr<Texture> texture_;
};

}  // namespace trestle
