#include "trestle/nodes/Node.h"

#include <cmath>
#include <vector>

#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/runtime/ActionManager.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DrawRecorder.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/runtime/Touch.h"

namespace trestle {
namespace {

uint64_t gArrival = 0;

// Children are walked over a retained copy, so a callback that removes or
// adds children (or the node itself) cannot invalidate the walk.
std::vector<RefPtr<Node>> snapshot(const RefArray& children) {
  std::vector<RefPtr<Node>> out;
  out.reserve(children.count());
  for (Ref* r : children) out.emplace_back(static_cast<Node*>(r));
  return out;
}

// The children of every visit in progress, one run per visit, each retained
// until its visit ends: the same guarantee as a snapshot (a draw that
// removes a child still sees it visited and alive this frame; one that adds
// a child sees it visited from the next frame on), but kept from frame to
// frame, so that a visit allocates nothing once the stack has grown to the
// tree. Main thread only, like the visit.
std::vector<Node*>& visitStack() {
  static std::vector<Node*> stack;
  return stack;
}

// Pushes and retains the children on construction; releases them (first to
// last) and pops them on destruction.
class VisitRun {
 public:
  explicit VisitRun(const RefArray& children) : stack_(visitStack()), begin_(stack_.size()) {
    for (Ref* r : children) {
      r->retain();
      stack_.push_back(static_cast<Node*>(r));
    }
    end_ = stack_.size();
  }
  ~VisitRun() {
    for (size_t i = begin_; i < end_; ++i) stack_[i]->release();
    stack_.resize(begin_);
  }
  VisitRun(const VisitRun&) = delete;
  VisitRun& operator=(const VisitRun&) = delete;

  size_t size() const { return end_ - begin_; }
  // Read afresh each time: a nested visit may move the stack's storage.
  Node* operator[](size_t i) const { return stack_[begin_ + i]; }

 private:
  std::vector<Node*>& stack_;
  size_t begin_;
  size_t end_;
};

constexpr float kPi = 3.14159265358979323846f;

}  // namespace

Node* Node::create() {
  auto* n = new Node;
  return autoreleasedIf(n, n->init());
}

Node::Node() = default;

Node::~Node() {
  // The children outlive us only if someone else holds them.
  for (Ref* r : children_) static_cast<Node*>(r)->parent_ = nullptr;
}

bool Node::init() {
  return true;
}

// --- children --------------------------------------------------------------

void Node::addChild(Node* child) {
  if (child) addChild(child, child->z_, child->tag_);
}

void Node::addChild(Node* child, int z) {
  if (child) addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
  if (!child) {
    log("Node::addChild: null child");
    return;
  }
  if (child->parent_ || child == this) {
    log("Node::addChild: child already has a parent");
    return;
  }
  child->tag_ = tag;
  insertChild(child, z);
  child->parent_ = this;
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::insertChild(Node* child, int z) {
  child->z_ = z;
  child->arrival_ = ++gArrival;
  // Sorted by z, then arrival: the newcomer goes after every child whose z
  // is not greater. Searched from the back, where a newcomer nearly always
  // goes, so a node given thousands of children (a fight's number labels)
  // takes each in constant time.
  size_t at = children_.count();
  while (at > 0 && static_cast<Node*>(children_.at(at - 1))->z_ > z) --at;
  children_.insert(at, child);
}

Node* Node::getChildByTag(int tag) const {
  for (Ref* r : children_) {
    auto* n = static_cast<Node*>(r);
    if (n->tag_ == tag) return n;
  }
  return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool doCleanup) {
  RefPtr<Node> keep(child);
  if (child->entered_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (doCleanup) child->cleanup();
  // A callback above may already have taken it out.
  if (child->parent_ != this) return;
  child->parent_ = nullptr;
  children_.remove(child);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  Node* child = getChildByTag(tag);
  if (!child) {
    log("Node::removeChildByTag: no child with tag %d", tag);
    return;
  }
  removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  for (auto& child : snapshot(children_)) removeChild(child.get(), cleanup);
}

void Node::reorderChild(Node* child, int z) {
  if (!child || child->parent_ != this) return;
  RefPtr<Node> keep(child);
  children_.remove(child);
  insertChild(child, z);
}

// --- geometry --------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
  Point ap = anchorPointInPoints();
  Point p = position_;
  if (ignoreAnchor_) p = p + ap;
  // Clockwise positive in a y-up space.
  float rad = -rotation_ * kPi / 180.0f;
  float c = std::cos(rad), s = std::sin(rad);
  AffineTransform t;
  t.a = c * scaleX_;
  t.b = s * scaleX_;
  t.c = -s * scaleY_;
  t.d = c * scaleY_;
  // Turn and scale about the anchor, then move the anchor to the position.
  t.tx = p.x - (t.a * ap.x + t.c * ap.y);
  t.ty = p.y - (t.b * ap.x + t.d * ap.y);
  return t;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
  return t;
}

AffineTransform Node::worldToNodeTransform() const {
  return nodeToWorldTransform().inverse();
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().apply(Rect(Point(0, 0), size_));
}

Point Node::convertToNodeSpace(Point world) const {
  return worldToNodeTransform().apply(world);
}

Point Node::convertToWorldSpace(Point local) const {
  return nodeToWorldTransform().apply(local);
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
  return touch ? convertToNodeSpace(touch->location()) : Point();
}

// --- life cycle ------------------------------------------------------------

void Node::onEnterTransitionStart(void* record) {
  delete static_cast<TransitionRecord*>(record);
}

void Node::onEnter() {
  // Entered from here on: a node taken out of the tree during its own entry
  // (it ends itself in a hook, or a child removes it) must still exit, or a
  // layer stays registered for touches after it is gone.
  entered_ = true;
  void* record = record_;
  record_ = nullptr;
  onEnterTransitionStart(record);
  onEnterBeforeChildren();
  for (auto& child : snapshot(children_)) {
    if (!entered_) break;
    if (child->parent_ == this) child->onEnter();
  }
  if (!entered_) return;  // exited while entering: stays paused
  Director& d = Director::instance();
  d.scheduler().resumeTarget(this);
  d.actions().resumeTarget(this);
  running_ = true;
}

void Node::onEnterTransitionDidFinish() {
  for (auto& child : snapshot(children_)) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  for (auto& child : snapshot(children_)) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  Director& d = Director::instance();
  d.scheduler().pauseTarget(this);
  d.actions().pauseTarget(this);
  running_ = false;
  entered_ = false;
  for (auto& child : snapshot(children_)) {
    if (child->parent_ == this && child->entered_) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  for (auto& child : snapshot(children_)) {
    if (child->parent_ == this) child->cleanup();
  }
}

// --- actions and timers ----------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  Director::instance().actions().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  Director::instance().actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  if (action) Director::instance().actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  Director::instance().actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return Director::instance().actions().getActionByTag(tag, this);
}

unsigned Node::runningActionCount() const {
  return Director::instance().actions().numberOfRunningActionsInTarget(this);
}

void Node::schedule(TimerFn fn, float interval) {
  Director::instance().scheduler().schedule(this, fn, interval, !running_);
}

void Node::scheduleOnce(TimerFn fn, float delay) {
  Director::instance().scheduler().scheduleOnce(this, fn, delay, !running_);
}

void Node::unschedule(TimerFn fn) {
  Director::instance().scheduler().unschedule(this, fn);
}

void Node::unscheduleAll() {
  Director::instance().scheduler().unscheduleAll(this);
}

void Node::scheduleUpdate() {
  scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
  Director::instance().scheduler().scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() {
  Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

// --- drawing ---------------------------------------------------------------

void Node::visit() {
  if (!visible_) return;
  const VisitRun kids(children_);
  size_t i = 0;
  for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit();
  draw();
  if (DrawRecorder::isEnabled()) DrawRecorder::record(this);
  for (; i < kids.size(); ++i) kids[i]->visit();
}

void Node::draw() {}

}  // namespace trestle
