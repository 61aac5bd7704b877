/*
 * Bends the progress of a wrapped timed action. EaseAction takes its duration from the inner
 * action and forwards start, update and stop to it; the inner action is never stepped, so only the
 * outer clock counts. Subclasses supply the curve in ease() and copy themselves around a clone of
 * the inner action.
 */
#include "trestle/actions/Easing.h"

#include <cmath>

#include "trestle/base/Log.h"

namespace trestle {

namespace {
// Has to run before any constructor here, since EaseAction reads the inner action's duration.
bool haveInner(const TimedAction* inner, const char* who) {
  if (!inner) log("%s: no action to ease", who);
  return inner != nullptr;
}
}  // namespace

EaseAction::EaseAction(TimedAction* inner) : TimedAction(inner->duration()), inner_(inner) {}

void EaseAction::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  inner_->startWithTarget(target);
}

// The ends bypass the curve, so the inner action gets exactly 0 and 1 whatever the rate; with rate
// 0, for example, pow(0, 0) would give 1 at the start.
void EaseAction::update(float t) {
  if (t <= 0.0f) {
    inner_->update(0.0f);
  } else if (t >= 1.0f) {
    inner_->update(1.0f);
  } else {
    inner_->update(ease(t));
  }
}

void EaseAction::stop() {
  inner_->stop();
  TimedAction::stop();
}

TimedAction* EaseAction::innerClone() const {
  // Null covers both an inner action without a clone and a clone that is not a timed action.
  return dynamic_cast<TimedAction*>(inner_->clone());
}

EaseIn* EaseIn::create(TimedAction* inner, float rate) {
  return haveInner(inner, "EaseIn") ? made(new EaseIn(inner, rate)) : nullptr;
}

float EaseIn::ease(float t) const {
  // Rate 2 turns progress 0.5 into 0.25.
  return std::pow(t, rate_);
}

Action* EaseIn::clone() const {
  TimedAction* inner = innerClone();
  return inner ? create(inner, rate_) : nullptr;
}

EaseOut* EaseOut::create(TimedAction* inner, float rate) {
  return haveInner(inner, "EaseOut") ? made(new EaseOut(inner, rate)) : nullptr;
}

float EaseOut::ease(float t) const {
  // Rate 2 turns 0.25 into 0.5. Rate 0 has no reciprocal and goes straight to the end value.
  return rate_ != 0 ? std::pow(t, 1.0f / rate_) : 1.0f;
}

Action* EaseOut::clone() const {
  TimedAction* inner = innerClone();
  return inner ? create(inner, rate_) : nullptr;
}

EaseExpoOut* EaseExpoOut::create(TimedAction* inner) {
  return haveInner(inner, "EaseExpoOut") ? made(new EaseExpoOut(inner)) : nullptr;
}

// 1 - 2^-10 is only 0.999, so the end is pinned to 1.
float EaseExpoOut::ease(float t) const {
  return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

Action* EaseExpoOut::clone() const {
  TimedAction* inner = innerClone();
  return inner ? create(inner) : nullptr;
}

EaseBounceOut* EaseBounceOut::create(TimedAction* inner) {
  return haveInner(inner, "EaseBounceOut") ? made(new EaseBounceOut(inner)) : nullptr;
}

// Four parabolic arcs of 7.5625 t^2: the first reaches 1 at t = 1 / 2.75,
// then each bounce falls back only to 0.75, 0.9375 and 0.984375.
float EaseBounceOut::ease(float t) const {
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    // Centres the arc on its lowest point. Both edges then lie 0.5 / 2.75 away, where k t^2 is
    // 0.25, so the arc starts and ends at 1 and joins its neighbours; the later arcs work alike.
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

Action* EaseBounceOut::clone() const {
  TimedAction* inner = innerClone();
  return inner ? create(inner) : nullptr;
}

}  // namespace trestle
