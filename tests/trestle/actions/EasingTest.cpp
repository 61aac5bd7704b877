#include <gtest/gtest.h>

#include <cmath>

#include "ActionTestWorld.h"
#include "trestle/actions/Easing.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/actions/ScaleActions.h"

namespace trestle {
namespace {

using EasingTest = ActionTestWorld;

TEST_F(EasingTest, CurvesStartAtZeroEndAtOneAndPassTheirQuarterAndHalfPoints) {
  struct Case {
    const char* name;
    EaseAction* ease;
    float atQuarter, atHalf;
  };
  auto inner = [] { return MoveBy::create(1, Point(100, 0)); };
  const Case cases[] = {
      {"in rate 2", EaseIn::create(inner(), 2), 0.0625f, 0.25f},
      {"in rate 1", EaseIn::create(inner(), 1), 0.25f, 0.5f},
      {"out rate 2", EaseOut::create(inner(), 2), 0.5f, std::sqrt(0.5f)},
      {"out rate 0.5", EaseOut::create(inner(), 0.5f), 0.0625f, 0.25f},
      {"expo out", EaseExpoOut::create(inner()), 1 - std::pow(2.0f, -2.5f), 0.96875f},
      {"bounce out", EaseBounceOut::create(inner()), 0.47265625f, 0.765625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.ease, nullptr);
    EXPECT_NEAR(c.ease->ease(0), 0, 1e-6);
    EXPECT_NEAR(c.ease->ease(0.25f), c.atQuarter, 1e-5);
    EXPECT_NEAR(c.ease->ease(0.5f), c.atHalf, 1e-5);
    EXPECT_NEAR(c.ease->ease(1), 1, 1e-6);
    EXPECT_FLOAT_EQ(c.ease->duration(), 1);
  }
}

TEST_F(EasingTest, ExpoOutScaleEndsExactlyOnItsEndValue) {
  // The toast's pop-in: 0.1 -> 1 in 0.3 s, eased.
  Node* n = addNode();
  n->setScale(0.1f);
  n->runAction(EaseExpoOut::create(ScaleTo::create(0.3f, 1)));
  frames.step(1);
  float first = n->scale();
  EXPECT_GT(first, 0.1f);
  EXPECT_LT(first, 1.0f);
  frames.step(8);  // half time: most of the way already
  EXPECT_NEAR(n->scale(), 0.1f + 0.9f * 0.96875f, 1e-3);
  frames.step(9);
  EXPECT_EQ(n->scale(), 1.0f);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(EasingTest, BounceOutMoveLandsOnTheEndPoint) {
  Node* n = addNode();
  n->runAction(EaseBounceOut::create(MoveTo::create(0.5f, Point(0, -200))));
  frames.step(30);
  EXPECT_EQ(n->position().y, -200);
}

TEST_F(EasingTest, MissingInnerActionGivesNull) {
  EXPECT_EQ(EaseExpoOut::create(nullptr), nullptr);
  EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
}

}  // namespace
}  // namespace trestle
