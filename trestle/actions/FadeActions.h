#pragma once
// Opacity changes of one node (opacity never cascades to children).
//
// FadeIn and FadeOut have fixed end points: FadeIn goes 0 -> 255 and FadeOut
// 255 -> 0 whatever the opacity is when they start, so "fade out, fade in"
// blinks and a fade-in after a delay starts from transparent. FadeTo goes
// from the current opacity to the given one. Values are rounded to the
// nearest step.
#include <cstdint>

#include "trestle/actions/Action.h"

namespace trestle {

class FadeTo : public TimedAction {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;

 protected:
  FadeTo(float duration, uint8_t to) : TimedAction(duration), to_(to) {}
  uint8_t from_ = 255;
  uint8_t to_;
};

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  void startWithTarget(Node* target) override;
  Action* clone() const override;
  Action* reverse() const override;

 private:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  void startWithTarget(Node* target) override;
  Action* clone() const override;
  Action* reverse() const override;

 private:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace trestle
