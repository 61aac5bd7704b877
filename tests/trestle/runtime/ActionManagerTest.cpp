/*
 * Checks when actions step, how they are stopped and what keeps their nodes alive. The tests start
 * actions on nodes, step whole frames of 1/60 s and then read positions, running counts or whether
 * a node is gone. The rule behind many of the numbers is that an action started during a frame
 * first steps in the next one, while one started between frames steps in the coming frame.
 * Stopping and removing are also done from inside running callbacks, where the set of actions
 * changes while it is being stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../actions/ActionTestWorld.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/RotateActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/MainQueue.h"
#include "trestle/base/RefPtr.h"
#include "trestle/runtime/ActionManager.h"

namespace trestle {
namespace {

using ActionManagerTest = ActionTestWorld;

// Hands back the same action, so a tag can be set inside the runAction call.
Action* tagged(Action* a, int tag) {
  a->setTag(tag);
  return a;
}

// Starting the action moves nothing by itself. The first frame then covers 1/60 of the 60 points,
// which is 1.
TEST_F(ActionManagerTest, ActionRunInTheSetUpStepsInTheFirstFrame) {
  Node* n = addNode();
  n->runAction(MoveBy::create(1, Point(60, 0)));
  EXPECT_EQ(n->runningActionCount(), 1u);
  EXPECT_EQ(n->position().x, 0);
  frames.step(1);
  EXPECT_NEAR(n->position().x, 1, 1e-4);
}

TEST_F(ActionManagerTest, InstantCallsQueuedDuringAFrameAllRunOnTheNextFrame) {
  Node* n = addNode();
  std::vector<int> ran;  // frame numbers, in run order
  // Set by hand before each step and read by the calls when they run. An entry of 207 thus means
  // that the eighth call ran in frame 2; a call run too early would show as 107.
  int frame = 0;
  // A timer queues 19 instant steps in frame 1, as a loading screen does.
  Director::instance().scheduler().schedule(
      nullptr, "load",
      [&](float) {
        for (int i = 0; i < 19; ++i)
          n->runAction(Call::create([&, i](Node*) { ran.push_back(frame * 100 + i); }));
      },
      0, false, 0);
  frame = 1;
  frames.step(1);
  EXPECT_TRUE(ran.empty());
  // All 19 calls are still waiting, and the count also shows that the timer fired just once.
  EXPECT_EQ(n->runningActionCount(), 19u);
  frame = 2;
  frames.step(1);
  ASSERT_EQ(ran.size(), 19u);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(ran[i], 200 + i);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, ActionRunDuringAFrameWaitsForTheNextFrameWhereverItComesFrom) {
  // Each source runs `queue` during frame 1.
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. `queue`
    // is passed by value since the sources keep their copy until after arrange has returned.
    void (*arrange)(Node* node, std::function<void()> queue);
  };
  const Case cases[] = {
      {"action callback",
       [](Node* node, std::function<void()> queue) {
         node->runAction(Call::create([queue](Node*) { queue(); }));
       }},
      {"main queue", [](Node*, std::function<void()> queue) { MainQueue::instance().post(queue); }},
      {"timer",
       [](Node*, std::function<void()> queue) {
         Director::instance().scheduler().schedule(
             nullptr, "queue", [queue](float) { queue(); }, 0, false, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = addNode();
    int frame = 0, ranIn = -1;
    // Captures this round's locals by reference. That holds because the call runs in frame 2,
    // before the round ends.
    c.arrange(n, [&] { n->runAction(Call::create([&](Node*) { ranIn = frame; })); });
    frame = 1;
    frames.step(1);
    EXPECT_EQ(ranIn, -1);
    frame = 2;
    frames.step(1);
    EXPECT_EQ(ranIn, 2);
    n->removeFromParent();
  }
}

TEST_F(ActionManagerTest, StopByTagStopsOnlyThatAction) {
  Node* n = addNode();
  n->runAction(tagged(MoveBy::create(1, Point(60, 0)), 1));
  n->runAction(tagged(ScaleTo::create(1, 2), 2));
  n->runAction(tagged(RotateBy::create(1, 60), 3));
  frames.step(30);
  n->stopActionByTag(2);
  EXPECT_EQ(n->runningActionCount(), 2u);
  EXPECT_EQ(n->getActionByTag(2), nullptr);
  ASSERT_NE(n->getActionByTag(1), nullptr);
  EXPECT_NE(n->getActionByTag(3), nullptr);
  float scaleAtStop = n->scale();
  // With the 30 frames before, this makes 70, past the 60 that one second takes. The move and the
  // turn therefore end on their exact targets while the scale stays where it was stopped.
  frames.step(40);
  EXPECT_FLOAT_EQ(n->scale(), scaleAtStop);
  EXPECT_FLOAT_EQ(n->position().x, 60);
  EXPECT_FLOAT_EQ(n->rotation(), 60);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, StopByTagWithTwoEqualTagsStopsTheFirstOnly) {
  Node* n = addNode();
  Action* first = n->runAction(tagged(Delay::create(1), 10));
  Action* second = n->runAction(tagged(Delay::create(1), 10));
  n->stopActionByTag(10);
  EXPECT_EQ(n->runningActionCount(), 1u);
  EXPECT_EQ(n->getActionByTag(10), second);
  // Compares addresses only. The first action may be gone after the stop, so `first` must not be
  // dereferenced here.
  EXPECT_NE(n->getActionByTag(10), first);
  n->stopActionByTag(42);  // no such tag: nothing happens
  EXPECT_EQ(n->runningActionCount(), 1u);
}

TEST_F(ActionManagerTest, RunningCountFollowsFinishingActions) {
  Node* n = addNode();
  n->runAction(Delay::create(0.1f));
  n->runAction(Delay::create(0.5f));
  n->runAction(Show::create());
  EXPECT_EQ(n->runningActionCount(), 3u);
  // The instant action ends in frame 1. The 0.1 s delay needs 6 frames and is checked after 7, the
  // 0.5 s one needs 30 and is checked after 31; the spare frame absorbs rounding in the summed
  // time.
  frames.step(1);
  EXPECT_EQ(n->runningActionCount(), 2u);
  frames.step(6);
  EXPECT_EQ(n->runningActionCount(), 1u);
  frames.step(24);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, NodeThatIsNotRunningStartsPausedAndResumesOnEntry) {
  // Held here because the node spends part of the test outside the scene, where no parent keeps it
  // alive.
  RefPtr<Node> n(Node::create());
  n->runAction(MoveBy::create(1, Point(60, 0)));
  frames.step(30);
  EXPECT_EQ(n->position().x, 0);
  EXPECT_EQ(n->runningActionCount(), 1u);
  scene_->addChild(n.get());
  frames.step(30);
  EXPECT_NEAR(n->position().x, 30, 1e-3);
  // Leaving the screen without clean-up pauses; coming back resumes.
  n->removeFromParent(false);
  frames.step(30);
  EXPECT_NEAR(n->position().x, 30, 1e-3);
  scene_->addChild(n.get());
  // 120 frames have now passed, but only the 60 spent in the scene count, so the one-second move
  // ends just here.
  frames.step(30);
  EXPECT_FLOAT_EQ(n->position().x, 60);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, CleanupStopsTheNodesActions) {
  // The extra reference lets the count be read after the node has left its parent.
  RefPtr<Node> n(addNode());
  n->runAction(Forever::create(RotateBy::create(0.5f, 360)));
  frames.step(2);
  n->removeFromParent(true);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, ManagerKeepsItsTargetAliveUntilTheActionsEnd) {
  Node* n = Node::create();  // autoreleased, never attached
  DeathWatch gone(n);
  n->runAction(Delay::create(1));
  // Drops the pool's reference, so the running action is the only thing left that keeps the node
  // alive. Removing its actions below then destroys it at once.
  AutoreleasePool::current().drain();
  EXPECT_FALSE(gone.destroyed());
  Director::instance().actions().removeAllActionsFromTarget(n);
  EXPECT_TRUE(gone.destroyed());
}

TEST_F(ActionManagerTest, CallbackThatRemovesItsOwnNodeEndsTheSequenceSafely) {
  Node* n = addNode();
  DeathWatch gone(n);
  bool afterRan = false;
  n->runAction(Sequence::create(Delay::create(0.05f),
                                Call::create([](Node* node) { node->removeFromParent(); }),
                                Call::create([&](Node*) { afterRan = true; })));
  // A second action on the same node, so that the manager still has one listed for the target when
  // the callback removes it.
  n->runAction(MoveBy::create(1, Point(10, 0)));
  frames.step(10);
  EXPECT_TRUE(gone.destroyed());
  EXPECT_FALSE(afterRan);
}

TEST_F(ActionManagerTest, CallbackThatStopsOtherActionsSkipsThemInTheSameFrame) {
  Node* a = addNode();
  Node* b = addNode();
  DeathWatch bGone(b);
  int bSteps = 0;
  // a's call runs first (a's actions came first) and removes b with its
  // pending actions; b's call must not run afterwards in the same frame.
  a->runAction(Call::create([&](Node*) {
    b->stopAllActions();
    b->removeFromParent();
  }));
  b->runAction(Call::create([&](Node*) { ++bSteps; }));
  frames.step(2);
  EXPECT_EQ(bSteps, 0);
  EXPECT_TRUE(bGone.destroyed());
}

TEST_F(ActionManagerTest, CallbackThatStopsAllActionsOfItsNodeIsSafe) {
  Node* n = addNode();
  int ran = 0;
  n->runAction(Forever::create(Sequence::create(Call::create([&](Node* node) {
                                                  ++ran;
                                                  node->stopAllActions();
                                                }),
                                                Delay::create(0.1f))));
  // Would last 60 frames and only 10 are stepped, so a final count of 0 shows that the callback
  // stopped this one too, not just its own loop.
  n->runAction(Delay::create(1));
  frames.step(10);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, StoppedActionCanBeRunAgainFromItsStart) {
  Node* n = addNode();
  // Keeps the action alive after stopAction, when the manager no longer holds it, so that it can
  // be run a second time.
  RefPtr<Action> move(MoveBy::create(0.5f, Point(30, 0)));
  n->runAction(move.get());
  frames.step(15);
  n->stopAction(move.get());
  // The second run starts from where the node now stands, not from its first start: 15 + 30 = 45.
  float x = n->position().x;
  EXPECT_NEAR(x, 15, 1e-3);
  n->runAction(move.get());
  frames.step(30);
  EXPECT_NEAR(n->position().x, x + 30, 1e-3);
}

TEST_F(ActionManagerTest, AddingARunningActionAgainIsIgnored) {
  Node* n = addNode();
  Action* a = n->runAction(Delay::create(1));
  n->runAction(a);
  EXPECT_EQ(n->runningActionCount(), 1u);
}

TEST_F(ActionManagerTest, TimeScaleShortensAOneSecondMoveTo24Frames) {
  // Each frame now counts for 2.5 / 60 s. After 23 frames that is 0.958 s and the move is still
  // running; the 24th reaches 1 s.
  Director::instance().scheduler().setTimeScale(2.5f);
  Node* n = addNode();
  n->runAction(MoveBy::create(1, Point(100, 0)));
  frames.step(23);
  EXPECT_LT(n->position().x, 100);
  EXPECT_EQ(n->runningActionCount(), 1u);
  frames.step(1);
  EXPECT_FLOAT_EQ(n->position().x, 100);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(ActionManagerTest, NothingStepsWhileTheAnimationIsStopped) {
  Node* n = addNode();
  n->runAction(MoveBy::create(1, Point(60, 0)));
  Director::instance().stopAnimation();
  frames.step(30);
  EXPECT_EQ(n->position().x, 0);
  Director::instance().startAnimation();
  // The time spent stopped is not made up: 30 frames after the restart the move is at its half,
  // not at its end.
  frames.step(30);
  EXPECT_NEAR(n->position().x, 30, 1e-3);
}

TEST_F(ActionManagerTest, PurgeReleasesEverything) {
  Node* n = addNode();
  n->runAction(Forever::create(RotateBy::create(1, 90)));
  // Never enters the scene, so its action is paused. Purging has to reach such targets as well,
  // and the reference held here lets the count be read afterwards.
  RefPtr<Node> offScreen(Node::create());
  offScreen->runAction(Delay::create(5));
  Director::instance().purge();
  EXPECT_EQ(offScreen->runningActionCount(), 0u);
  // TearDown's leak check covers the rest.
}

}  // namespace
}  // namespace trestle
