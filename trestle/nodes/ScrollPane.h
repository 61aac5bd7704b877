#pragma once
// A layer that shows a window (the view) onto a larger container node and
// moves the container under the finger.
//
// Geometry: the pane's content size is the view size; the container sits
// inside the pane with anchor (0, 0), and the content offset is simply the
// container's position (so an offset of (0, 0) shows the container's
// lower-left corner in the view's lower-left corner; scrolling down a tall
// container means a negative y offset). The allowed offsets run from
// minContainerOffset() (view - container size, per axis) to
// maxContainerOffset() (0, 0); on an axis where the container is smaller
// than the view both are 0.
//
// Touches: targeted, priority 0, not swallowing by default; a touch is
// claimed only when it begins inside the visible view (the pane and all its
// ancestors visible) while no other touch is being tracked. Moves shift the
// container along the pane's direction; in the two-axis direction each drag
// is locked to the axis of its first move that is not diagonal (|dx| > |dy|
// horizontal, |dx| < |dy| vertical, a move with |dx| = |dy| before the lock
// moves nothing), and only the locked axis's part of later moves applies.
// The lock stays readable after the drag and is cleared when the next touch
// on the pane begins. No inertia and no bounce animation: while dragging
// the offset may leave the allowed range, and on release it snaps back into
// it at once.
//
// Drawing clips the pane's children to the view rectangle on the screen,
// inside any clip already in force.
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/TablePaneDelegates.h"

namespace trestle {

// The integer values are the ones callers pass (0, 1, 2).
enum class ScrollDirection { Horizontal = 0, Vertical = 1, Both = 2 };
enum class DragAxis { None, Horizontal, Vertical };

class ScrollPane : public Layer {
 public:
  // With a null container an empty node of the view's size is made.
  static ScrollPane* create(Size viewSize, Node* container = nullptr);
  ScrollPane();
  ~ScrollPane() override;
  bool initWithViewSize(Size viewSize, Node* container);

  void setViewSize(Size size);
  Size viewSize() const { return viewSize_; }
  // The previous container is removed (with clean-up); the new one gets
  // anchor (0, 0) at offset (0, 0).
  void setContainer(Node* container);
  Node* container() const { return container_; }

  void setDirection(ScrollDirection d) { direction_ = d; }
  ScrollDirection direction() const { return direction_; }

  // Not owned. Told after every change of the content offset.
  void setDelegate(ScrollPaneDelegate* delegate) { delegate_ = delegate; }
  ScrollPaneDelegate* delegate() const { return delegate_; }

  Point contentOffset() const;
  // Not clamped. Animated: a linear glide of kAnimatedScrollSeconds (at
  // once when the pane is not running).
  void setContentOffset(Point offset, bool animated = false);
  static constexpr float kAnimatedScrollSeconds = 0.15f;
  virtual Point minContainerOffset() const;
  virtual Point maxContainerOffset() const;
  // The offset clamped into the allowed range.
  Point clampedOffset(Point offset) const;

  DragAxis lockedAxis() const { return lock_; }
  bool isDragging() const { return tracking_; }
  // The finger moved the container during the current (or last) touch.
  bool isTouchMoved() const { return moved_; }

  // The view rectangle on the screen (world points).
  Rect viewRectInWorld() const;
  // The pane and all its ancestors are visible.
  bool isVisibleOnScreen() const;

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

  void visit() override;
  void update(float dt) override;
  void onExit() override;

 protected:
  // After every change of the content offset, before the delegate hears of
  // it (the table pane lays out its cells here).
  virtual void offsetChanged() {}
  // The drag's move in the pane's own space, after direction and lock.
  Point dragStep(Touch* touch);
  bool isTracking(const Touch* touch) const;

 private:
  void applyOffset(Point offset);
  void stopGlide();
  void releaseTouch();

  Size viewSize_;
  Node* container_ = nullptr;  // a child
  ScrollDirection direction_ = ScrollDirection::Both;
  ScrollPaneDelegate* delegate_ = nullptr;
  DragAxis lock_ = DragAxis::None;
  bool tracking_ = false;
  int trackedId_ = 0;
  bool moved_ = false;

  bool gliding_ = false;
  Point glideFrom_, glideTo_;
  float glideElapsed_ = 0;
};

}  // namespace trestle
