// Blink: hidden for the first half of each slice, shown for the second, and
// the starting visibility back at the end or when stopped.
#include <gtest/gtest.h>

#include "trestle/actions/Blink.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/FrameDriver.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

class BlinkTest : public HeadlessTest {};

TEST_F(BlinkTest, VisibilityFollowsTheSlices) {
  Scene* scene = Scene::create();
  Director::instance().runWithScene(scene);
  // 2 s with 4 blinks: slices of 0.5 s, hidden in the first quarter second.
  struct Case {
    double at;  // seconds of action time
    bool visible;
  };
  const Case cases[] = {{0.1, false}, {0.3, true}, {0.6, false}, {0.8, true}, {1.7, false}, {1.9, true}};
  for (bool startVisible : {true, false}) {
    SCOPED_TRACE(startVisible);
    Node* node = Node::create();
    node->setVisible(startVisible);
    scene->addChild(node);
    node->runAction(Blink::create(2.0f, 4));
    FrameDriver ticks(0.1);
    double t = 0;
    ticks.step();  // the action's first step adds the first 0.1 s
    t = 0.1;
    for (const Case& c : cases) {
      while (t + 1e-9 < c.at) {
        ticks.step();
        t += 0.1;
      }
      EXPECT_EQ(node->isVisible(), c.visible) << c.at;
    }
    ticks.step(3);
    EXPECT_EQ(node->runningActionCount(), 0u);
    EXPECT_EQ(node->isVisible(), startVisible);
  }
}

TEST_F(BlinkTest, StoppedMidwayRestoresTheStartingVisibility) {
  Scene* scene = Scene::create();
  Director::instance().runWithScene(scene);
  Node* node = Node::create();
  scene->addChild(node);
  Action* blink = node->runAction(Blink::create(1.0f, 1));
  FrameDriver ticks(0.1);
  ticks.step(3);
  EXPECT_FALSE(node->isVisible());
  node->stopAction(blink);
  EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace trestle
