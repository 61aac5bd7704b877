// The action trace: starts, ends, stops and calls at their virtual times,
// wherever frame boundaries fall and whatever the time scale; parts of
// sequences, parallel groups and repeats; easing shown as one action.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/Easing.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/testing/ActionTrace.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

using Kind = ActionTrace::Kind;

// One expected trace entry; `time` is in trace seconds, compared with a small tolerance.
struct Expected {
  Kind kind;
  const char* action;
  double time;
};

// Compares events pairwise in trace order. The size check is an ASSERT because the loop indexes
// both lists; it leaves only this helper, not the calling test.
void expectEvents(const ActionTrace& trace, const std::vector<Expected>& expected) {
  std::vector<ActionTrace::Event> events = trace.events();
  ASSERT_EQ(events.size(), expected.size()) << trace.dump();
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i) + "\n" + trace.dump());
    EXPECT_EQ(events[i].kind, expected[i].kind);
    EXPECT_EQ(events[i].actionName, expected[i].action);
    // Durations are floats, so 0.3f is not exactly 0.3 and an exact comparison would fail.
    EXPECT_NEAR(events[i].time, expected[i].time, 1e-5);
  }
}

class ActionTraceTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // addNode() attaches to the running scene, so one must exist before a test body starts.
    Director::instance().runWithScene(Scene::create());
  }
  Node* addNode(const char* label) {
    Node* n = Node::create();
    Director::instance().runningScene()->addChild(n);
    // The label is what events report as nodeName.
    trace.label(n, label);
    return n;
  }
  // Returns the action with its own type, so labels can be put on parts inside nested create()
  // calls.
  template <class A>
  A* named(A* action, const char* label) {
    trace.label(action, label);
    return action;
  }
  ActionTrace trace;
};

TEST_F(ActionTraceTest, ThreeStepSequenceAtItsVirtualTimes) {
  struct Case {
    const char* name;
    double dt;
    float scale;
  };
  // 0.3 s falls on a frame boundary only in the first case.
  const Case cases[] = {{"60 per second", 1.0 / 60, 1.0f},
                        {"odd frames", 0.035, 1.0f},
                        {"top speed", 1.0 / 60, 3.5f},
                        {"slow frames, speed 1.2", 0.1, 1.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    // Clearing the trace drops its events but the cases share one running clock, so each case
    // measures from its own start.
    double begin = trace.now();
    Director::instance().scheduler().setTimeScale(c.scale);
    Node* hero = addNode("hero");
    int hits = 0;
    hero->runAction(named(Sequence::create(named(MoveBy::create(0.3f, Point(0, 50)), "attack"),
                                           named(Call::create([&](Node*) { ++hits; }), "hit"),
                                           named(Delay::create(0.5f), "wait")),
                          "timeline"));
    FrameDriver driver(c.dt);
    // A finished sequence leaves the node, which is the sign to stop stepping.
    ASSERT_TRUE(driver.advanceUntil([&] { return hero->runningActionCount() == 0; }, 5));
    EXPECT_EQ(hits, 1);
    std::vector<Expected> expected = {
        {Kind::Start, "timeline", 0}, {Kind::Start, "attack", 0}, {Kind::End, "attack", 0.3},
        {Kind::Start, "hit", 0.3},    {Kind::Call, "hit", 0.3},   {Kind::End, "hit", 0.3},
        {Kind::Start, "wait", 0.3},   {Kind::End, "wait", 0.8},   {Kind::End, "timeline", 0.8},
    };
    // The table is written relative to the start of the case; this shifts it to the trace's clock.
    for (Expected& e : expected) e.time += begin;
    expectEvents(trace, expected);
    for (const auto& e : trace.events()) EXPECT_EQ(e.nodeName, "hero");
    // The call ran in the frame whose scaled time first reached 0.3 s.
    double step = static_cast<float>(c.dt * c.scale);
    auto callFrame = trace.eventsNamed("hit").front().frame;
    auto firstFrame = trace.eventsNamed("timeline").front().frame;
    // The first frame counts as 1, hence the + 1. At 60 per second 0.3 s takes 18 frames; steps of
    // 0.035 take 8.57, so 9; speed 3.5 gives steps of 0.0583 and 6 frames; speed 1.2 gives steps
    // of 0.12 and 3. The 1e-6 keeps a quotient a hair above 18 from rounding up to 19.
    EXPECT_EQ(callFrame - firstFrame + 1, static_cast<uint64_t>(std::ceil(0.3 / step - 1e-6)));
    // The next case adds its own hero under the same label.
    hero->removeFromParent();
  }
}

TEST_F(ActionTraceTest, PartsOfParallelGroupsAndRepeats) {
  Node* hero = addNode("hero");
  // The group lasts 0.31 s, three beats add 0.75 s, and the closing call takes no time, so the
  // root ends at 1.06 s.
  hero->runAction(
      named(Sequence::create(
                named(Parallel::create(named(Delay::create(0.31f), "long"),
                                       named(Sequence::create(named(Delay::create(0.1f), "a"),
                                                              named(Call::create([](Node*) {}), "mid")),
                                             "inner"),
                                       named(Delay::create(0.305f), "short")),
                      "group"),
                named(Repeat::create(named(Delay::create(0.25f), "beat"), 3), "beats"),
                named(Call::create([](Node*) {}), "after")),
            "root"));
  // A repeated group ends with its longest part each time.
  Node* enemy = addNode("enemy");
  enemy->runAction(
      named(Repeat::create(named(Parallel::create(Delay::create(0.31f), Delay::create(0.305f)), "pair"), 2),
            "pairs"));
  // Two seconds outlast both trees: 1.06 s for the hero and 0.62 s for the enemy.
  frames.advance(2);
  EXPECT_NEAR(*trace.endOf("pairs"), 0.62, 1e-5);
  // A start and an end for each of the two rounds. This must hold before index 2 is read below.
  ASSERT_EQ(trace.eventsNamed("pair").size(), 4u);
  EXPECT_NEAR(trace.eventsNamed("pair")[2].time, 0.31, 1e-5);  // the second start
  EXPECT_NEAR(*trace.endOf("inner"), 0.1, 1e-5);
  // The last listed part finishes 0.005 s before the longest one, less than a frame, so the
  // group's end cannot simply be taken from whichever part was stepped last.
  EXPECT_NEAR(*trace.endOf("short"), 0.305, 1e-5);
  EXPECT_NEAR(*trace.endOf("group"), 0.31, 1e-5);  // the longest part, not the last stepped
  std::vector<double> beatStarts, beatEnds;
  for (const auto& e : trace.eventsNamed("beat")) {
    if (e.kind == Kind::Start) beatStarts.push_back(e.time);
    if (e.kind == Kind::End) beatEnds.push_back(e.time);
  }
  ASSERT_EQ(beatStarts.size(), 3u);
  ASSERT_EQ(beatEnds.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Each beat starts where the one before it ended, not at a frame boundary: 0.31, 0.56 and 0.81
    // s.
    EXPECT_NEAR(beatStarts[i], 0.31 + 0.25 * i, 1e-5);
    EXPECT_NEAR(beatEnds[i], 0.31 + 0.25 * (i + 1), 1e-5);
  }
  EXPECT_NEAR(trace.callTimes("mid").at(0), 0.1, 1e-5);
  // An instant action is dated by the leftover of its frame, so it falls exactly where the last
  // beat ends.
  EXPECT_NEAR(trace.callTimes("after").at(0), 1.06, 1e-5);
  EXPECT_NEAR(*trace.endOf("root"), 1.06, 1e-5);
  // Everything is listed by time.
  auto events = trace.events();
  // Equal times are allowed, since an end and the next start coincide; the margin absorbs
  // rounding.
  for (size_t i = 1; i < events.size(); ++i) EXPECT_LE(events[i - 1].time, events[i].time + 1e-7);
}

TEST_F(ActionTraceTest, StopsAreDatedByWhatStoppedThem) {
  Node* hero = addNode("hero");
  Node* enemy = addNode("enemy");
  // A call at 0.2 s stops everything on its own node: the sequence stops
  // then, the part after the call never starts.
  hero->runAction(named(Sequence::create(named(Delay::create(0.2f), "wait"),
                                         named(Call::create([](Node* n) { n->stopAllActions(); }), "halt"),
                                         named(Delay::create(1), "never")),
                        "timeline"));
  Action* march = enemy->runAction(named(MoveBy::create(1, Point(0, -100)), "march"));
  FrameDriver odd(0.035);
  // The call fires in the sixth frame, which runs from 0.175 to 0.21 s, yet its events are dated
  // 0.2.
  odd.step(15);              // 0.525 s
  enemy->stopAction(march);  // test code between frames
  // The end of "halt" comes before the stop of "timeline" because an instant action reports its
  // step before doing its work. "march" was cut off at 0.525 s of its 1 s, so it has a stop and no
  // end.
  expectEvents(trace, {{Kind::Start, "timeline", 0},
                       {Kind::Start, "wait", 0},
                       {Kind::Start, "march", 0},
                       {Kind::End, "wait", 0.2},
                       {Kind::Start, "halt", 0.2},
                       {Kind::Call, "halt", 0.2},
                       {Kind::End, "halt", 0.2},
                       {Kind::Stop, "timeline", 0.2},
                       {Kind::Stop, "march", 0.525}});
  // Just the start and the stop of "march"; the hero's events are filtered out.
  EXPECT_EQ(trace.eventsOn(enemy).size(), 2u);
  EXPECT_EQ(trace.eventsOn(enemy).back().nodeName, "enemy");
}

TEST_F(ActionTraceTest, ActionRunFromACallStartsWithTheNextFrame) {
  Node* hero = addNode("hero");
  Node* number = addNode("number");
  hero->runAction(Sequence::create(Delay::create(0.3f), Call::create([number](Node*) {
                                     number->runAction(MoveBy::create(0.5f, Point(0, 150)));
                                   })));
  FrameDriver odd(0.035);
  // 30 frames make 1.05 s, enough for the move to finish at 0.815.
  odd.step(30);
  // The call fires at 0.3 s inside the frame that ends at 0.315 s; the move
  // it runs makes its first step in the next frame, so it starts at 0.315.
  EXPECT_NEAR(trace.callTimes("Call").at(0), 0.3, 1e-5);
  // Checked first because the next line dereferences the result. Unlabelled actions go by their
  // type name.
  ASSERT_TRUE(trace.startOf("MoveBy"));
  EXPECT_NEAR(*trace.startOf("MoveBy"), 0.315, 1e-5);
  // The full 0.5 s counts from the start of the move's first frame, not from the call at 0.3 s.
  EXPECT_NEAR(*trace.endOf("MoveBy"), 0.815, 1e-5);
  EXPECT_EQ(trace.eventsOn(number).front().nodeName, "number");
}

TEST_F(ActionTraceTest, EasedActionIsOneActionAndNamesShowInTheDump) {
  // Added without addNode(), so it has no label and the dump must fall back on its type and tag.
  Node* card = Node::create();
  card->setTag(3);
  Director::instance().runningScene()->addChild(card);
  card->runAction(
      Sequence::create(EaseOut::create(MoveBy::create(0.2f, Point(0, 10)), 2), Delay::create(0.1f)));
  frames.advance(0.5);
  std::vector<std::string> names;
  // The parentheses join the space to the std::string first, so the outer + has a string on its
  // right.
  for (const auto& e : trace.events()) names.push_back(ActionTrace::kindName(e.kind) + (" " + e.actionName));
  // The wrapped MoveBy has no entries of its own; it shows up only inside the name of its easing.
  EXPECT_EQ(names, (std::vector<std::string>{"start Sequence", "start EaseOut(MoveBy)", "end EaseOut(MoveBy)",
                                             "start Delay", "end Delay", "end Sequence"}));
  EXPECT_NEAR(*trace.endOf("EaseOut(MoveBy)"), 0.2, 1e-5);
  // The kind is padded in the dump, so "end" is followed by three spaces.
  EXPECT_NE(trace.dump().find("end   EaseOut(MoveBy) on Node tag 3"), std::string::npos) << trace.dump();
  // The sequence is over at 0.3 s, but the trace's clock keeps following the updates.
  EXPECT_NEAR(trace.now(), 0.5, 1e-6);
}

}  // namespace
}  // namespace trestle
