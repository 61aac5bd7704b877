#include "core/StartScreenSeam.h"

#include "trestle/nodes/Layer.h"

trestle::Layer* newStartScreenLayer() {
  // Stand-in until the start screen exists: an empty window-sized layer.
  auto* layer = new trestle::Layer();
  layer->init();
  return layer;
}
