#pragma once
// A named rectangle of a texture: what a sprite shows. The texture may be
// absent (a sheet whose image could not be made); the frame's sizes still
// place the sprite.
#include <string>

#include "trestle/assets/Texture.h"
#include "trestle/base/Geometry.h"
#include "trestle/base/RefPtr.h"

namespace trestle {

class SpriteFrame : public Ref {
 public:
  // Autoreleased. The original size defaults to the rectangle's size.
  static SpriteFrame* create(Texture* texture, Rect rect);
  static SpriteFrame* create(Texture* texture, Rect rect, Size originalSize);
  // A frame of a texture that could not be made; only the name is known.
  static SpriteFrame* createDetached(const std::string& textureName, Rect rect, Size originalSize);
  // Stands in for a frame the cache lacks, under the Lenient image policy
  // (where every image exists at the default size, so does every frame):
  // named, sized, no texture, and marked so that pictures show it missing.
  static SpriteFrame* createStandIn(const std::string& name, Size size);
  bool isStandIn() const { return standIn_; }

  Texture* texture() const { return texture_.get(); }
  const std::string& textureName() const { return textureName_; }
  Rect rect() const { return rect_; }
  Size originalSize() const { return original_; }
  // The name the frame was first registered under ("" for an unnamed one).
  const std::string& name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

 private:
  SpriteFrame(Texture* texture, std::string textureName, Rect rect, Size original);
  RefPtr<Texture> texture_;
  std::string textureName_;
  Rect rect_;
  Size original_;
  std::string name_;
  bool standIn_ = false;
};

}  // namespace trestle
