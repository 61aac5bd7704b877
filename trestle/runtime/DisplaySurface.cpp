/*
 * Keeps the one display surface and derives from frame and design size the scales and the centred
 * viewport.
 */
#include "trestle/runtime/DisplaySurface.h"

#include <algorithm>

namespace trestle {
namespace {
DisplaySurface* gShared = nullptr;
}

DisplaySurface& DisplaySurface::shared() {
  if (!gShared) gShared = new DisplaySurface;
  return *gShared;
}

void DisplaySurface::resetForTests() {
  // Assigned in place, so pointers to the shared surface stay valid.
  if (gShared) *gShared = DisplaySurface();
}

void DisplaySurface::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) return;
  design_ = Size(width, height);
  policy_ = policy;
  hasDesign_ = true;
  updateScale();
}

void DisplaySurface::updateScale() {
  float sx = frame_.width / design_.width;
  float sy = frame_.height / design_.height;
  // The smaller scale fits both axes: a 1000x600 frame with a 500x400 design gives 1.5, a 750x600
  // viewport starting at x 125.
  if (policy_ == ResolutionPolicy::ShowAll) sx = sy = std::min(sx, sy);
  scaleX_ = sx;
  scaleY_ = sy;
}

Rect DisplaySurface::viewportRect() const {
  if (!hasDesign_) return Rect(Point(0, 0), frame_);
  float w = design_.width * scaleX_, h = design_.height * scaleY_;
  return Rect((frame_.width - w) / 2, (frame_.height - h) / 2, w, h);
}

}  // namespace trestle
