/*
 * Computes each position afresh from the start point read in startWithTarget, so uneven frame
 * steps add up no error.
 */
#include "trestle/actions/JumpBy.h"

#include <cmath>

#include "trestle/nodes/Node.h"

namespace trestle {

JumpBy* JumpBy::create(float duration, Point delta, float height, unsigned jumps) {
  return made(new JumpBy(duration, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  start_ = target->position();
}

void JumpBy::update(float t) {
  if (!target()) return;
  if (t >= 1.0f) {
    // Exactly on the end point, not a hair above it.
    target()->setPosition(start_ + delta_);
    return;
  }
  double hops = static_cast<double>(t) * jumps_;
  // Only the fraction counts, so each hop starts again from the line. With 2 jumps of height 40, t
  // = 0.25 gives hops = 0.5, f = 0.5 and a lift of 40.
  double f = hops - std::floor(hops);
  auto lift = static_cast<float>(4.0 * height_ * f * (1.0 - f));
  target()->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + lift);
}

Action* JumpBy::clone() const {
  return create(duration(), delta_, height_, jumps_);
}

Action* JumpBy::reverse() const {
  return create(duration(), delta_ * -1.0f, height_, jumps_);
}

}  // namespace trestle
