/*
 * Converts the stored view points on every call, so results follow the director's current state.
 */
#include "trestle/runtime/Touch.h"

#include "trestle/runtime/Director.h"

namespace trestle {

Touch* Touch::create(int id, Point view) {
  auto* t = new Touch(id, view);
  // A caller that keeps the touch for later must retain it.
  t->autorelease();
  return t;
}

Point Touch::location() const {
  return Director::instance().convertToGL(view_);
}
Point Touch::previousLocation() const {
  return Director::instance().convertToGL(previous_);
}
Point Touch::startLocation() const {
  return Director::instance().convertToGL(start_);
}

}  // namespace trestle
