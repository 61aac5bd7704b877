#pragma once
// Hops a node along a straight line: over the duration it travels `delta`
// while making `jumps` parabolic hops of `height` points each (in y, on top
// of the straight travel). At progress t, with f = frac(t x jumps):
//   position = start + (delta.x x t, delta.y x t + 4 x height x f x (1 - f))
// so each hop peaks at its middle (at t = 0.5 for a single jump the node is
// `height` above the line) and the action ends exactly at start + delta.
// A negative height hops downwards; 0 jumps is a plain move.
#include "trestle/actions/Action.h"
#include "trestle/base/Geometry.h"

namespace trestle {

class JumpBy : public TimedAction {
 public:
  static JumpBy* create(float duration, Point delta, float height, unsigned jumps);

  Point delta() const { return delta_; }
  float height() const { return height_; }
  unsigned jumps() const { return jumps_; }

  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  // Hops back by the opposite distance, same height and count.
  Action* reverse() const override;

 private:
  JumpBy(float duration, Point delta, float height, unsigned jumps)
      : TimedAction(duration), delta_(delta), height_(height), jumps_(jumps) {}

  Point delta_;
  float height_;
  unsigned jumps_;
  Point start_;
};

}  // namespace trestle
