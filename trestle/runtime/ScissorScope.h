#pragma once
// Clips what is drawn during its lifetime to a rectangle (world points, GL
// orientation), within whatever clip is in force already. Visit overrides
// open one around the base visit:
//
//   void MyPane::visit() {
//     if (!isVisible()) return;
//     ScissorScope clip(myRectOnScreen());
//     Node::visit();
//   }
//
// No scissor on: the test is switched on with the rectangle, and off again
// at the end. A scissor on already (an enclosing clip): the rectangle in
// force is kept, the scissor becomes the intersection of both, and the kept
// rectangle is in force again at the end; when the two do not meet, the
// enclosing rectangle stays as it is (nested clips never widen the clip).
#include "trestle/base/Geometry.h"

namespace trestle {

class ScissorScope {
 public:
  explicit ScissorScope(const Rect& world);
  ~ScissorScope();
  ScissorScope(const ScissorScope&) = delete;
  ScissorScope& operator=(const ScissorScope&) = delete;

  // The rectangle in force inside the scope.
  Rect rect() const { return inForce_; }

 private:
  bool wasOn_;
  Rect parent_;
  Rect inForce_;
};

}  // namespace trestle
