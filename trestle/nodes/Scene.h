#pragma once
// The root of a screen: window-sized, positioned by its lower-left corner.
#include "trestle/nodes/Node.h"

namespace trestle {

class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
};

}  // namespace trestle
