/*
 * Creates sprite frames through one private constructor and returns them autoreleased, so a caller
 * that keeps a frame must hold its own reference.
 */
#include "trestle/assets/SpriteFrame.h"

#include <utility>

namespace trestle {

SpriteFrame::SpriteFrame(Texture* texture, std::string textureName, Rect rect, Size original)
    : texture_(texture), textureName_(std::move(textureName)), rect_(rect), original_(original) {}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect) { return create(texture, rect, rect.size); }

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, Size originalSize) {
  // A null texture is accepted and gives an empty texture name.
  auto* f = new SpriteFrame(texture, texture ? texture->name() : std::string(), rect, originalSize);
  f->autorelease();
  return f;
}

SpriteFrame* SpriteFrame::createDetached(const std::string& textureName, Rect rect, Size originalSize) {
  auto* f = new SpriteFrame(nullptr, textureName, rect, originalSize);
  f->autorelease();
  return f;
}

SpriteFrame* SpriteFrame::createStandIn(const std::string& name, Size size) {
  SpriteFrame* f = createDetached("", Rect(Point(), size), size);
  // Set before the frame is handed out, so SpriteFrameCache::addFrame() leaves a non-empty name as
  // it is.
  f->name_ = name;
  f->standIn_ = true;
  return f;
}

}  // namespace trestle
