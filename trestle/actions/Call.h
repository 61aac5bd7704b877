#pragma once
// Calls back into game code as an instant action. Three member-function
// forms bound to a Ref target (the target is retained until the action is
// destroyed, so a screen cannot vanish under its own pending callback):
//   Call::create(target, plain(&T::f))                  void T::f()
//   Call::create(target, nodeCall(&T::f))               void T::f(Node* node)
//   Call::create(target, nodeDataCall(&T::f), data)     void T::f(Node* node, void* data)
// where node is the node running the action; data is passed through as
// given (never owned). A closure form serves tests and trestle helpers.
#include <functional>

#include "trestle/actions/Action.h"
#include "trestle/nodes/Node.h"

namespace trestle {

class Call : public InstantAction {
 public:
  using Closure = std::function<void(Node* node)>;

  static Call* create(Ref* target, PlainFn fn);
  static Call* create(Ref* target, NodeFn fn);
  static Call* create(Ref* target, NodeDataFn fn, void* data);
  static Call* create(Closure fn);
  ~Call() override;

  Action* clone() const override;

 protected:
  void execute(Node* node) override;

 private:
  Call() = default;

  Ref* receiver_ = nullptr;  // retained
  PlainFn plain_ = nullptr;
  NodeFn withNode_ = nullptr;
  NodeDataFn withData_ = nullptr;
  void* data_ = nullptr;
  Closure closure_;
};

}  // namespace trestle
