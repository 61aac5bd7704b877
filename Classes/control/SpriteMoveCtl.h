#pragma once
// Range controller of a scroll view's content node. The content is a node
// centred on the view; `left` is the content x at which its left edge meets
// the view's left edge and `right` the x at which its right edge meets the
// view's right edge (so left >= right), `bottom` and `top` likewise for y.
// An axis on which the content is no larger than the page does not move.
#include "trestle/base/Geometry.h"

namespace trestle {
class Node;
class Touch;
}  // namespace trestle

class SpriteMoveCtl {
 public:
  static constexpr float kMoveSeconds = 0.8f;

  // Duration 0.8 s, then setMoveProp with the same values.
  SpriteMoveCtl(float pageWidth, float pageHeight, float contentWidth, float contentHeight,
                trestle::Point centre);
  virtual ~SpriteMoveCtl() = default;
  SpriteMoveCtl(const SpriteMoveCtl&) = delete;
  SpriteMoveCtl& operator=(const SpriteMoveCtl&) = delete;

  virtual void setMoveProp(float pageWidth, float pageHeight, float contentWidth, float contentHeight,
                           trestle::Point centre);
  // Follows the finger's movement since its previous position, kept inside
  // the range on each axis that moves.
  virtual void move(trestle::Node* node, trestle::Touch* touch);

  // Horizontal only (content height 0).
  void setMovePropX(float pageWidth, float pageHeight, float contentWidth, trestle::Point centre);
  // Puts the node at the start: (left, 0) when horizontal, else (0, bottom).
  void setCtlBegin(trestle::Node* node, bool horizontal);
  // Glides the node to the point in 0.8 s.
  void moveWithAnmi(trestle::Node* node, trestle::Point to);

  float left() const { return m_left; }
  float right() const { return m_right; }
  float bottom() const { return m_bottom; }
  float top() const { return m_top; }
  float duration() const { return m_duration; }
  bool isHorizontal() const { return m_horizontal; }
  bool isVertical() const { return m_vertical; }

 protected:
  float m_left = 0;
  float m_right = 0;
  float m_bottom = 0;
  float m_top = 0;
  float m_duration = kMoveSeconds;
  bool m_horizontal = false;
  bool m_vertical = false;
};
