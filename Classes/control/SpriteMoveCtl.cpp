/*
 * Moves a node by touch deltas and holds its position within bounds worked out from the page and
 * content sizes. Both move and setCtlBegin read the stored bounds, so setMoveProp has to run again
 * whenever a size changes.
 */
#include "control/SpriteMoveCtl.h"

#include <algorithm>

#include "trestle/actions/MoveActions.h"
#include "trestle/base/Log.h"
#include "trestle/nodes/Node.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;

SpriteMoveCtl::SpriteMoveCtl(float pageWidth, float pageHeight, float contentWidth, float contentHeight,
                             Point centre) {
  // Not virtual here: a subclass's constructor sets its own part up.
  SpriteMoveCtl::setMoveProp(pageWidth, pageHeight, contentWidth, contentHeight, centre);
}

void SpriteMoveCtl::setMoveProp(float pageWidth, float pageHeight, float contentWidth, float contentHeight,
                                Point centre) {
  // Half of what sticks out: content 900 wide on a page of 300 around x = 0 gives dx = 300, so x
  // may run from m_right = -300 to m_left = 300.
  float dx = (contentWidth - pageWidth) / 2;
  m_horizontal = dx > 0;
  m_left = centre.x + dx;
  m_right = centre.x - dx;
  float dy = (contentHeight - pageHeight) / 2;
  m_vertical = dy > 0;
  m_bottom = centre.y - dy;
  m_top = centre.y + dy;
}

void SpriteMoveCtl::setMovePropX(float pageWidth, float pageHeight, float contentWidth, Point centre) {
  // A content height of 0 makes dy negative for any positive page height, which turns vertical
  // movement off.
  setMoveProp(pageWidth, pageHeight, contentWidth, 0, centre);
}

void SpriteMoveCtl::move(trestle::Node* node, trestle::Touch* touch) {
  if (!node || !touch) return;
  Point p = node->position();
  Point d = touch->delta();
  // std::clamp needs its lower bound first; m_horizontal is set only when dx > 0, so m_right is
  // then below m_left.
  if (m_horizontal) p.x = std::clamp(p.x + d.x, m_right, m_left);
  if (m_vertical) p.y = std::clamp(p.y + d.y, m_bottom, m_top);
  node->setPosition(p);
}

void SpriteMoveCtl::setCtlBegin(trestle::Node* node, bool horizontal) {
  if (!node) return;
  node->setPosition(horizontal ? Point(m_left, 0) : Point(0, m_bottom));
  trestle::log("left=%d", static_cast<int>(m_left));
}

void SpriteMoveCtl::moveWithAnmi(trestle::Node* node, Point to) {
  if (node) node->runAction(trestle::MoveTo::create(m_duration, to));
}
