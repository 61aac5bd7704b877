// The single actions: state at half time and at the end, from a given start.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ActionTestWorld.h"
#include "trestle/actions/Action.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/FadeActions.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/RotateActions.h"
#include "trestle/actions/ScaleActions.h"

namespace trestle {
namespace {

using ActionTest = ActionTestWorld;

// The properties the actions here can change, read together so that a case also catches a change
// to one it should leave alone.
struct NodeState {
  Point position;
  float scaleX, scaleY, rotation;
  int opacity;
  bool visible;
};

// The values fill NodeState by position, so their order must follow its fields.
NodeState stateOf(const Node* n) {
  return {n->position(), n->scaleX(), n->scaleY(), n->rotation(), n->opacity(), n->isVisible()};
}

// Floats get a tolerance because time arrives in steps of 1/60 s that add up inexactly; opacity is
// a whole number and must match exactly.
void expectState(const NodeState& got, const NodeState& want) {
  EXPECT_NEAR(got.position.x, want.position.x, 1e-3);
  EXPECT_NEAR(got.position.y, want.position.y, 1e-3);
  EXPECT_NEAR(got.scaleX, want.scaleX, 1e-5);
  EXPECT_NEAR(got.scaleY, want.scaleY, 1e-5);
  EXPECT_NEAR(got.rotation, want.rotation, 1e-3);
  EXPECT_EQ(got.opacity, want.opacity);
  EXPECT_EQ(got.visible, want.visible);
}

// Runs a table of actions, each on its own node, and compares the full state at 0.25 s and 0.5 s
// with the table.
TEST_F(ActionTest, HalfTimeAndEndStates) {
  // Every action lasts 0.5 s (or is instant); states after 15 and 30
  // frames at 1/60 s. Start: position (10, 20), scale 2, rotation 350,
  // opacity 200, visible, unless `prepare` says otherwise.
  struct Case {
    const char* name;
    std::function<Action*()> make;
    // Called after runAction and before the first frame; null when the common start state fits.
    std::function<void(Node*)> prepare;
    NodeState half, end;
  };
  const NodeState s0{{10, 20}, 2, 2, 350, 200, true};
  // s0 with one property changed.
  auto pos = [&](float x, float y) {
    NodeState s = s0;
    s.position = {x, y};
    return s;
  };
  auto scaled = [&](float x, float y) {
    NodeState s = s0;
    s.scaleX = x;
    s.scaleY = y;
    return s;
  };
  auto turned = [&](float r) {
    NodeState s = s0;
    s.rotation = r;
    return s;
  };
  auto faded = [&](int o) {
    NodeState s = s0;
    s.opacity = o;
    return s;
  };
  NodeState hidden = s0;
  hidden.visible = false;
  // From 5 the way to -5 is -10 and passes 0 at half time. Had the action read its start of 350 in
  // runAction, it would turn by +5 and stand at 352.5 there.
  auto tiltedTo5 = [](Node* n) { n->setRotation(5); };
  auto hide = [](Node* n) { n->setVisible(false); };

  // Half-time values lie midway between start and end: MoveTo gives 10 + 100 / 2 = 60 and 20 - 100
  // / 2 = -30, and ScaleBy takes x from 2 to 2 * 1.5 = 3 by way of 2.5. Instant actions and the
  // zero-length ScaleTo show their end state in both columns. Rotation is not folded back into 0
  // to 360, so -720 from 350 ends at -370. Half of 255 is 127.5, expected as 128.
  const Case cases[] = {
      {"MoveTo", [] { return MoveTo::create(0.5f, Point(110, -80)); }, nullptr, pos(60, -30), pos(110, -80)},
      {"MoveBy", [] { return MoveBy::create(0.5f, Point(0, 12)); }, nullptr, pos(10, 26), pos(10, 32)},
      {"MoveBy reverse", [] { return MoveBy::create(0.5f, Point(0, 12))->reverse(); }, nullptr, pos(10, 14),
       pos(10, 8)},
      {"ScaleTo uniform", [] { return ScaleTo::create(0.5f, 1); }, nullptr, scaled(1.5f, 1.5f), scaled(1, 1)},
      {"ScaleTo x/y", [] { return ScaleTo::create(0.5f, 4, 0); }, nullptr, scaled(3, 1), scaled(4, 0)},
      {"ScaleBy", [] { return ScaleBy::create(0.5f, 1.5f, 0.5f); }, nullptr, scaled(2.5f, 1.5f),
       scaled(3, 1)},
      {"ScaleTo at once", [] { return ScaleTo::create(0, 1); }, nullptr, scaled(1, 1), scaled(1, 1)},
      {"RotateBy", [] { return RotateBy::create(0.5f, -720); }, nullptr, turned(-10), turned(-370)},
      // From 350 to 10 the short way is +20, through 360.
      {"RotateTo short way", [] { return RotateTo::create(0.5f, 10); }, nullptr, turned(360), turned(370)},
      {"RotateTo shake", [] { return RotateTo::create(0.5f, -5); }, tiltedTo5, turned(0), turned(-5)},
      {"FadeTo", [] { return FadeTo::create(0.5f, 100); }, nullptr, faded(150), faded(100)},
      // Fixed end points whatever the opacity at the start.
      {"FadeIn", [] { return FadeIn::create(0.5f); }, nullptr, faded(128), faded(255)},
      {"FadeOut", [] { return FadeOut::create(0.5f); }, nullptr, faded(128), faded(0)},
      {"Delay", [] { return Delay::create(0.5f); }, nullptr, s0, s0},
      {"Hide", [] { return Hide::create(); }, nullptr, hidden, hidden},
      {"Show", [] { return Show::create(); }, hide, s0, s0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = addNode();
    n->setPosition(s0.position);
    n->setScale(2);
    n->setRotation(s0.rotation);
    n->setOpacity(200);
    // Start values are read when the action starts, not when it is run.
    n->runAction(c.make());
    if (c.prepare) c.prepare(n);
    frames.step(15);
    expectState(stateOf(n), c.half);
    frames.step(15);
    expectState(stateOf(n), c.end);
    // A finished action must leave the node, the instant ones included.
    EXPECT_EQ(n->runningActionCount(), 0u);
    n->removeFromParent();
  }
}

// Scales by the factors and back, 0.1 s or 6 frames each way. Start scales other than 1 tell a
// true inverse from a return to 1: 0.55 * 2.5 = 1.375, then back to 0.55.
TEST_F(ActionTest, ScaleByThenItsReverseReturnsToTheStartScale) {
  struct Case {
    float startX, startY, factorX, factorY;
  };
  const Case cases[] = {{1, 1, 1.2f, 1.2f}, {0.8f, 0.8f, 1.2f, 1.2f}, {0.55f, 1.3f, 2.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factorX);
    Node* n = addNode();
    n->setScaleX(c.startX);
    n->setScaleY(c.startY);
    auto* by = ScaleBy::create(0.1f, c.factorX, c.factorY);
    // The reverse is made before anything runs, so it has to rest on the factors, not on a start
    // scale.
    n->runAction(Sequence::create(by, by->reverse()));
    frames.step(6);
    EXPECT_NEAR(n->scaleX(), c.startX * c.factorX, 1e-5);
    frames.step(6);
    EXPECT_NEAR(n->scaleX(), c.startX, 1e-5);
    EXPECT_NEAR(n->scaleY(), c.startY, 1e-5);
    EXPECT_EQ(n->runningActionCount(), 0u);
    n->removeFromParent();
  }
}

TEST_F(ActionTest, ReversesAndClonesHaveTheSameDuration) {
  // None of these is run, so the duration must already be known from create.
  Action* actions[] = {MoveBy::create(0.3f, Point(1, 2)), ScaleBy::create(0.4f, 2),
                       RotateBy::create(0.5f, 90), FadeIn::create(0.6f), Delay::create(0.7f)};
  for (Action* a : actions) {
    ASSERT_NE(a->reverse(), nullptr);
    EXPECT_FLOAT_EQ(a->reverse()->duration(), a->duration());
    ASSERT_NE(a->clone(), nullptr);
    EXPECT_FLOAT_EQ(a->clone()->duration(), a->duration());
  }
  // MoveTo knows its target but no start to go back to, so its reverse is null.
  EXPECT_EQ(MoveTo::create(1, Point())->reverse(), nullptr);
}

}  // namespace
}  // namespace trestle
