/*
 * Implements starting, stepping and stopping for the action base classes. Steps report to the
 * observer, if one is installed, and return the unused time for the next action.
 */
#include "trestle/actions/Action.h"

#include <algorithm>

#include "trestle/actions/ActionObserver.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Node.h"

namespace trestle {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
  if (ActionObserver* o = ActionObserver::current()) o->started(*this, target);
}

void Action::stop() {
  // Reported before the target is cleared, so the observer can still read it.
  if (ActionObserver* o = ActionObserver::current()) o->stopped(*this);
  target_ = nullptr;
}

TimedAction::TimedAction(float duration) : duration_(std::max(0.0f, duration)) {}

void TimedAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  done_ = false;
}

float TimedAction::step(float dt) {
  if (done_ || !target()) return dt;
  elapsed_ += std::max(0.0f, dt);
  float left = 0;
  // With a duration of 0.3 and 0.315 elapsed, 0.015 is left. A zero duration ends here too, so the
  // division below never sees 0.
  if (elapsed_ + kEpsilon >= duration_) {
    done_ = true;
    update(1.0f);
    left = static_cast<float>(std::max(0.0, elapsed_ - duration_));
  } else {
    update(static_cast<float>(elapsed_ / duration_));
  }
  if (ActionObserver* o = ActionObserver::current()) o->stepped(*this, dt, left);
  return left;
}

void InstantAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

float InstantAction::step(float dt) {
  if (done_ || !target()) return dt;
  done_ = true;
  // Reported before the work, so a stop made by the work is recorded after this end.
  if (ActionObserver* o = ActionObserver::current()) o->stepped(*this, dt, dt);
  // The node and this action stay alive for the call: the work may remove
  // the node from its parent or stop every action on it.
  RefPtr<Node> node(target());
  RefPtr<Action> self(this);
  execute(node.get());
  return dt;
}

}  // namespace trestle
