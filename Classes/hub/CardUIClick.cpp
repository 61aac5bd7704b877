/*
 * Registers the card for touches only while it is on the scene, and calls the listener as soon as
 * a touch lands on it, without waiting for the release.
 */
#include "hub/CardUIClick.h"

#include "control/ActionListener.h"
#include "control/TouchPriorities.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Touch.h"

void CardUIClick::onEnter() {
  CardUI::onEnter();
  trestle::Director::instance().touches().addTargeted(this, kModalTouchPriority, true);
}

void CardUIClick::onExit() {
  trestle::Director::instance().touches().remove(this);
  CardUI::onExit();
}

bool CardUIClick::touchBegan(trestle::Touch* touch) {
  if (!touch || !isVisible()) return false;
  const trestle::Node* p = parent();
  // The bounding box is measured in the parent's space.
  const trestle::Point local = p ? p->convertToNodeSpace(touch->location()) : touch->location();
  if (!boundingBox().containsPoint(local)) return false;
  if (m_listener) m_listener->action(this);
  return true;
}
