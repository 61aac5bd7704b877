/*
 * Builds a layer whose fill lives in the node's own colour and opacity, the alpha becoming the
 * opacity.
 */
#include "trestle/nodes/ColorLayer.h"

#include "trestle/runtime/Director.h"

namespace trestle {

ColorLayer* ColorLayer::create(Color4 color) {
  return create(color, Director::instance().winSize());
}

ColorLayer* ColorLayer::create(Color4 color, Size size) {
  auto* l = new ColorLayer;
  return autoreleasedIf(l, l->initWithColor(color, size));
}

bool ColorLayer::initWithColor(Color4 color, Size size) {
  if (!Layer::init()) return false;
  // Must follow Layer::init, which sets the window size and would overwrite this one.
  setContentSize(size);
  setColor(Color3(color.r, color.g, color.b));
  setOpacity(color.a);
  return true;
}

}  // namespace trestle
