#pragma once
// Waiting: takes its time and changes nothing (the gaps of sequences).
#include "trestle/actions/Action.h"

namespace trestle {

class Delay : public TimedAction {
 public:
  static Delay* create(float duration);
  void update(float) override {}
  Action* clone() const override { return create(duration()); }
  Action* reverse() const override { return create(duration()); }

 private:
  explicit Delay(float duration) : TimedAction(duration) {}
};

}  // namespace trestle
