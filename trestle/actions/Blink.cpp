/*
 * Toggles visibility from progress and restores it on stop.
 */
#include "trestle/actions/Blink.h"

#include <cmath>

#include "trestle/nodes/Node.h"

namespace trestle {

Blink* Blink::create(float duration, unsigned times) {
  return made(new Blink(duration, times));
}

void Blink::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  wasVisible_ = target->isVisible();
}

void Blink::update(float t) {
  if (!target() || times_ == 0) return;
  float slice = 1.0f / static_cast<float>(times_);
  // With 2 blinks, 0.3 exceeds 0.25 and shows; 1.0 wraps to 0 and hides, until stop() restores.
  float into = std::fmod(t, slice);
  target()->setVisible(into > slice / 2);
}

void Blink::stop() {
  // Must precede the base stop, which clears the target.
  if (Node* t = target()) t->setVisible(wasVisible_);
  TimedAction::stop();
}

Action* Blink::clone() const {
  return create(duration(), times_);
}

}  // namespace trestle
