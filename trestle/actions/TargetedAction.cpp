/*
 * Forwards start, step and stop to an inner action that runs on the forced node, while the base
 * class tracks the node of the enclosing sequence.
 */
#include "trestle/actions/TargetedAction.h"

#include "trestle/nodes/Node.h"

namespace trestle {

TargetedAction* TargetedAction::create(Node* target, Action* action) {
  if (!target || !action) return nullptr;
  return made(new TargetedAction(target, action));
}

void TargetedAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  innerStarted_ = true;
  inner_->startWithTarget(forced_.get());
}

float TargetedAction::step(float dt) {
  if (!target()) return dt;
  RefPtr<Action> self(this);  // the inner step may stop the sequence holding this
  return inner_->step(dt);
}

void TargetedAction::stop() {
  if (innerStarted_) {
    // Cleared before the call, so a nested stop does not stop the inner action twice.
    innerStarted_ = false;
    inner_->stop();
  }
  Action::stop();
}

Action* TargetedAction::clone() const {
  Action* copy = inner_->clone();
  // The copy acts on the same forced node.
  return copy ? create(forced_.get(), copy) : nullptr;
}

}  // namespace trestle
