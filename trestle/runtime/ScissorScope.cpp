/*
 * Narrows the global scissor on construction and puts the earlier clip back on destruction, so
 * scopes must end in reverse order.
 */
#include "trestle/runtime/ScissorScope.h"

#include "trestle/runtime/Graphics.h"

namespace trestle {

ScissorScope::ScissorScope(const Rect& world)
    : wasOn_(Graphics::isScissorEnabled()), parent_(Graphics::scissorRect()), inForce_(world) {
  if (!wasOn_) {
    Graphics::enableScissor();
  } else if (world.intersectsRect(parent_)) {
    // Spanning x 0 to 100 inside a parent spanning 50 to 200 leaves 50 to 100.
    inForce_ = world.intersection(parent_);
  } else {
    inForce_ = parent_;
  }
  Graphics::setScissorInPoints(inForce_.origin.x, inForce_.origin.y, inForce_.size.width,
                               inForce_.size.height);
}

ScissorScope::~ScissorScope() {
  if (wasOn_) {
    Graphics::setScissorInPoints(parent_.origin.x, parent_.origin.y, parent_.size.width, parent_.size.height);
  } else {
    Graphics::disableScissor();
  }
}

}  // namespace trestle
