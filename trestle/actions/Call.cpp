/*
 * Runs a callback as an instant action, either a closure or a member function on a retained
 * receiver. Each factory fills one callback form, and execute() picks the one that is set.
 */
#include "trestle/actions/Call.h"

#include <utility>

#include "trestle/base/RefPtr.h"

namespace trestle {

namespace {
// Stores the receiver and takes the reference that the destructor gives back; null is allowed.
Call* bindReceiver(Call* call, Ref* receiver, Ref*& slot) {
  slot = receiver;
  if (receiver) receiver->retain();
  return call;
}
}  // namespace

Call* Call::create(Ref* target, PlainFn fn) {
  Call* c = made(new Call);
  c->plain_ = fn;
  return bindReceiver(c, target, c->receiver_);
}

Call* Call::create(Ref* target, NodeFn fn) {
  Call* c = made(new Call);
  c->withNode_ = fn;
  return bindReceiver(c, target, c->receiver_);
}

Call* Call::create(Ref* target, NodeDataFn fn, void* data) {
  Call* c = made(new Call);
  c->withData_ = fn;
  c->data_ = data;
  return bindReceiver(c, target, c->receiver_);
}

Call* Call::create(Closure fn) {
  Call* c = made(new Call);
  c->closure_ = std::move(fn);
  return c;
}

Call::~Call() {
  if (receiver_) receiver_->release();
}

Action* Call::clone() const {
  // Copies all the forms, since just one is set, and takes a reference of its own so both calls
  // can be destroyed independently.
  Call* c = made(new Call);
  c->plain_ = plain_;
  c->withNode_ = withNode_;
  c->withData_ = withData_;
  c->data_ = data_;
  c->closure_ = closure_;
  return bindReceiver(c, receiver_, c->receiver_);
}

void Call::execute(Node* node) {
  if (closure_) {
    // A copy: the closure may destroy this action (by stopping it) while
    // it runs; the base keeps the action alive, the copy keeps the captures.
    Closure fn = closure_;
    fn(node);
    return;
  }
  // A member call without a receiver does nothing, but still counts as done.
  if (!receiver_) return;
  RefPtr<Ref> receiver(receiver_);
  if (plain_) {
    (receiver.get()->*plain_)();
  } else if (withNode_) {
    (receiver.get()->*withNode_)(node);
  } else if (withData_) {
    (receiver.get()->*withData_)(node, data_);
  }
}

}  // namespace trestle
