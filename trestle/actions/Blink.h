#pragma once
// Blinks a node: `times` blinks spread evenly over the duration, each one
// hidden for the first half of its slice and shown for the second. When the
// action ends or is stopped the node's visibility is what it was at the start.
#include "trestle/actions/Action.h"

namespace trestle {

class Blink : public TimedAction {
 public:
  static Blink* create(float duration, unsigned times);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Action* clone() const override;
  Action* reverse() const override { return clone(); }
  unsigned times() const { return times_; }

 private:
  Blink(float duration, unsigned times) : TimedAction(duration), times_(times) {}
  unsigned times_;
  bool wasVisible_ = true;
};

}  // namespace trestle
