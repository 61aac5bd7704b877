/*
 * Makes an autoreleased node, so a caller that keeps it must retain it; its content size is tiles
 * times tile size: 10 x 40 tiles of 72 x 32 points give 720 x 1280.
 */
#include "trestle/nodes/TiledMapLayer.h"

namespace trestle {

TiledMapLayer* TiledMapLayer::create(const std::string& name, int widthInTiles, int heightInTiles,
                                     Size tileSize, Texture* texture) {
  if (!texture) return nullptr;
  auto* layer = new TiledMapLayer;
  layer->init();
  layer->name_ = name;
  layer->width_ = widthInTiles;
  layer->height_ = heightInTiles;
  layer->tileSize_ = tileSize;
  layer->texture_ = texture;
  layer->setContentSize(Size(static_cast<float>(widthInTiles) * tileSize.width,
                             static_cast<float>(heightInTiles) * tileSize.height));
  layer->autorelease();
  return layer;
}

}  // namespace trestle
