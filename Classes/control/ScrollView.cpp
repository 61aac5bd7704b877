/*
 * Shows a movable content node through a clipped window. A touch has to begin inside the rectangle
 * before its moves reach the controller, which shifts the content under the fixed window. While
 * m_moveCtl is null the view still clips but does not scroll.
 */
#include "control/ScrollView.h"

#include "control/SpriteMoveCtl.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/ScissorScope.h"

using trestle::Point;
using trestle::Rect;

ScrollView::ScrollView(Point origin, float width, float height)
    : m_clipWidth(width), m_clipHeight(height), m_clipRect(-width / 2, -height / 2, width, height) {
  Layer::init();
  setPosition(origin);
  trestle::log("clipWitdh=%f", m_clipWidth);
  m_content = trestle::Sprite::createEmpty();
  // A reference of the view's own, besides the child list's, so m_content stays valid even if it
  // is taken off the view; the destructor gives it back.
  m_content->retain();
  addChild(m_content);
}

ScrollView::~ScrollView() {
  delete m_moveCtl;
  if (m_content) m_content->release();
}

bool ScrollView::scrollTouchBegin(Point point) {
  m_touching = m_clipRect.containsPoint(convertToNodeSpace(point));
  return m_touching;
}

void ScrollView::scrollTouchMove(trestle::Touch* touch) {
  if (m_touching && m_moveCtl) m_moveCtl->move(m_content, touch);
}

bool ScrollView::scrollTouchEnd(trestle::Touch*) {
  m_touching = false;
  return true;
}

void ScrollView::setScrollBegin(bool horizontal) {
  if (m_moveCtl) m_moveCtl->setCtlBegin(m_content, horizontal);
}

void ScrollView::visit() {
  if (!isVisible()) return;
  // The rectangle's lower-left corner on the screen and its size, in
  // whole device pixels. Inside an enclosing clip the two intersect and the
  // enclosing one is in force again afterwards.
  float scale = trestle::Director::instance().contentScaleFactor();
  Point corner = convertToWorldSpace(m_clipRect.origin);
  // The casts drop the fraction: a corner at 10.5 with scale 1.5 is 15.75 and becomes 15.
  Rect scissor(static_cast<float>(static_cast<int>(corner.x * scale)),
               static_cast<float>(static_cast<int>(corner.y * scale)),
               static_cast<float>(static_cast<int>(m_clipWidth * scale)),
               static_cast<float>(static_cast<int>(m_clipHeight * scale)));
  // The clip lasts as long as this local, so it must be named and stand before the drawing call.
  trestle::ScissorScope clip(scissor);
  Layer::visit();
}
