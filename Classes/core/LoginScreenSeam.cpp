#include "core/LoginScreenSeam.h"

#include "trestle/nodes/Layer.h"

trestle::Layer* newLoginScreenLayer() {
  // Stand-in until the log-in screen exists: an empty window-sized layer.
  auto* layer = new trestle::Layer();
  layer->init();
  return layer;
}
