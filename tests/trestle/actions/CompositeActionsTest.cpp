#include <gtest/gtest.h>

#include <functional>

#include "ActionTestWorld.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/RotateActions.h"
#include "trestle/actions/ScaleActions.h"
#include "trestle/base/RefArray.h"
#include "trestle/base/RefPtr.h"

namespace trestle {
namespace {

using CompositeActionsTest = ActionTestWorld;

TEST_F(CompositeActionsTest, ToastSequenceIsAliveAt3_55AndGoneAt3_65) {
  RefPtr<Node> toast(Node::create());
  toast->setScale(0.1f);
  scene_->addChild(toast.get());
  toast->runAction(Sequence::create(ScaleTo::create(0.3f, 1), Delay::create(3), ScaleTo::create(0.3f, 0.001f),
                                    RemoveSelf::create()));
  frames.step(18);  // 0.3 s
  EXPECT_FLOAT_EQ(toast->scale(), 1);
  frames.step(213 - 18);  // 3.55 s
  EXPECT_EQ(toast->parent(), scene_);
  EXPECT_GT(toast->scale(), 0.001f);
  frames.step(6);  // 3.65 s
  EXPECT_EQ(toast->parent(), nullptr);
  EXPECT_EQ(toast->runningActionCount(), 0u);
}

TEST_F(CompositeActionsTest, LeftoverTimePassesAcrossBoundariesInsideAFrame) {
  struct Case {
    const char* name;
    std::function<Action*()> make;
    double dt;
    int frames;
    float x;
    bool done;
  };
  auto move = [](float d, float x) { return MoveBy::create(d, Point(x, 0)); };
  const Case cases[] = {
      {"delay then move", [&] { return Sequence::create(Delay::create(0.25f), move(0.25f, 100)); }, 0.1, 3,
       20, false},
      {"three moves in one frame",
       [&] { return Sequence::create(move(0.1f, 10), move(0.1f, 10), move(0.1f, 10)); }, 0.25, 1, 25, false},
      {"sequence ends", [&] { return Sequence::create(move(0.1f, 10), move(0.1f, 10), move(0.1f, 10)); },
       0.25, 2, 30, true},
      {"repeat in one frame", [&] { return Repeat::create(move(0.1f, 10), 5); }, 0.25, 1, 25, false},
      {"repeat ends", [&] { return Repeat::create(move(0.1f, 10), 5); }, 0.25, 3, 50, true},
      {"forever", [&] { return Forever::create(move(0.1f, 10)); }, 0.25, 3, 75, false},
      {"parallel", [&] { return Parallel::create(move(0.2f, 10), RotateBy::create(0.4f, 40)); }, 0.1, 3, 10,
       false},
      {"parallel ends with the longest",
       [&] { return Parallel::create(move(0.2f, 10), RotateBy::create(0.4f, 40)); }, 0.1, 4, 10, true},
      {"sequence of parallels",
       [&] {
         return Sequence::create(Parallel::create(move(0.1f, 10), Delay::create(0.2f)), move(0.2f, 20));
       },
       0.25, 1, 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = addNode();
    n->runAction(c.make());
    FrameDriver(c.dt).step(c.frames);
    EXPECT_NEAR(n->position().x, c.x, 1e-3);
    EXPECT_EQ(n->runningActionCount(), c.done ? 0u : 1u);
    n->removeFromParent();
  }
}

TEST_F(CompositeActionsTest, InstantActionAtABoundaryRunsInTheFrameTheActionBeforeItEnds) {
  Node* n = addNode();
  int calledOnFrame = -1, frame = 0;
  n->runAction(Sequence::create(Delay::create(0.5f), Call::create([&](Node*) { calledOnFrame = frame; })));
  for (frame = 1; frame <= 40; ++frame) frames.step(1);
  EXPECT_EQ(calledOnFrame, 30);
}

TEST_F(CompositeActionsTest, RepeatBobsAndIsStoppedByTag) {
  Node* n = addNode();
  n->setPosition(Point(50, 50));
  // Up 12 points in 0.1 s and back, twice, then a 2.4 s pause: the badge bob.
  auto* bob = MoveBy::create(0.1f, Point(0, 12));
  auto* cycle = Sequence::create(bob, bob->reverse(), bob->clone(), bob->reverse(), Delay::create(2.4f));
  Action* a = n->runAction(Repeat::create(cycle, 0xFFFFFFF));
  a->setTag(10);
  frames.step(6);
  EXPECT_NEAR(n->position().y, 62, 1e-3);
  frames.step(6);
  EXPECT_NEAR(n->position().y, 50, 1e-3);
  frames.step(60 * 28);  // ten cycles of 2.8 s later it is still going
  EXPECT_EQ(n->getActionByTag(10), a);
  EXPECT_NEAR(n->position().y, 50, 1e-3);
  frames.step(3);
  n->stopActionByTag(10);
  float y = n->position().y;
  frames.step(30);
  EXPECT_EQ(n->position().y, y);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(CompositeActionsTest, RepeatRestartsRelativeActionsAndCounts) {
  Node* n = addNode();
  RefPtr<Repeat> r(Repeat::create(MoveBy::create(0.1f, Point(12, 0)), 3));
  n->runAction(r.get());
  frames.step(12);
  EXPECT_NEAR(n->position().x, 24, 1e-3);
  EXPECT_EQ(r->completed(), 2u);
  frames.step(6);
  EXPECT_NEAR(n->position().x, 36, 1e-3);
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(CompositeActionsTest, ForeverSpinsUntilStopped) {
  Node* n = addNode();
  Action* spin = n->runAction(Forever::create(RotateBy::create(0.5f, 360)));
  frames.step(120);
  EXPECT_NEAR(n->rotation(), 4 * 360, 1e-2);
  EXPECT_FALSE(spin->isDone());
  frames.step(15);
  n->stopAction(spin);
  float r = n->rotation();
  frames.step(60);
  EXPECT_EQ(n->rotation(), r);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(CompositeActionsTest, CycleOfOnlyInstantActionsRunsOncePerFrame) {
  Node* n = addNode();
  int forever = 0, repeat = 0;
  n->runAction(Forever::create(Call::create([&](Node*) { ++forever; })));
  n->runAction(Repeat::create(Sequence::create(Call::create([&](Node*) { ++repeat; }), Show::create()), 3));
  frames.step(5);
  EXPECT_EQ(forever, 5);
  EXPECT_EQ(repeat, 3);
  EXPECT_EQ(n->runningActionCount(), 1u);
}

TEST_F(CompositeActionsTest, SequenceFromAnArraySkipsWhatIsNotAnAction) {
  Node* n = addNode();
  RefPtr<RefArray> steps(RefArray::create());
  steps->add(MoveBy::create(0.1f, Point(5, 0)));
  steps->add(RefArray::create());  // not an action
  steps->add(MoveBy::create(0.1f, Point(0, 7)));
  auto* s = Sequence::create(steps.get());
  EXPECT_EQ(s->size(), 2u);
  n->runAction(s);
  frames.step(12);
  EXPECT_NEAR(n->position().x, 5, 1e-3);
  EXPECT_NEAR(n->position().y, 7, 1e-3);
}

TEST_F(CompositeActionsTest, StopInsideTheTimelineLeavesTheRestUnrun) {
  Node* n = addNode();
  bool after = false;
  n->runAction(Sequence::create(MoveBy::create(0.2f, Point(20, 0)),
                                Call::create([](Node* node) { node->stopAllActions(); }),
                                Call::create([&](Node*) { after = true; })));
  frames.step(30);
  EXPECT_FALSE(after);
  EXPECT_NEAR(n->position().x, 20, 1e-3);
}

TEST_F(CompositeActionsTest, DurationsReversesAndClones) {
  auto* move = MoveBy::create(0.2f, Point(10, 0));
  auto* seq = Sequence::create(move, Delay::create(0.3f), ScaleBy::create(0.5f, 2));
  EXPECT_FLOAT_EQ(seq->duration(), 1.0f);
  EXPECT_FLOAT_EQ(Parallel::create(Delay::create(0.3f), Delay::create(0.7f))->duration(), 0.7f);
  EXPECT_FLOAT_EQ(Repeat::create(Delay::create(0.25f), 4)->duration(), 1.0f);
  EXPECT_GE(Forever::create(Delay::create(1))->duration(), Action::kForever);
  EXPECT_GE(Sequence::create(Delay::create(1), Forever::create(Delay::create(1)))->duration(),
            Action::kForever);
  // A sequence with a part that has no reverse has none.
  EXPECT_EQ(Sequence::create(move, MoveTo::create(1, Point()))->reverse(), nullptr);

  // The reverse of a sequence runs the reversed parts backwards.
  Node* n = addNode();
  auto* there = Sequence::create(MoveBy::create(0.1f, Point(10, 0)), MoveBy::create(0.1f, Point(0, 10)));
  n->runAction(Sequence::create(there, there->reverse(), there->clone()));
  frames.step(24);
  EXPECT_NEAR(n->position().x, 0, 1e-3);
  EXPECT_NEAR(n->position().y, 0, 1e-3);
  frames.step(12);
  EXPECT_NEAR(n->position().x, 10, 1e-3);
  EXPECT_NEAR(n->position().y, 10, 1e-3);
}

TEST_F(CompositeActionsTest, LongTimelineKeepsOneRunningActionAndDoesNotDrift) {
  // 1000 moves of 0.02 s with a call after each: 2000 steps, 20 s.
  Node* n = addNode();
  int calls = 0;
  RefPtr<RefArray> steps(RefArray::create());
  for (int i = 0; i < 1000; ++i) {
    steps->add(MoveBy::create(0.02f, Point(1, 0)));
    steps->add(Call::create([&](Node*) { ++calls; }));
  }
  n->runAction(Sequence::create(steps.get()));
  frames.step(1199);
  EXPECT_EQ(n->runningActionCount(), 1u);
  EXPECT_LT(calls, 1000);
  frames.step(1);
  EXPECT_EQ(calls, 1000);
  EXPECT_NEAR(n->position().x, 1000, 1e-2);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(CompositeActionsTest, EmptyCompositesFinishAtOnce) {
  Node* n = addNode();
  n->runAction(Sequence::createFromList({}));
  n->runAction(Parallel::createFromList({}));
  n->runAction(Repeat::create(Delay::create(1), 0));
  frames.step(1);
  EXPECT_EQ(n->runningActionCount(), 0u);
  EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
}

}  // namespace
}  // namespace trestle
