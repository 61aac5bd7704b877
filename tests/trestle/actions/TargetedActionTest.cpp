#include <gtest/gtest.h>

#include "ActionTestWorld.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/InstantActions.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/TargetedAction.h"
#include "trestle/testing/ActionTrace.h"

namespace trestle {
namespace {

using TargetedActionTest = ActionTestWorld;

TEST_F(TargetedActionTest, StepsInTheHostsSequenceMoveTheirOwnNodes) {
  ActionTrace trace;
  Node* host = addNode();
  Node* card = addNode();
  Node* label = Node::create();  // not in the tree: steps still change it
  label->retain();
  Action* move = MoveBy::create(0.5f, Point(10, 0));
  host->runAction(Sequence::create(Delay::create(0.25f), TargetedAction::create(card, move),
                                   TargetedAction::create(label, Hide::create())));
  frames.advance(1.0);
  EXPECT_FLOAT_EQ(card->position().x, 10);
  EXPECT_FLOAT_EQ(host->position().x, 0);
  EXPECT_FALSE(label->isVisible());
  EXPECT_NEAR(trace.startOf(move).value_or(-1), 0.25, 1e-3);
  EXPECT_NEAR(trace.endOf(move).value_or(-1), 0.75, 1e-3);
  ASSERT_FALSE(trace.eventsOf(move).empty());
  EXPECT_EQ(trace.eventsOf(move).front().node, card);
  label->release();
}

TEST_F(TargetedActionTest, StoppingTheHostStopsTheInnerActionAndNullsRefused) {
  Node* host = addNode();
  Node* card = addNode();
  Action* move = MoveBy::create(1.0f, Point(10, 0));
  host->runAction(TargetedAction::create(card, move));
  frames.advance(0.5);
  host->stopAllActions();
  const float x = card->position().x;
  frames.advance(1.0);
  EXPECT_FLOAT_EQ(card->position().x, x);
  EXPECT_LT(x, 10);
  EXPECT_EQ(TargetedAction::create(nullptr, move), nullptr);
  EXPECT_EQ(TargetedAction::create(card, nullptr), nullptr);
}

}  // namespace
}  // namespace trestle
