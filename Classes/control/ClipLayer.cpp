#include "control/ClipLayer.h"

#include "trestle/runtime/Graphics.h"
#include "trestle/runtime/ScissorScope.h"

using trestle::Point;
using trestle::Rect;

ClipLayer* ClipLayer::create(const trestle::Size& size) {
  auto* layer = new ClipLayer;
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  layer->clipLayerInit(size);
  return layer;
}

Rect ClipLayer::getViewRect() const {
  Point p = convertToWorldSpace(Point(0, 0));
  float sx = 1, sy = 1;
  for (const trestle::Node* n = this; n; n = n->parent()) {
    sx *= n->scaleX();
    sy *= n->scaleY();
  }
  if (sx < 0) {
    p.x += m_clipSize.width * sx;
    sx = -sx;
  }
  if (sy < 0) {
    p.y += m_clipSize.height * sy;
    sy = -sy;
  }
  return Rect(p.x, p.y, m_clipSize.width * sx, m_clipSize.height * sy);
}

void ClipLayer::visit() {
  if (!isVisible()) return;
  m_parentScissorRect = trestle::Graphics::scissorRect();
  // Switches the test on (or narrows the enclosing clip) and restores the
  // state in force before on leaving the scope.
  trestle::ScissorScope clip(getViewRect());
  Layer::visit();
}
