#pragma once
// Moving a node: by a distance or to a point, over a duration.
#include "trestle/actions/Action.h"
#include "trestle/base/Geometry.h"

namespace trestle {

// position = start + delta x t, start read when the action starts.
class MoveBy : public TimedAction {
 public:
  static MoveBy* create(float duration, Point delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  // Moves back by the same distance in the same time.
  Action* reverse() const override;

 protected:
  MoveBy(float duration, Point delta) : TimedAction(duration), delta_(delta) {}
  Point delta_;
  Point start_;
};

// Ends exactly at the point, from wherever the node is when it starts.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, Point end);
  void startWithTarget(Node* target) override;
  Action* clone() const override;
  Action* reverse() const override { return nullptr; }

 private:
  MoveTo(float duration, Point end) : MoveBy(duration, Point()), end_(end) {}
  Point end_;
};

}  // namespace trestle
