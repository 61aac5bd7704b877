/*
 * Moves a node along a line from the position read at start; MoveTo reuses MoveBy's update by
 * working out the distance once the start is known.
 */
#include "trestle/actions/MoveActions.h"

#include "trestle/nodes/Node.h"

namespace trestle {

MoveBy* MoveBy::create(float duration, Point delta) {
  return made(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  start_ = target->position();
}

void MoveBy::update(float t) {
  if (t >= 1.0f) {
    // Exact end point: start + delta, not start + delta x 0.99999.
    target()->setPosition(start_ + delta_);
  } else {
    target()->setPosition(start_ + delta_ * t);
  }
}

Action* MoveBy::clone() const {
  return create(duration(), delta_);
}

Action* MoveBy::reverse() const {
  return create(duration(), delta_ * -1.0f);
}

MoveTo* MoveTo::create(float duration, Point end) {
  return made(new MoveTo(duration, end));
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Must follow the base call, which reads start_. From (10, 0) to (30, 0) the delta becomes (20,
  // 0).
  delta_ = end_ - start_;
}

Action* MoveTo::clone() const {
  // Passes the end point, since delta_ depends on where this run began.
  return create(duration(), end_);
}

}  // namespace trestle
