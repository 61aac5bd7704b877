#pragma once
// Moving a progress bar's percentage over a duration, in a straight line:
//   ProgressTo      from the percentage the bar shows when the action starts
//   ProgressFromTo  from a given percentage (set at the first step)
// Values are those of ProgressBar::setPercentage (clamped to 0..100 there);
// the end value is set exactly. Callers that keep a bar off its ends (99 %
// and 1 %, say) pass those numbers themselves: nothing wraps at 100 %. On a
// node that is not a progress bar the action only takes its time.
#include "trestle/actions/Action.h"

namespace trestle {

class ProgressBar;

class ProgressFromTo : public TimedAction {
 public:
  static ProgressFromTo* create(float duration, float fromPercent, float toPercent);

  float from() const { return from_; }
  float to() const { return to_; }

  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Action* clone() const override;
  // The same span the other way.
  Action* reverse() const override;

 protected:
  ProgressFromTo(float duration, float from, float to) : TimedAction(duration), from_(from), to_(to) {}
  float from_;
  float to_;
  ProgressBar* bar_ = nullptr;  // the target, when it is a progress bar
};

class ProgressTo : public ProgressFromTo {
 public:
  static ProgressTo* create(float duration, float toPercent);

  // Reads the starting percentage from the bar.
  void startWithTarget(Node* target) override;
  Action* clone() const override;
  // The start is only known once running; none.
  Action* reverse() const override { return nullptr; }

 private:
  ProgressTo(float duration, float to) : ProgressFromTo(duration, 0, to) {}
};

}  // namespace trestle
