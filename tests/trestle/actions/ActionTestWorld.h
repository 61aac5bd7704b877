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

  void frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) Director::instance().tick(dt);
  }

  // A node added to the running scene (so its actions run).
  Node* addNode() {
    Node* n = Node::create();
    scene_->addChild(n);
    return n;
  }

  // True once the object with this id has been destroyed.
  struct DestroyedFlag {
    explicit DestroyedFlag(const Ref* r) : id(r->objectId()) {
      observer = Ref::addDestroyObserver([this](uint64_t gone) {
        if (gone == id) destroyed = true;
      });
    }
    ~DestroyedFlag() { Ref::removeDestroyObserver(observer); }
    uint64_t id;
    int observer;
    bool destroyed = false;
  };

  Scene* scene_ = nullptr;
  long liveAtStart_ = 0;
};

}  // namespace trestle
