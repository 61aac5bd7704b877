#pragma once
// Actions made of actions: one after another (Sequence), side by side
// (Parallel, the "spawn"), n times (Repeat) and for ever (Forever).
//
// Time is handed on, not split: when a sub-action finishes inside a step,
// the remainder of that step goes to the next sub-action (or the next
// cycle), so instant actions at a boundary run in the same frame as the end
// of the action before them, and long timelines do not drift.
//
// If a sub-action stops the composite (a call that stops the node's actions
// or removes the node with clean-up), the composite returns at once and
// nothing after that sub-action runs.
//
// A cycle of Repeat or Forever that takes no time at all (only instant
// actions) runs once per frame rather than in a busy loop.
#include <initializer_list>
#include <vector>

#include "trestle/actions/Action.h"
#include "trestle/base/RefArray.h"
#include "trestle/base/RefPtr.h"

namespace trestle {

class Sequence : public Action {
 public:
  // Null entries are skipped.
  template <class... More>
  static Sequence* create(Action* first, More*... more) {
    return createFromList({first, static_cast<Action*>(more)...});
  }
  // Elements that are not actions are skipped (logged).
  static Sequence* create(const RefArray* actions);
  static Sequence* createFromList(std::initializer_list<Action*> actions);
  static Sequence* createFromVector(const std::vector<Action*>& actions);

  void startWithTarget(Node* target) override;
  float step(float dt) override;
  bool isDone() const override { return done_; }
  void stop() override;
  float duration() const override;
  Action* clone() const override;
  // The reverses of the parts in the opposite order; null when a part has no
  // reverse.
  Action* reverse() const override;

  size_t size() const { return actions_.size(); }
  // Index of the part now running (size() when done).
  size_t currentIndex() const { return index_; }

 private:
  Sequence() = default;
  std::vector<RefPtr<Action>> actions_;
  size_t index_ = 0;
  bool currentStarted_ = false;
  bool done_ = false;
};

class Parallel : public Action {
 public:
  template <class... More>
  static Parallel* create(Action* first, More*... more) {
    return createFromList({first, static_cast<Action*>(more)...});
  }
  static Parallel* create(const RefArray* actions);
  static Parallel* createFromList(std::initializer_list<Action*> actions);
  static Parallel* createFromVector(const std::vector<Action*>& actions);

  void startWithTarget(Node* target) override;
  // Every part gets the whole dt; done when the longest is done.
  float step(float dt) override;
  bool isDone() const override { return done_; }
  void stop() override;
  float duration() const override;
  Action* clone() const override;
  Action* reverse() const override;

 private:
  Parallel() = default;
  std::vector<RefPtr<Action>> actions_;
  bool done_ = false;
};

// Runs the inner action `times` times, restarting it (start values read
// anew, so a MoveBy repeated twice moves twice as far).
class Repeat : public Action {
 public:
  static Repeat* create(Action* inner, unsigned times);

  void startWithTarget(Node* target) override;
  float step(float dt) override;
  bool isDone() const override { return done_; }
  void stop() override;
  float duration() const override;
  Action* clone() const override;
  Action* reverse() const override;

  Action* inner() const { return inner_.get(); }
  unsigned times() const { return times_; }
  // Cycles completed so far.
  unsigned completed() const { return completed_; }

 protected:
  Repeat(Action* inner, unsigned times, bool forever) : inner_(inner), times_(times), forever_(forever) {}

 private:
  RefPtr<Action> inner_;
  unsigned times_;
  bool forever_;
  unsigned completed_ = 0;
  bool innerStarted_ = false;
  bool done_ = false;
};

// Repeats until stopped; never done.
class Forever : public Repeat {
 public:
  static Forever* create(Action* inner);
  Action* clone() const override;
  Action* reverse() const override;

 private:
  explicit Forever(Action* inner) : Repeat(inner, 0, true) {}
};

}  // namespace trestle
