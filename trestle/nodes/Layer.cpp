/*
 * Sets up a window-sized node and keeps its touch registration in step with its settings and its
 * life cycle. Settings made before entry are just stored and reach the dispatcher on entry; once
 * registered, later changes are passed on at once, and exit takes the layer out again.
 */
#include "trestle/nodes/Layer.h"

#include "trestle/runtime/Director.h"

namespace trestle {

Layer* Layer::create() {
  auto* l = new Layer;
  return autoreleasedIf(l, l->init());
}

bool Layer::init() {
  setIgnoreAnchorForPosition(true);
  // The layer turns and scales about its centre, though its position means the lower-left corner:
  // at (0, 0), a 480 x 320 layer has its centre at (240, 160).
  setAnchorPoint(Point(0.5f, 0.5f));
  setContentSize(Director::instance().winSize());
  return Node::init();
}

void Layer::setTouchEnabled(bool enabled) {
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  if (!isRunning()) return;
  if (enabled)
    registerWithTouchDispatcher();
  else
    unregisterWithTouchDispatcher();
}

void Layer::setTouchPriority(int priority) {
  if (priority == touchPriority_) return;
  touchPriority_ = priority;
  if (registered_) Director::instance().touches().setPriority(this, priority);
}

void Layer::setSwallowsTouches(bool swallows) {
  if (swallows == swallows_) return;
  swallows_ = swallows;
  // The swallow flag is handed over at registration, so a registered layer registers again to pass
  // the new value.
  if (registered_) registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
  Director::instance().touches().addTargeted(this, touchPriority_, swallows_);
  registered_ = true;
}

void Layer::unregisterWithTouchDispatcher() {
  Director::instance().touches().remove(this);
  registered_ = false;
}

void Layer::onEnterBeforeChildren() {
  if (touchEnabled_) registerWithTouchDispatcher();
}

void Layer::onExit() {
  // touchEnabled_ stays as it is, so the layer registers again on its next entry.
  if (registered_) unregisterWithTouchDispatcher();
  Node::onExit();
}

}  // namespace trestle
