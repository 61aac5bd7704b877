/*
 * Holds a list of layers of which the current one is also a child, so a switch swaps children
 * while the list keeps its references to them all.
 */
#include "trestle/nodes/LayerMultiplexer.h"

#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"

namespace trestle {

LayerMultiplexer* LayerMultiplexer::create(Layer* first) {
  auto* m = new LayerMultiplexer;
  return autoreleasedIf(m, m->initWithLayer(first));
}

bool LayerMultiplexer::initWithLayer(Layer* first) {
  if (!Layer::init()) return false;
  if (first) {
    addLayer(first);
    current_ = 0;
    addChild(first);
  }
  return true;
}

void LayerMultiplexer::addLayer(Layer* layer) {
  if (layer) layers_.add(layer);
}

Node* LayerMultiplexer::getNodeById(unsigned id) const {
  return static_cast<Node*>(layers_.at(id));
}

void LayerMultiplexer::switchTo(unsigned n) {
  if (n >= layers_.count()) {
    log("LayerMultiplexer::switchTo: no layer %u (%u layers)", n, layerCount());
    return;
  }
  RefPtr<Node> showing(getNodeById(current_));
  RefPtr<Node> next(getNodeById(n));
  // If no first layer was given, this may be a layer 0 that was never added; removeChild then
  // ignores it, as its parent is not this node.
  if (showing) {
    // Done before addChild, which enters the layer at once when the multiplexer is running.
    next->setOnEnterTransitionData(showing->getOnEnterTransitionData());
    // When switching to the layer already showing, clearing would wipe the record just set.
    if (showing.get() != next.get()) showing->setOnEnterTransitionData(nullptr);
    removeChild(showing.get(), true);
  }
  current_ = n;
  addChild(next.get());
}

}  // namespace trestle
