#pragma once
// A progress timer of the bar type: shows a rectangle of its sprite that
// grows with the percentage. The midpoint is where the bar grows from and
// the change rate says how much each axis takes part (0 = always whole,
// 1 = follows the percentage); midpoint (0, 0) with rate (1, 0), the
// defaults, fills from the left edge at full height.
//
// Per axis, with p = percentage / 100, the shown share of the side is
// s = (1 - rate) + rate x p and it spans [m x (1 - s), m x (1 - s) + s],
// m being the midpoint. visibleFraction() reports that rectangle in
// fractions of the sprite (what a renderer would draw); the content size
// and anchor are the sprite's.
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Node.h"
#include "trestle/nodes/Sprite.h"

namespace trestle {

enum class ProgressType { Bar };

class ProgressBar : public Node {
 public:
  // Null without a sprite.
  static ProgressBar* create(Sprite* sprite);
  ProgressBar() = default;
  bool initWithSprite(Sprite* sprite);

  Sprite* sprite() const { return sprite_.get(); }
  void setSprite(Sprite* sprite);
  void setType(ProgressType type) { type_ = type; }
  ProgressType type() const { return type_; }

  void setMidpoint(Point m);
  Point midpoint() const { return midpoint_; }
  void setBarChangeRate(Point rate);
  Point barChangeRate() const { return rate_; }

  // Clamped to 0..100.
  void setPercentage(float percent);
  float percentage() const { return percent_; }

  // The shown part of the sprite in fractions of its size (x, y, w, h in 0..1).
  Rect visibleFraction() const;
  // The same in the bar's own points.
  Rect visibleRect() const;

 private:
  RefPtr<Sprite> sprite_;
  ProgressType type_ = ProgressType::Bar;
  Point midpoint_{0, 0};
  Point rate_{1, 0};
  float percent_ = 0;
};

}  // namespace trestle
