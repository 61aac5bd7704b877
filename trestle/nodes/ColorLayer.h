#pragma once
// A layer filled with one colour (dimming backdrops, fades).
#include "trestle/nodes/Layer.h"

namespace trestle {

class ColorLayer : public Layer {
 public:
  // Window-sized unless a size is given.
  static ColorLayer* create(Color4 color);
  static ColorLayer* create(Color4 color, Size size);
  bool initWithColor(Color4 color, Size size);

  Color4 color4() const { return Color4(color().r, color().g, color().b, opacity()); }
};

}  // namespace trestle
