/*
 * Keeps a table of content x positions, one per page, and moves a node between them. setMoveProp
 * builds the table from the range the base computes; turnPage and autoCheckPage share it and the
 * current page index. A drag through move changes the node alone, so the index is brought up to
 * date by the autoCheckPage that follows.
 */
#include "control/TurnPageCtl.h"

#include <cmath>

#include "trestle/base/Log.h"
#include "trestle/nodes/Node.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;

// The base constructor's own setMoveProp call runs the base version, as this part of the object
// does not exist yet. The page table stays empty until setMoveProp is called on the finished
// object.
TurnPageCtl::TurnPageCtl(float pageWidth, float pageHeight, float contentWidth, float contentHeight,
                         Point centre)
    : SpriteMoveCtl(pageWidth, pageHeight, contentWidth, contentHeight, centre) {}

int TurnPageCtl::diviBlock(int a, int b) {
  if (a <= 0) return 0;
  return b / a + (b % a != 0 ? 1 : 0);
}

void TurnPageCtl::setMoveProp(float pageWidth, float pageHeight, float contentWidth, float contentHeight,
                              Point centre) {
  SpriteMoveCtl::setMoveProp(pageWidth, pageHeight, contentWidth, contentHeight, centre);
  // Positions of an earlier, wider content must not outlive it.
  m_pagePosX.clear();
  if (m_horizontal) {
    m_pageCountX = diviBlock(static_cast<int>(pageWidth), static_cast<int>(contentWidth));
    // With left 960 and pages 640 wide, three pages get 960, 320 and -320.
    for (int i = 0; i < m_pageCountX; ++i) m_pagePosX.push_back(m_left - i * pageWidth);
  }
  m_curPageX = 0;
  m_curPageY = 0;
}

void TurnPageCtl::move(trestle::Node* node, trestle::Touch* touch) {
  if (!node || !touch) return;
  Point p = node->position();
  Point d = touch->delta();
  if (m_horizontal) p.x += d.x;
  if (m_vertical) p.y += d.y;
  node->setPosition(p);
}

void TurnPageCtl::turnPage(trestle::Node* node, bool next) {
  if (m_pagePosX.empty()) {
    m_curPageX = 0;
    return;
  }
  int last = static_cast<int>(m_pagePosX.size()) - 1;
  m_curPageX += next ? 1 : -1;
  if (m_curPageX < 0) m_curPageX = 0;
  if (m_curPageX > last) m_curPageX = last;
  Point to(m_pagePosX[m_curPageX], node ? node->position().y : 0);
  if (node) node->setPosition(to);
  trestle::log("toPos.x=%f,curPageXID=%d", to.x, m_curPageX);
}

void TurnPageCtl::autoCheckPage(trestle::Node* node) {
  if (m_pagePosX.empty() || !node) {
    m_curPageX = 0;
    return;
  }
  const std::vector<float>& p = m_pagePosX;
  int last = static_cast<int>(p.size()) - 1;
  float x = node->position().x;
  int target = 0;
  if (x < p[last]) {
    target = last;
  } else if (x > p[0]) {
    target = 0;
  } else {
    // p[0] is the largest, each next one page width smaller. A tie goes to
    // the later page.
    for (int i = 0; i < last; ++i) {
      if (p[i] >= x && x >= p[i + 1]) {
        // With positions 960, 320 and -320, an x of 700 is 260 from page 0 and 380 from page 1, so
        // page 0 wins.
        target = std::fabs(x - p[i]) < std::fabs(x - p[i + 1]) ? i : i + 1;
        break;
      }
    }
  }
  m_curPageX = target;
  trestle::log(" TurnPageCtl::autoCheckPage2");
  moveWithAnmi(node, Point(p[target], node->position().y));
}
