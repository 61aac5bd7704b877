#pragma once
// Turning a node (degrees, clockwise positive) by an angle or to an angle.
#include "trestle/actions/Action.h"

namespace trestle {

// rotation = start + angle x t (a full turn stays a full turn: 360 per
// cycle keeps adding up under Forever).
class RotateBy : public TimedAction {
 public:
  static RotateBy* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  Action* reverse() const override;

 private:
  RotateBy(float duration, float degrees) : TimedAction(duration), angle_(degrees) {}
  float angle_;
  float start_ = 0;
};

// Turns the short way round to the angle: the start is taken modulo 360 and
// the difference folded into -180..180, so "to 5, to -5, to 0" shakes by
// 10 degrees rather than spinning.
class RotateTo : public TimedAction {
 public:
  static RotateTo* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;

 private:
  RotateTo(float duration, float degrees) : TimedAction(duration), end_(degrees) {}
  float end_;
  float start_ = 0;
  float diff_ = 0;
};

}  // namespace trestle
