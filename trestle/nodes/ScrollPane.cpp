/*
 * Moves a container node by finger drag, by timed glide or at once. All three go through
 * applyOffset, which sets the position, runs the subclass hook and then tells the delegate. A new
 * touch stops a running glide, and so does leaving the screen. Only the release of a touch clamps
 * the offset; setContentOffset takes what it is given.
 */
#include "trestle/nodes/ScrollPane.h"

#include <algorithm>
#include <cmath>

#include "trestle/base/RefPtr.h"
#include "trestle/runtime/ScissorScope.h"
#include "trestle/runtime/Touch.h"

namespace trestle {

ScrollPane* ScrollPane::create(Size viewSize, Node* container) {
  auto* p = new ScrollPane;
  return autoreleasedIf(p, p->initWithViewSize(viewSize, container));
}

ScrollPane::ScrollPane() = default;
ScrollPane::~ScrollPane() = default;

bool ScrollPane::initWithViewSize(Size viewSize, Node* container) {
  if (!Layer::init()) return false;
  setViewSize(viewSize);
  if (!container) {
    container = Node::create();
    container->setContentSize(viewSize);
  }
  setContainer(container);
  setTouchEnabled(true);
  return true;
}

void ScrollPane::setViewSize(Size size) {
  viewSize_ = size;
  setContentSize(size);
}

void ScrollPane::setContainer(Node* container) {
  // Setting the same container again keeps its offset. A new one is placed at (0, 0) directly,
  // without offsetChanged() or the delegate being called.
  if (!container || container == container_) return;
  stopGlide();
  if (container_) removeChild(container_, true);
  container_ = container;
  container->setIgnoreAnchorForPosition(false);
  container->setAnchorPoint(Point(0, 0));
  container->setPosition(Point(0, 0));
  addChild(container);
}

// --- offsets ----------------------------------------------------------------

Point ScrollPane::contentOffset() const {
  return container_ ? container_->position() : Point();
}

// A container 300 wide at scaleX 2 in a view 200 wide gives min(0, 200 - 600) = -400. One 150 wide
// at scale 1 gives min(0, 50) = 0, which leaves that axis no room to scroll.
Point ScrollPane::minContainerOffset() const {
  if (!container_) return Point();
  Size c = container_->contentSize();
  return Point(std::min(0.0f, viewSize_.width - c.width * container_->scaleX()),
               std::min(0.0f, viewSize_.height - c.height * container_->scaleY()));
}

Point ScrollPane::maxContainerOffset() const {
  return Point(0, 0);
}

Point ScrollPane::clampedOffset(Point offset) const {
  Point lo = minContainerOffset(), hi = maxContainerOffset();
  return Point(std::max(lo.x, std::min(hi.x, offset.x)), std::max(lo.y, std::min(hi.y, offset.y)));
}

void ScrollPane::setContentOffset(Point offset, bool animated) {
  if (!container_) return;
  // Needed for an immediate move too: a glide left running would pull the container back onto its
  // old line at the next update.
  stopGlide();
  if (!animated || !isRunning()) {
    applyOffset(offset);
    return;
  }
  gliding_ = true;
  glideFrom_ = contentOffset();
  glideTo_ = offset;
  glideElapsed_ = 0;
  scheduleUpdate();
}

void ScrollPane::applyOffset(Point offset) {
  RefPtr<ScrollPane> keep(this);  // the delegate may remove the pane
  container_->setPosition(offset);
  offsetChanged();
  if (delegate_) delegate_->scrolled(this);
}

void ScrollPane::update(float dt) {
  if (!gliding_) return;
  glideElapsed_ += dt;
  // The cap at 1 makes a long frame end on the target instead of running past it.
  float t = std::min(1.0f, glideElapsed_ / kAnimatedScrollSeconds);
  Point at = glideFrom_ + (glideTo_ - glideFrom_) * t;
  // Stopping comes before applyOffset, so a new glide that the delegate starts from its callback
  // is not cancelled here.
  if (t >= 1.0f) stopGlide();
  applyOffset(at);
}

void ScrollPane::stopGlide() {
  if (!gliding_) return;
  gliding_ = false;
  unscheduleUpdate();
}

// --- touches ----------------------------------------------------------------

Rect ScrollPane::viewRectInWorld() const {
  return nodeToWorldTransform().apply(Rect(0, 0, viewSize_.width, viewSize_.height));
}

bool ScrollPane::isVisibleOnScreen() const {
  for (const Node* n = this; n; n = n->parent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

bool ScrollPane::isTracking(const Touch* touch) const {
  // Matching goes by id, so no Touch pointer has to be kept between events.
  return tracking_ && touch && touch->id() == trackedId_;
}

bool ScrollPane::touchBegan(Touch* touch) {
  if (!touch || tracking_ || !container_ || !isVisibleOnScreen()) return false;
  if (!viewRectInWorld().containsPoint(touch->location())) return false;
  // The container stays where the glide had brought it, and the drag carries on from there.
  stopGlide();
  tracking_ = true;
  trackedId_ = touch->id();
  lock_ = DragAxis::None;
  moved_ = false;
  return true;
}

Point ScrollPane::dragStep(Touch* touch) {
  // The move in the pane's own space, so a scaled pane follows the finger.
  Point d = convertToNodeSpace(touch->location()) - convertToNodeSpace(touch->previousLocation());
  switch (direction_) {
    case ScrollDirection::Horizontal:
      return Point(d.x, 0);
    case ScrollDirection::Vertical:
      return Point(0, d.y);
    case ScrollDirection::Both:
      break;
  }
  // A first move of (3, 5) locks the vertical axis and yields (0, 5); a later move of (8, 1) in
  // the same drag then yields only (0, 1).
  if (lock_ == DragAxis::None) {
    float ax = std::fabs(d.x), ay = std::fabs(d.y);
    if (ax > ay)
      lock_ = DragAxis::Horizontal;
    else if (ay > ax)
      lock_ = DragAxis::Vertical;
    else
      return Point();  // diagonal (or no move) before any lock: nothing moves
  }
  return lock_ == DragAxis::Horizontal ? Point(d.x, 0) : Point(0, d.y);
}

void ScrollPane::touchMoved(Touch* touch) {
  if (!isTracking(touch)) return;
  Point step = dragStep(touch);
  // A step of zero, such as a sideways move in a vertical pane, does not count as a move and is
  // not reported to the delegate.
  if (step.x == 0 && step.y == 0) return;
  moved_ = true;
  applyOffset(contentOffset() + step);
}

// Tracking ends first, so isDragging() is already false when the delegate hears of the snap. With
// a range of -400 to 0, a release at 30 goes to 0; a release inside the range changes nothing and
// calls nobody.
void ScrollPane::releaseTouch() {
  tracking_ = false;
  Point now = contentOffset();
  Point snapped = clampedOffset(now);
  if (snapped != now) applyOffset(snapped);
}

void ScrollPane::touchEnded(Touch* touch) {
  if (isTracking(touch)) releaseTouch();
}

void ScrollPane::touchCancelled(Touch* touch) {
  if (isTracking(touch)) releaseTouch();
}

// --- drawing and life cycle ---------------------------------------------------

void ScrollPane::visit() {
  if (!isVisible()) return;
  // Must be a named local, so that it lives until Layer::visit() has drawn the children.
  ScissorScope clip(viewRectInWorld());
  Layer::visit();
}

void ScrollPane::onExit() {
  // The glide ends where it stands, with no jump to its target and no last call to the delegate.
  stopGlide();
  // A finger still down when the pane leaves the screen is forgotten (the
  // dispatcher drops the pane, so its end never arrives).
  tracking_ = false;
  Layer::onExit();
}

}  // namespace trestle
