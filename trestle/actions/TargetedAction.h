#pragma once
// Runs an action on a node of its own choosing while it is itself a part of
// a sequence or parallel group running on another node: the steps of one
// long choreography on a layer can move, show and remove the layer's cards,
// labels and sprites in their places in the one sequence.
//
// The forced target is retained from creation until the action is
// released, so a step on a node that has left the tree (a number label
// removed at the end of its float) still finds it alive; the inner action
// only changes the node's state then. Timing, completion and stop are the
// inner action's.
#include "trestle/actions/Action.h"
#include "trestle/base/RefPtr.h"

namespace trestle {

class TargetedAction : public Action {
 public:
  // Null when either is null.
  static TargetedAction* create(Node* target, Action* action);

  Node* forcedTarget() const { return forced_.get(); }
  Action* inner() const { return inner_.get(); }

  void startWithTarget(Node* target) override;
  float step(float dt) override;
  bool isDone() const override { return inner_->isDone(); }
  void stop() override;
  float duration() const override { return inner_->duration(); }
  Action* clone() const override;

 private:
  TargetedAction(Node* target, Action* action) : forced_(target), inner_(action) {}

  RefPtr<Node> forced_;
  RefPtr<Action> inner_;
  bool innerStarted_ = false;
};

}  // namespace trestle
