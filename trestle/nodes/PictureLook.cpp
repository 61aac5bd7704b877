#include "trestle/nodes/PictureLook.h"

#include "trestle/assets/SpriteFrame.h"
#include "trestle/assets/Texture.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/nodes/Sprite.h"

namespace trestle {

PictureLook pictureLookOf(const Sprite& sprite) {
  PictureLook look;
  const Texture* texture = sprite.texture();
  const SpriteFrame* frame = sprite.displayFrame();
  if (!texture && !frame) return look;
  look.valid = true;
  if (frame && frame->isStandIn()) {
    look.name = frame->name();
    look.missing = true;
    return look;
  }
  if (texture && !texture->isFromFile()) {
    look.fromData = true;
    return look;
  }
  look.name = frame && !frame->name().empty() ? frame->name() : texture ? texture->name() : frame->textureName();
  // The cache makes an image either at its declared size or at the default
  // one, so a cached texture nobody declared has the default size; a
  // picture showing all of it has it too (a rectangle cut from a sheet has
  // the sheet's size, a texture made by code the size it was given).
  const TextureCache& cache = TextureCache::instance();
  if (texture && cache.textureForKey(texture->name()) == texture && !cache.declaredSize(texture->name()) &&
      sprite.textureRect().size == texture->pixelSize()) {
    look.defaultSized = true;
  }
  return look;
}

}  // namespace trestle
