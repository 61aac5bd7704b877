// Jumps: the hop peaks at its middle, the node lands exactly on start +
// delta, several hops touch the straight line between them.
#include <gtest/gtest.h>

#include "ActionTestWorld.h"
#include "trestle/actions/JumpBy.h"
#include "trestle/base/RefPtr.h"

namespace trestle {
namespace {

using JumpByTest = ActionTestWorld;

TEST_F(JumpByTest, PositionAlongTheHops) {
  struct Case {
    const char* name;
    Point delta;
    float height;
    unsigned jumps;
    int frame;  // of 12 (0.2 s at 60 per second)
    Point offset;
  };
  const Case cases[] = {
      {"one hop, mid-time: its height above the line", {0, 10}, 40, 1, 6, {0, 45}},
      {"one hop, a quarter: three quarters up", {0, 10}, 40, 1, 3, {0, 2.5f + 30}},
      {"one hop, landed", {0, 10}, 40, 1, 12, {0, 10}},
      {"sideways hop, mid-time", {60, 0}, 20, 1, 6, {30, 20}},
      {"two hops, mid-time: on the line", {0, 10}, 40, 2, 6, {0, 5}},
      {"two hops, first peak", {0, 10}, 40, 2, 3, {0, 2.5f + 40}},
      {"downward hop, mid-time", {0, 0}, -15, 1, 6, {0, -15}},
      {"no hops: a straight move", {0, 10}, 40, 0, 6, {0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = addNode();
    n->setPosition(100, 200);
    n->runAction(JumpBy::create(0.2f, c.delta, c.height, c.jumps));
    frames.step(c.frame);
    EXPECT_NEAR(n->position().x, 100 + c.offset.x, 1e-3);
    EXPECT_NEAR(n->position().y, 200 + c.offset.y, 1e-3);
    n->removeFromParent();
  }
}

TEST_F(JumpByTest, LandsExactlyAndItsReverseComesBack) {
  Node* n = addNode();
  n->setPosition(7, 9);
  RefPtr<JumpBy> jump(JumpBy::create(0.2f, Point(13, 10), 40, 3));
  n->runAction(jump.get());
  frames.step(12);
  EXPECT_EQ(n->position(), Point(20, 19));
  n->runAction(jump->reverse());
  frames.step(12);
  EXPECT_EQ(n->position(), Point(7, 9));
  EXPECT_EQ(n->runningActionCount(), 0u);
}

}  // namespace
}  // namespace trestle
