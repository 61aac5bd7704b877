#pragma once
// Shows one of several layers at a time and hands the showing layer's
// transition record to the next one on a switch.
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Layer.h"

namespace trestle {

class LayerMultiplexer : public Layer {
 public:
  static LayerMultiplexer* create(Layer* first);
  bool initWithLayer(Layer* first);

  // Retains the layer; its index is its id.
  void addLayer(Layer* layer);
  // Moves the showing layer's record to layer n, removes the showing layer
  // with clean-up, makes n current and adds it (it enters when the
  // multiplexer runs). An index past the last layer is refused and logged.
  void switchTo(unsigned n);

  unsigned getCurrentLayerId() const { return current_; }
  // Null for an index past the last layer.
  Node* getNodeById(unsigned id) const;
  unsigned layerCount() const { return static_cast<unsigned>(layers_.count()); }

 private:
  RefArray layers_;
  unsigned current_ = 0;
};

}  // namespace trestle
