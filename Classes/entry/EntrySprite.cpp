/*
 * Makes sprites from picture files or changes their picture, logging a file that cannot be loaded.
 */
#include "entry/EntrySprite.h"

#include "trestle/assets/TextureCache.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"

// A blank has no width or height, so test its size before dividing by it.
trestle::Sprite* spriteOrBlank(const std::string& file) {
  if (trestle::Sprite* sprite = trestle::Sprite::create(file)) return sprite;
  trestle::log("entry: picture %s is missing", file.c_str());
  return trestle::Sprite::createEmpty();
}

// A null sprite answers false without a log line.
bool showPicture(trestle::Sprite* sprite, const std::string& file) {
  if (!sprite) return false;
  trestle::Texture* texture = trestle::TextureCache::instance().addImage(file);
  if (!texture) {
    trestle::log("entry: picture %s is missing", file.c_str());
    return false;
  }
  sprite->setTexture(texture);
  return true;
}
