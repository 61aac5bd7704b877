#pragma once
// Scaling a node to a scale or by a factor, uniformly or per axis.
#include "trestle/actions/Action.h"

namespace trestle {

// scale = start + (end - start) x t on each axis.
class ScaleTo : public TimedAction {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;

 protected:
  ScaleTo(float duration, float sx, float sy) : TimedAction(duration), endX_(sx), endY_(sy) {}
  float startX_ = 1, startY_ = 1;
  float endX_, endY_;
};

// Multiplies the scale the node has when it starts by the factor.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor);
  static ScaleBy* create(float duration, float factorX, float factorY);
  void startWithTarget(Node* target) override;
  Action* clone() const override;
  // Divides by the same factor in the same time (the "press and back"
  // pulse of buttons and rows).
  Action* reverse() const override;

 private:
  ScaleBy(float duration, float fx, float fy) : ScaleTo(duration, fx, fy), factorX_(fx), factorY_(fy) {}
  float factorX_, factorY_;
};

}  // namespace trestle
