#pragma once
// A running scene and a frame loop for action tests: each test starts from
// a purged director and must leave no object alive behind it.
#include <gtest/gtest.h>

#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/Ref.h"
#include "trestle/nodes/Node.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/testing/DeathWatch.h"
#include "trestle/testing/FrameDriver.h"

namespace trestle {

class ActionTestWorld : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60;

  void SetUp() override {
    Director::instance().purge();
    AutoreleasePool::current().drain();
    liveAtStart_ = Ref::liveCount();
    scene_ = Scene::create();
    Director::instance().runWithScene(scene_);
  }

  void TearDown() override {
    Director::instance().purge();
    AutoreleasePool::current().drain();
    EXPECT_EQ(Ref::liveCount(), liveAtStart_) << "objects leaked";
  }

  void frames(int n, double dt = kDt) { FrameDriver(dt).step(n); }

  // A node added to the running scene (so its actions run).
  Node* addNode() {
    Node* n = Node::create();
    scene_->addChild(n);
    return n;
  }

  Scene* scene_ = nullptr;
  long liveAtStart_ = 0;
};

}  // namespace trestle
