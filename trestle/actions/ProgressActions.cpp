/*
 * Drives a progress bar's percentage from values held by the action; ProgressTo differs only in
 * replacing the starting value when it starts.
 */
#include "trestle/actions/ProgressActions.h"

#include "trestle/nodes/ProgressBar.h"

namespace trestle {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
  return made(new ProgressFromTo(duration, fromPercent, toPercent));
}

void ProgressFromTo::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  // Null for any other kind of node, which turns update into a no-op.
  bar_ = dynamic_cast<ProgressBar*>(target);
}

void ProgressFromTo::update(float t) {
  if (!bar_) return;
  // From 20 to 80, t = 0.5 sets 50.
  bar_->setPercentage(t >= 1.0f ? to_ : from_ + (to_ - from_) * t);
}

void ProgressFromTo::stop() {
  bar_ = nullptr;
  TimedAction::stop();
}

Action* ProgressFromTo::clone() const {
  return create(duration(), from_, to_);
}

Action* ProgressFromTo::reverse() const {
  return create(duration(), to_, from_);
}

ProgressTo* ProgressTo::create(float duration, float toPercent) {
  return made(new ProgressTo(duration, toPercent));
}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  // Overwrites the 0 given by the constructor, so a restarted action begins from what the bar
  // shows then.
  if (bar_) from_ = bar_->percentage();
}

Action* ProgressTo::clone() const {
  return create(duration(), to_);
}

}  // namespace trestle
