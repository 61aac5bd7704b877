#pragma once
// The engine's world with a scene already running, so that actions on
// nodes added to it run from the next frame.
#include "tests/trestle/runtime/EngineWorld.h"
#include "trestle/testing/DeathWatch.h"
#include "trestle/testing/FrameDriver.h"

namespace trestle {

class ActionTestWorld : public EngineWorld {
 protected:
  void SetUp() override {
    EngineWorld::SetUp();
    scene_ = runScene();
  }

  // A node added to the running scene (so its actions run).
  Node* addNode() {
    Node* n = Node::create();
    scene_->addChild(n);
    return n;
  }

  Scene* scene_ = nullptr;
};

}  // namespace trestle
