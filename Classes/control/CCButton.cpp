/*
 * Handles its own touches from entering the scene until leaving it. touchBegan and touchMoved
 * record whether the touch still counts as a tap, and touchEnded decides whether to fire at once
 * or after the pulse. Both ways end in fire, which tells the listener.
 */
#include "control/CCButton.h"

#include <cmath>

#include "control/ActionListener.h"
#include "control/TouchPriorities.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/base/RefPtr.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;

CCButton* CCButton::CCButtonInit(const char* file) {
  auto* button = new CCButton;
  if (!file || !button->initWithFile(file)) {
    // Drops the creation reference, which destroys the failed button.
    button->release();
    return nullptr;
  }
  button->autorelease();
  return button;
}

void CCButton::setParentRect(int x, int y, int w, int h) {
  setParentRect(trestle::Rect(Point(static_cast<float>(x), static_cast<float>(y)),
                              trestle::Size(static_cast<float>(w), static_cast<float>(h))));
}

void CCButton::setParentRect(trestle::Rect rect) {
  m_clipRect = rect;
  m_clipCheck = true;
}

void CCButton::onEnter() {
  // A pulse cut short before fire would otherwise leave this set, and the button would ignore
  // later taps.
  m_animating = false;
  Sprite::onEnter();
  trestle::Director::instance().touches().addTargeted(this, kModalTouchPriority, false);
}

void CCButton::onExit() {
  // Pairs with the registration in onEnter, so a button off the scene gets no touches.
  trestle::Director::instance().touches().remove(this);
  Sprite::onExit();
}

bool CCButton::contains(Point world) const {
  const trestle::Node* p = parent();
  // The bounding box is in the parent's coordinates, so the point is converted to the parent's
  // space, not the button's.
  Point local = p ? p->convertToNodeSpace(world) : world;
  return boundingBox().containsPoint(local);
}

bool CCButton::touchBegan(trestle::Touch* touch) {
  m_beginPoint = m_lastPoint = touch->location();
  // A touch that starts elsewhere is claimed too, so it is marked cancelled here and its end does
  // nothing.
  m_cancelled = !contains(m_beginPoint);
  return true;  // every touch is claimed, so its end comes here too
}

void CCButton::touchMoved(trestle::Touch* touch) {
  m_lastPoint = touch->location();
  // From x 100, reaching 120 still counts as a tap and 121 cancels it. Moving back does not undo
  // that.
  if (std::fabs(m_beginPoint.x - m_lastPoint.x) > kDragLimit ||
      std::fabs(m_beginPoint.y - m_lastPoint.y) > kDragLimit)
    m_cancelled = true;  // the finger drags the list, not the button
}

void CCButton::touchEnded(trestle::Touch* touch) {
  if (!isVisible() || m_cancelled) return;
  Point end = touch->location();
  // Compared in window coordinates, before the button's own bounds, so a part scrolled out of the
  // visible area cannot be tapped.
  if (m_clipCheck && !m_clipRect.containsPoint(end)) return;
  bool inside = contains(end);
  if (m_fireAtOnce && inside) {
    fire();
    return;
  }
  if (m_animating || !inside) return;
  // Ends other running actions so that they do not disturb the pulse.
  stopAllActions();
  m_animating = true;
  auto* grow = trestle::ScaleBy::create(0.1f, 1.2f);
  // The reverse undoes the growth, and fire runs only after both halves.
  runAction(trestle::Sequence::create(grow, grow->reverse(),
                                      trestle::Call::create(this, trestle::plain(&CCButton::fire))));
}

void CCButton::touchCancelled(trestle::Touch*) {
  m_cancelled = true;
}

void CCButton::fire() {
  // Cleared before the listener runs, so the button accepts taps again whatever the listener does.
  m_animating = false;
  // The listener may remove the button (a list rebuilds its rows).
  trestle::RefPtr<CCButton> keep(this);
  if (m_listener) m_listener->action(this);
}
