#pragma once
// Textures by image name. The cache holds one reference to each texture;
// sprites hold more while they show it.
//
// Size of a new image, in this order: the catalogue's entry, the header of
// a PNG file found in the asset roots, the Lenient default; under the
// Strict policy an image with neither catalogue entry nor readable PNG
// cannot be made. Main thread only.
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "trestle/assets/Texture.h"
#include "trestle/base/RefPtr.h"

namespace trestle {

class TextureCache {
 public:
  static TextureCache& instance();
  // Drops every texture and the counters.
  static void resetForTests();

  // The cached texture, or a new one; null when the image cannot be made.
  Texture* addImage(const std::string& name);
  Texture* textureForKey(const std::string& name) const;
  // Size an image would get, without caching it.
  std::optional<Size> resolveSize(const std::string& name) const;
  // The size the edition knows for an image (the catalogue's entry or a
  // PNG header), leaving the Lenient default out: nullopt means an image
  // made now would get the default size, or none.
  std::optional<Size> declaredSize(const std::string& name) const;

  void removeTexture(Texture* texture);
  void removeTextureForKey(const std::string& name);
  // Drops textures nobody but the cache holds.
  void removeUnusedTextures();
  void removeAllTextures();
  // After the graphics context came back: every texture is reloaded.
  void reloadAll();
  int reloadAllCount() const { return reloadAllCalls_; }
  size_t count() const { return textures_.size(); }

  // Width and height from a PNG's IHDR chunk (bytes 16..23, big-endian);
  // nullopt when the bytes are no PNG header or the size is zero.
  static std::optional<Size> pngSize(const uint8_t* bytes, size_t length);

 private:
  TextureCache() = default;
  std::map<std::string, RefPtr<Texture>> textures_;
  int reloadAllCalls_ = 0;
};

}  // namespace trestle
