#pragma once
// A texture without pixels: a name and a size. Made from an image file
// (the cache decides the size) or from raw pixel data handed in by code.
#include <cstddef>
#include <string>
#include <utility>

#include "trestle/base/Geometry.h"
#include "trestle/base/Ref.h"

namespace trestle {

enum class PixelFormat { RGBA8888, RGB888, A8 };

class Texture : public Ref {
 public:
  // Autoreleased.
  static Texture* createForFile(const std::string& name, Size pixels);
  // The same, holding the creation reference (for owners such as the cache).
  static Texture* newForFile(const std::string& name, Size pixels);
  // Null (logged) when the data is shorter than width x height pixels or
  // a dimension is not positive.
  static Texture* createWithData(const void* data, size_t length, PixelFormat format, int pixelsWide,
                                 int pixelsHigh);
  static size_t bytesPerPixel(PixelFormat format);

  // The file name, or "" for a texture made from data.
  const std::string& name() const { return name_; }
  bool isFromFile() const { return fromFile_; }
  Size pixelSize() const { return pixels_; }
  int pixelsWide() const { return static_cast<int>(pixels_.width); }
  int pixelsHigh() const { return static_cast<int>(pixels_.height); }
  // In points; a point is a pixel (content scale factor 1).
  Size contentSize() const { return pixels_; }

  // Smoothing parameters only matter to a renderer; counted for tests.
  void setAntiAliasParameters() { ++antiAliasCalls_; }
  int antiAliasCalls() const { return antiAliasCalls_; }
  // The cache's reloadAll() touches each texture once.
  void reload() { ++reloads_; }
  int reloadCount() const { return reloads_; }

 private:
  Texture(std::string name, Size pixels, bool fromFile) : name_(std::move(name)), pixels_(pixels), fromFile_(fromFile) {}
  std::string name_;
  Size pixels_;
  bool fromFile_;
  int antiAliasCalls_ = 0;
  int reloads_ = 0;
};

}  // namespace trestle
