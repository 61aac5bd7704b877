#pragma once
// Easing: wraps a timed action and bends its progress curve. Each curve
// maps 0 to 0 and 1 to exactly 1, so the wrapped action still ends on its
// end values.
//   EaseIn(rate)   t^rate                    (slow start)
//   EaseOut(rate)  t^(1/rate)                (fast start for rate > 1)
//   EaseExpoOut    1 - 2^(-10 t), 1 at t = 1
//   EaseBounceOut  falls to the end and bounces three times, smaller each time
#include "trestle/actions/Action.h"
#include "trestle/base/RefPtr.h"

namespace trestle {

class EaseAction : public TimedAction {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  TimedAction* inner() const { return inner_.get(); }
  // The curve: progress of the inner action at progress t of this one.
  virtual float ease(float t) const = 0;

 protected:
  explicit EaseAction(TimedAction* inner);
  // Clone of the inner action as a timed action (null when it has none).
  TimedAction* innerClone() const;

 private:
  RefPtr<TimedAction> inner_;
};

class EaseIn : public EaseAction {
 public:
  static EaseIn* create(TimedAction* inner, float rate);
  float ease(float t) const override;
  Action* clone() const override;

 private:
  EaseIn(TimedAction* inner, float rate) : EaseAction(inner), rate_(rate) {}
  float rate_;
};

class EaseOut : public EaseAction {
 public:
  static EaseOut* create(TimedAction* inner, float rate);
  float ease(float t) const override;
  Action* clone() const override;

 private:
  EaseOut(TimedAction* inner, float rate) : EaseAction(inner), rate_(rate) {}
  float rate_;
};

class EaseExpoOut : public EaseAction {
 public:
  static EaseExpoOut* create(TimedAction* inner);
  float ease(float t) const override;
  Action* clone() const override;

 private:
  explicit EaseExpoOut(TimedAction* inner) : EaseAction(inner) {}
};

class EaseBounceOut : public EaseAction {
 public:
  static EaseBounceOut* create(TimedAction* inner);
  float ease(float t) const override;
  Action* clone() const override;

 private:
  explicit EaseBounceOut(TimedAction* inner) : EaseAction(inner) {}
};

}  // namespace trestle
