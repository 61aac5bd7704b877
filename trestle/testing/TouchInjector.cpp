/*
 * Plays a finger on the screen by sending touches to the director's dispatcher. press() announces
 * a touch and returns a Press that holds it; moves go through that Press until it is released,
 * cancelled or destroyed, and further calls after its end do nothing. Callers give GL coordinates,
 * which are converted to view coordinates for the touch.
 */
#include "trestle/testing/TouchInjector.h"

#include <utility>

#include "trestle/base/Log.h"
#include "trestle/nodes/Node.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/TouchDispatcher.h"
#include "trestle/testing/FrameDriver.h"

namespace trestle {

Point TouchInjector::viewToGL(Point view) {
  return Director::instance().convertToGL(view);
}
Point TouchInjector::glToView(Point gl) {
  return Director::instance().convertToView(gl);
}

TouchInjector::Press::~Press() {
  if (down_ && touch_) release();
}

TouchInjector::Press& TouchInjector::Press::moveTo(Point gl) {
  if (!down_) return *this;
  touch_->moveTo(glToView(gl));
  Director::instance().touches().moved(touch_.get());
  return *this;
}

void TouchInjector::Press::release() {
  if (!down_) return;
  // Cleared before the dispatch, so a handler that ends up here again, or the destructor, sends no
  // second end.
  down_ = false;
  Director::instance().touches().ended(touch_.get());
}

void TouchInjector::Press::cancel() {
  if (!down_) return;
  down_ = false;
  Director::instance().touches().cancelled(touch_.get());
}

TouchInjector::Press TouchInjector::press(Point gl) {
  auto* touch = new Touch(nextId_++, glToView(gl));
  Press p(touch);
  touch->release();  // the press holds it
  Director::instance().touches().began(touch);
  return p;
}

void TouchInjector::tap(Point gl) {
  press(gl).release();
}

Point TouchInjector::worldCentre(const Node* node) {
  if (!node) return Point();
  Size s = node->contentSize();
  return node->convertToWorldSpace(Point(s.width / 2, s.height / 2));
}

void TouchInjector::tapNode(const Node* node) {
  tap(worldCentre(node));
}

void TouchInjector::drag(Point from, Point to, int moves, double seconds) {
  Press p = press(from);
  // Without at least one move the loop would not run and the drag would end where it began.
  if (moves < 1) moves = 1;
  int total = frames_ ? FrameDriver::framesFor(seconds, frames_->dt()) : 0;
  int done = 0;
  for (int i = 1; i <= moves; ++i) {
    if (frames_) {
      // Frames due by the i-th move, spread evenly.
      int due = total * i / moves;
      // With 5 frames and 2 moves, 2 frames run before the first move and 3 before the second.
      frames_->step(due - done);
      done = due;
    }
    float f = static_cast<float>(i) / moves;
    p.moveTo(Point(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
  }
  if (!frames_ && seconds > 0) log("TouchInjector::drag: no frame driver, the drag takes no time");
  p.release();
}

}  // namespace trestle
