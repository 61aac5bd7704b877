/*
 * Builds a fully transparent layer of the window's size that claims each touch offered to it and
 * swallows it.
 */
#include "control/LockLayer.h"

#include "control/TouchPriorities.h"
#include "trestle/runtime/Director.h"

LockLayer* LockLayer::create() {
  auto* lock = new LockLayer;
  if (!lock->initWithColor(trestle::Color4(0, 0, 0, 0), trestle::Director::instance().winSize())) {
    lock->release();
    return nullptr;
  }
  lock->setTouchPriority(kModalTouchPriority);
  lock->setSwallowsTouches(true);
  lock->setTouchEnabled(true);
  // The caller gets no reference of its own; adding the layer to a parent keeps it alive.
  lock->autorelease();
  return lock;
}

bool LockLayer::touchBegan(trestle::Touch*) {
  return true;
}
