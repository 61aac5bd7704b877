/*
 * Moves a node's opacity in a straight line from from_ to to_. FadeTo reads the starting value
 * from the node when it starts, while FadeIn and FadeOut replace it with a fixed one and are each
 * other's reverse.
 */
#include "trestle/actions/FadeActions.h"

#include <cmath>

#include "trestle/nodes/Node.h"

namespace trestle {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  return made(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  from_ = target->opacity();
}

void FadeTo::update(float t) {
  float value = from_ + (static_cast<float>(to_) - from_) * t;
  long rounded = std::lround(value);
  // Clamped before the narrowing cast: at progress 1.2 a fade from 0 to 255 reaches 306, which
  // would wrap to 50.
  if (rounded < 0) rounded = 0;
  if (rounded > 255) rounded = 255;
  target()->setOpacity(static_cast<uint8_t>(rounded));
}

Action* FadeTo::clone() const {
  return create(duration(), to_);
}

FadeIn* FadeIn::create(float duration) {
  return made(new FadeIn(duration));
}

void FadeIn::startWithTarget(Node* target) {
  FadeTo::startWithTarget(target);
  // Must follow the base call, which stores the node's current opacity in from_.
  from_ = 0;
}

Action* FadeIn::clone() const {
  return create(duration());
}

Action* FadeIn::reverse() const {
  return FadeOut::create(duration());
}

FadeOut* FadeOut::create(float duration) {
  return made(new FadeOut(duration));
}

void FadeOut::startWithTarget(Node* target) {
  FadeTo::startWithTarget(target);
  from_ = 255;
}

Action* FadeOut::clone() const {
  return create(duration());
}

Action* FadeOut::reverse() const {
  return FadeIn::create(duration());
}

}  // namespace trestle
