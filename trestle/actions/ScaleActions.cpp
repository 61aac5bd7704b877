/*
 * Interpolates the two scale axes separately from the values read at start. ScaleBy keeps its
 * factors apart from the end scale, which it recomputes on every start, and leaves the stepping to
 * ScaleTo.
 */
#include "trestle/actions/ScaleActions.h"

#include "trestle/nodes/Node.h"

namespace trestle {

ScaleTo* ScaleTo::create(float duration, float scale) {
  return made(new ScaleTo(duration, scale, scale));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return made(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  startX_ = target->scaleX();
  startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
  // Sets the end values directly, so float rounding in the interpolation cannot leave the scale
  // slightly off.
  if (t >= 1.0f) {
    target()->setScaleX(endX_);
    target()->setScaleY(endY_);
    return;
  }
  target()->setScaleX(startX_ + (endX_ - startX_) * t);
  target()->setScaleY(startY_ + (endY_ - startY_) * t);
}

Action* ScaleTo::clone() const {
  return create(duration(), endX_, endY_);
}

ScaleBy* ScaleBy::create(float duration, float factor) {
  return made(new ScaleBy(duration, factor, factor));
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  return made(new ScaleBy(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Replaces the end values the constructor filled with the bare factors. A node at scale 2 with
  // factor 1.5 ends at 3.
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

Action* ScaleBy::clone() const {
  // Copies the factors, not endX_ and endY_, which hold a result for one particular node once
  // started.
  return create(duration(), factorX_, factorY_);
}

Action* ScaleBy::reverse() const {
  // A zero factor cannot be undone; keep the scale rather than divide by 0.
  float rx = factorX_ != 0 ? 1.0f / factorX_ : 1.0f;
  float ry = factorY_ != 0 ? 1.0f / factorY_ : 1.0f;
  return create(duration(), rx, ry);
}

}  // namespace trestle
