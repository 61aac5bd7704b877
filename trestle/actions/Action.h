#pragma once
// Base classes of the actions a node runs.
//
// Time model: an action advances by elapsed time. step(dt) returns the part
// of dt it did not use because it finished inside this step (0 while it goes
// on), and composites hand that leftover to their next sub-action, so a
// sequence of 0.3 + 3 + 0.3 s ends on the frame in which 3.6 s have
// accumulated, wherever the frame boundaries fall.
//
// The action manager calls startWithTarget() right before the first step
// (one frame after the action was added), so start values such as the
// position of a move are read then, not when runAction was called.
#include "trestle/base/Ref.h"

namespace trestle {

class Node;

class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // The node being animated; null before the start and after stop().
  Node* target() const { return target_; }
  // The node the action was started on (kept after stop()).
  Node* originalTarget() const { return originalTarget_; }

  virtual void startWithTarget(Node* target);
  // Advances by dt seconds and returns the unused remainder of dt when the
  // action finished within it, else 0.
  virtual float step(float dt) = 0;
  virtual bool isDone() const = 0;
  // Ends the action where it stands (no jump to the end values).
  virtual void stop();
  // Seconds the action takes; kForever for one that never ends.
  virtual float duration() const { return 0; }
  static constexpr float kForever = 1e30f;

  // An autoreleased copy that has not started; null where not supported.
  virtual Action* clone() const { return nullptr; }
  // An autoreleased action that undoes this one; null where not supported.
  virtual Action* reverse() const { return nullptr; }

 protected:
  Action() = default;
  // Factories: hands a new action to the autorelease pool.
  template <class T>
  static T* made(T* action) {
    action->autorelease();
    return action;
  }

 private:
  int tag_ = kNoTag;
  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
};

// An action that spreads its work over a fixed duration and maps elapsed
// time to a progress t in 0..1. Subclasses implement update(t); easing
// wraps a TimedAction and bends t.
class TimedAction : public Action {
 public:
  float duration() const override { return duration_; }
  double elapsed() const { return elapsed_; }

  void startWithTarget(Node* target) override;
  float step(float dt) override;
  bool isDone() const override { return done_; }
  // Applies progress t (0 = start, 1 = end) to the target.
  virtual void update(float t) = 0;

 protected:
  explicit TimedAction(float duration);

 private:
  // Frame sums such as 216 x (1/60) land a hair below the exact total; a
  // duration counts as reached within this margin, as timers do.
  static constexpr double kEpsilon = 1e-6;

  float duration_;
  double elapsed_ = 0;
  bool done_ = false;
};

// An action that does its work once, in its first step, and takes no time:
// the whole dt is left over for whatever follows it.
class InstantAction : public Action {
 public:
  void startWithTarget(Node* target) override;
  float step(float dt) override;
  bool isDone() const override { return done_; }

 protected:
  InstantAction() = default;
  // `target` stays valid for the call even when the work removes the node
  // or stops the action.
  virtual void execute(Node* target) = 0;

 private:
  bool done_ = false;
};

}  // namespace trestle
