#pragma once
// The scene-graph node: children ordered by z then arrival, geometry,
// enter/exit life cycle, timers and actions bound to the node, and the
// transition-record pointer that screens hand to each other on entry.
//
// Life cycle of a node entering the screen (a scene run by the director, or
// a child added to a parent that is already running):
//   onEnter:  1. the stored transition record is taken (the pointer becomes
//                null) and passed to onEnterTransitionStart, whose base
//                version frees it;
//             2. subclasses' before-children work (a layer registers for
//                touches here, so it is asked after its own children's menus);
//             3. the children enter (over a retained snapshot);
//             4. the node's timers and actions resume;
//             5. the node is "running".
//   onEnterTransitionDidFinish follows at once, except for the incoming
//   scene of a fade, which gets it when the fade ends.
// onExit pauses timers and actions, clears "running" and makes the children
// exit. cleanup() stops the actions and timers of the whole subtree.
#include <cstdint>

#include "trestle/base/Geometry.h"
#include "trestle/base/Ref.h"
#include "trestle/base/RefArray.h"

namespace trestle {

class Action;
class Node;
class Touch;

// Callbacks that receive a node (the call actions use these).
using NodeFn = void (Ref::*)(Node* node);
using NodeDataFn = void (Ref::*)(Node* node, void* data);
template <class T>
NodeFn nodeCall(void (T::*f)(Node*)) {
  return static_cast<NodeFn>(f);
}
template <class T>
NodeDataFn nodeDataCall(void (T::*f)(Node*, void*)) {
  return static_cast<NodeDataFn>(f);
}

// What screens hand to the next screen on entry. The payload is an integer
// or a pointer, so it is pointer-sized (a 32-bit field cannot carry a
// pointer on 64-bit systems).
struct TransitionRecord {
  int32_t id;
  intptr_t payload;
};

constexpr int kNoTag = -1;

class Node : public Ref {
 public:
  static Node* create();
  Node();
  ~Node() override;
  virtual bool init();

  // --- children ---------------------------------------------------------
  // The child keeps its own tag unless one is given. A child that already
  // has a parent is refused (logged).
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int z);
  virtual void addChild(Node* child, int z, int tag);
  // First child (in draw order) with that tag; null when none.
  Node* getChildByTag(int tag) const;
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  // New z; the child then counts as the latest arrival among equal z.
  void reorderChild(Node* child, int z);
  const RefArray& children() const { return children_; }
  unsigned childCount() const { return static_cast<unsigned>(children_.count()); }
  Node* parent() const { return parent_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int zOrder() const { return z_; }

  // --- geometry ---------------------------------------------------------
  void setPosition(Point p) { position_ = p; }
  void setPosition(float x, float y) { position_ = Point(x, y); }
  Point position() const { return position_; }
  void setAnchorPoint(Point p) { anchor_ = p; }
  Point anchorPoint() const { return anchor_; }
  Point anchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  virtual void setContentSize(Size s) { size_ = s; }
  Size contentSize() const { return size_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  // scaleX when the two differ.
  float scale() const { return scaleX_; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Degrees, clockwise positive.
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }
  // When set, the position is the lower-left corner of the content
  // (layers, scenes, menus, panes); rotation and scale still turn about
  // the anchor.
  void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchor_ = ignore; }
  bool ignoresAnchorForPosition() const { return ignoreAnchor_; }

  // Per node, never inherited by children.
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t opacity() const { return opacity_; }
  virtual void setColor(Color3 c) { color_ = c; }
  Color3 color() const { return color_; }

  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const;
  // Axis-aligned box of the transformed content rectangle, in the parent's space.
  Rect boundingBox() const;
  Point convertToNodeSpace(Point world) const;
  Point convertToWorldSpace(Point local) const;
  Point convertTouchToNodeSpace(const Touch* touch) const;

  // The text a node shows (labels, text fields override it); null for a
  // node without text. Test queries find labels through it.
  virtual const char* displayedText() const { return nullptr; }

  void setUserData(void* data) { userData_ = data; }
  void* userData() const { return userData_; }

  // --- life cycle -------------------------------------------------------
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // The record is owned by whoever holds the pointer; destroying the node
  // leaves it alone.
  void setOnEnterTransitionData(void* record) { record_ = record; }
  void* getOnEnterTransitionData() const { return record_; }
  // Called first on every entry with the taken record (possibly null).
  // The base frees it as a TransitionRecord.
  virtual void onEnterTransitionStart(void* record);

  // --- actions and timers ----------------------------------------------
  // Actions of a node that is not running start paused.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  unsigned runningActionCount() const;

  // Interval 0 = every frame. Scheduling a callback that is already
  // scheduled only changes its interval.
  void schedule(TimerFn fn, float interval = 0);
  void scheduleOnce(TimerFn fn, float delay);
  void unschedule(TimerFn fn);
  void unscheduleAll();
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt);

  // --- drawing ----------------------------------------------------------
  // Children with z < 0, then draw(), then the rest; nothing when hidden.
  virtual void visit();
  virtual void draw();

 protected:
  // Runs inside onEnter after the record hook and before the children
  // enter (layers register for touches here).
  virtual void onEnterBeforeChildren() {}

 private:
  void insertChild(Node* child, int z);
  void detachChild(Node* child, bool doCleanup);

  RefArray children_;
  Node* parent_ = nullptr;
  int tag_ = kNoTag;
  int z_ = 0;
  uint64_t arrival_ = 0;

  Point position_;
  Point anchor_;
  Size size_;
  bool visible_ = true;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool ignoreAnchor_ = false;
  uint8_t opacity_ = 255;
  Color3 color_;
  void* userData_ = nullptr;

  bool running_ = false;
  bool entered_ = false;  // between the start of onEnter and onExit
  void* record_ = nullptr;
};

}  // namespace trestle
