/*
 * Makes textures that hold only a name and a size, either for an image file or from checked raw
 * data.
 */
#include "trestle/assets/Texture.h"

#include <utility>

#include "trestle/base/Log.h"

namespace trestle {

// Returns without autorelease, so the caller owns the reference; createForFile() adds the
// autorelease.
Texture* Texture::newForFile(const std::string& name, Size pixels) { return new Texture(name, pixels, true); }

Texture* Texture::createForFile(const std::string& name, Size pixels) {
  Texture* t = newForFile(name, pixels);
  t->autorelease();
  return t;
}

size_t Texture::bytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::RGBA8888:
      return 4;
    case PixelFormat::RGB888:
      return 3;
    case PixelFormat::A8:
      return 1;
  }
  // Reached only by a value outside the enumerators; it counts as the widest format.
  return 4;
}

Texture* Texture::createWithData(const void* data, size_t length, PixelFormat format, int pixelsWide,
                                 int pixelsHigh) {
  // Bounded so that width x height x bytes cannot overflow.
  if (!data || pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > 16384 || pixelsHigh > 16384) {
    log("texture from data refused: %d x %d", pixelsWide, pixelsHigh);
    return nullptr;
  }
  size_t need = static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh) * bytesPerPixel(format);
  // Longer data is accepted. A 2 x 2 RGB888 texture needs 12 bytes.
  if (length < need) {
    log("texture from data refused: %zu bytes for %d x %d", length, pixelsWide, pixelsHigh);
    return nullptr;
  }
  // Only the dimensions go into the texture; the data is neither copied nor referenced afterwards.
  auto* t = new Texture(std::string(), Size(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)), false);
  t->autorelease();
  return t;
}

}  // namespace trestle
