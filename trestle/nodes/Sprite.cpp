/*
 * Builds sprites from a file, a frame, a texture or nothing, and keeps the content size in step
 * with the picture shown. The factories go through make, which runs an init function on the new
 * object and passes the outcome to autoreleasedIf. Files are loaded through the texture cache and
 * then take the same path as a ready texture.
 */
#include "trestle/nodes/Sprite.h"

#include "trestle/assets/AssetCatalog.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/assets/TextureCache.h"

namespace trestle {
namespace {

template <class F>
Sprite* make(F&& init) {
  auto* s = new Sprite;
  return autoreleasedIf(s, init(s));
}

}  // namespace

Sprite* Sprite::create(const std::string& file) {
  return make([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::createWithFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::instance().frame(frameName);
  if (!frame) {
    const AssetCatalog& catalog = AssetCatalog::instance();
    if (catalog.policy() != ImagePolicy::Lenient) return nullptr;
    frame = SpriteFrame::createStandIn(frameName, catalog.defaultSize());
  }
  return createWithFrame(frame);
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
  return make([&](Sprite* s) { return s->initWithFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  // Checked here as well as in initWithTexture, because contentSize() is read before that call.
  if (!texture) return nullptr;
  return createWithTexture(texture, Rect(Point(), texture->contentSize()));
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
  return make([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createEmpty() {
  return make([](Sprite* s) { return s->init(); });
}

bool Sprite::init() {
  setAnchorPoint(Point(0.5f, 0.5f));
  return Node::init();
}

bool Sprite::initWithFile(const std::string& file) {
  Texture* texture = TextureCache::instance().addImage(file);
  if (!texture) return false;
  return initWithTexture(texture, Rect(Point(), texture->contentSize()));
}

bool Sprite::initWithFrame(SpriteFrame* frame) {
  if (!frame || !init()) return false;
  setDisplayFrame(frame);
  return true;
}

bool Sprite::initWithTexture(Texture* texture, Rect rect) {
  if (!texture || !init()) return false;
  texture_ = texture;
  setTextureRect(rect);
  return true;
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  // Without this, displayFrameName() would go on naming a frame that is no longer shown.
  frame_.reset();
  setTextureRect(texture ? Rect(Point(), texture->contentSize()) : Rect());
}

void Sprite::setTextureRect(Rect rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) return;
  frame_ = frame;
  texture_ = frame->texture();
  rect_ = frame->rect();
  // The node takes the frame's original size, not the size of rect_, so layout does not depend on
  // how much of the sheet the frame covers.
  setContentSize(frame->originalSize());
}

std::string Sprite::displayFrameName() const { return frame_ ? frame_->name() : std::string(); }

}  // namespace trestle
