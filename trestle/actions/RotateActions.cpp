/*
 * Sets a node's rotation from the angle read at start plus a share of the turn, which is fixed for
 * RotateBy and worked out at start for RotateTo.
 */
#include "trestle/actions/RotateActions.h"

#include <cmath>

#include "trestle/nodes/Node.h"

namespace trestle {

RotateBy* RotateBy::create(float duration, float degrees) {
  return made(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  start_ = target->rotation();
}

void RotateBy::update(float t) {
  target()->setRotation(start_ + angle_ * t);
}

Action* RotateBy::clone() const {
  return create(duration(), angle_);
}

Action* RotateBy::reverse() const {
  return create(duration(), -angle_);
}

RotateTo* RotateTo::create(float duration, float degrees) {
  return made(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  start_ = std::fmod(target->rotation(), 360.0f);
  // From 350 to 10 the raw difference is -340, which folds to 20. The node then turns on to 370,
  // the same heading as 10, instead of back through 340 degrees.
  diff_ = std::remainder(end_ - start_, 360.0f);  // in -180..180
}

void RotateTo::update(float t) {
  target()->setRotation(start_ + diff_ * t);
}

Action* RotateTo::clone() const {
  return create(duration(), end_);
}

}  // namespace trestle
