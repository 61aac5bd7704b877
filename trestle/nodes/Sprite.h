#pragma once
// A node that shows (part of) a texture. Headless, so "showing" is state:
// the texture, the rectangle of it, the frame it came from and the flips.
// The content size is the rectangle's size (a frame's original size when
// made from a frame). Flips change the picture only, never the transform.
// Anchor (0.5, 0.5) by default.
#include <string>

#include "trestle/assets/SpriteFrame.h"
#include "trestle/assets/Texture.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Node.h"

namespace trestle {

class Sprite : public Node {
 public:
  // Null when the image cannot be made (see TextureCache).
  static Sprite* create(const std::string& file);
  // Null when the frame cache has no such frame, under the Strict image
  // policy; under the Lenient one a stand-in frame of the default size
  // (SpriteFrame::createStandIn) takes its place.
  static Sprite* createWithFrameName(const std::string& frameName);
  static Sprite* createWithFrame(SpriteFrame* frame);
  // The whole texture, or a rectangle of it; null without a texture.
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, Rect rect);
  // No texture, zero size (callers set a content size).
  static Sprite* createEmpty();

  Sprite() = default;
  bool init() override;
  bool initWithFile(const std::string& file);
  bool initWithFrame(SpriteFrame* frame);
  bool initWithTexture(Texture* texture, Rect rect);

  Texture* texture() const { return texture_.get(); }
  // The whole new texture is shown.
  void setTexture(Texture* texture);
  // Cuts the picture to `rect` (texture pixels); the content size follows.
  void setTextureRect(Rect rect);
  Rect textureRect() const { return rect_; }

  // Shows the frame's texture and rectangle (frame animations call this).
  void setDisplayFrame(SpriteFrame* frame);
  SpriteFrame* displayFrame() const { return frame_.get(); }
  // The shown frame's name; "" when the picture does not come from a frame.
  std::string displayFrameName() const;
  bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == frame_.get(); }

  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }

 private:
  RefPtr<Texture> texture_;
  RefPtr<SpriteFrame> frame_;
  Rect rect_;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace trestle
