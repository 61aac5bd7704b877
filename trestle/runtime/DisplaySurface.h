#pragma once
// The drawing surface: its frame in device pixels and the design
// resolution the game lays itself out in.
//
// ExactFit stretches the design to the frame (scaleX = frame w / design w,
// scaleY = frame h / design h). ShowAll keeps the aspect: both scales are the
// smaller of the two and the picture is letterboxed in the middle of the
// frame. Points to device pixels: pixel = viewport origin + point x scale.
#include "trestle/base/Geometry.h"

namespace trestle {

enum class ResolutionPolicy { ExactFit, ShowAll };

class DisplaySurface {
 public:
  // The process-wide surface, created on first use.
  static DisplaySurface& shared();
  static void resetForTests();

  void setFrameSize(float width, float height) { frame_ = Size(width, height); }
  Size frameSize() const { return frame_; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  bool hasDesignSize() const { return hasDesign_; }
  Size designSize() const { return design_; }
  ResolutionPolicy policy() const { return policy_; }

  // 1 until a design size is set.
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Where the design area lies on the frame, in pixels (letterbox offsets
  // in the origin).
  Rect viewportRect() const;
  float contentScaleFactor() const { return 1.0f; }

 private:
  void updateScale();

  Size frame_;
  Size design_;
  bool hasDesign_ = false;
  ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
  float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace trestle
