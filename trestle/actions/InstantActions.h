#pragma once
// One-shot changes to the node: show, hide, remove from the parent. Like
// every action they make their first (and only) step on the frame after
// they were run, or when a sequence reaches them.
#include "trestle/actions/Action.h"

namespace trestle {

class Show : public InstantAction {
 public:
  static Show* create();
  Action* clone() const override { return create(); }
  Action* reverse() const override;

 protected:
  void execute(Node* target) override;
};

class Hide : public InstantAction {
 public:
  static Hide* create();
  Action* clone() const override { return create(); }
  Action* reverse() const override { return Show::create(); }

 protected:
  void execute(Node* target) override;
};

// Removes the node from its parent. With clean-up (the default) the node's
// actions and timers stop too, including the sequence this action is part
// of; the rest of that sequence does not run.
class RemoveSelf : public InstantAction {
 public:
  static RemoveSelf* create(bool cleanup = true);
  Action* clone() const override { return create(cleanup_); }

 protected:
  void execute(Node* target) override;

 private:
  explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
  bool cleanup_;
};

}  // namespace trestle
