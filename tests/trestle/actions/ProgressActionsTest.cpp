// Progress actions on a bar: from the bar's own percentage or a given one,
// in a straight line, ending exactly; a level-up style chain of fills.
#include <gtest/gtest.h>

#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/ProgressActions.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

class ProgressActionsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    Director::instance().runWithScene(Scene::create());
    assets().image("ui/Current.png", 200, 20);
  }
  ProgressBar* addBar(float percent) {
    ProgressBar* bar = ProgressBar::create(Sprite::create("ui/Current.png"));
    bar->setPercentage(percent);
    Director::instance().runningScene()->addChild(bar);
    return bar;
  }
};

TEST_F(ProgressActionsTest, PercentageOverTime) {
  struct Case {
    const char* name;
    float startsAt;
    bool fromTo;
    float from, to;
    int frame;  // of 18 (0.3 s)
    float expected;
  };
  const Case cases[] = {
      {"to: from the bar's value, half-way", 30, false, 0, 90, 9, 60},
      {"to: ends exactly", 30, false, 0, 90, 18, 90},
      {"to: downwards", 80, false, 0, 20, 9, 50},
      {"from-to: ignores the bar's value", 70, true, 10, 50, 9, 30},
      {"from-to: first frame already on the line", 70, true, 10, 70, 1, 10 + 60.0f / 18},
      {"to past 100: clamped by the bar", 50, false, 0, 150, 18, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgressBar* bar = addBar(c.startsAt);
    bar->runAction(c.fromTo ? static_cast<Action*>(ProgressFromTo::create(0.3f, c.from, c.to))
                            : ProgressTo::create(0.3f, c.to));
    frames.step(c.frame);
    EXPECT_NEAR(bar->percentage(), c.expected, 1e-3);
    bar->removeFromParent();
  }
}

TEST_F(ProgressActionsTest, LevelUpFillsTwiceThenMovesToTheRest) {
  // Two levels passed: fill to 99 % in 1 s and restart at 1 %, twice, then
  // 0.3 s to the rest.
  ProgressBar* bar = addBar(40);
  bar->runAction(Sequence::create(ProgressTo::create(1, 99), ProgressFromTo::create(1, 1, 99),
                                  ProgressFromTo::create(0.3f, 1, 35)));
  frames.step(59);
  EXPECT_NEAR(bar->percentage(), 40 + 59 * 59.0f / 60, 1e-3);
  frames.step(1);  // 99 % reached: the second fill begins in the same frame, at 1 %
  EXPECT_NEAR(bar->percentage(), 1, 1e-3);
  frames.step(1);
  EXPECT_NEAR(bar->percentage(), 1 + 98.0f / 60, 1e-3);
  frames.step(59 + 18);
  EXPECT_NEAR(bar->percentage(), 35, 1e-3);
  EXPECT_EQ(bar->runningActionCount(), 0u);
}

TEST_F(ProgressActionsTest, OnANodeThatIsNotABarItOnlyTakesItsTime) {
  Node* n = Node::create();
  Director::instance().runningScene()->addChild(n);
  n->runAction(ProgressTo::create(0.5f, 80));
  frames.step(29);
  EXPECT_EQ(n->runningActionCount(), 1u);
  frames.step(1);
  EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(ProgressActionsTest, ReverseAndClone) {
  ProgressFromTo* up = ProgressFromTo::create(0.3f, 10, 60);
  auto* down = dynamic_cast<ProgressFromTo*>(up->reverse());
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->from(), 60);
  EXPECT_EQ(down->to(), 10);
  EXPECT_FLOAT_EQ(down->duration(), 0.3f);
  ProgressBar* bar = addBar(50);
  RefPtr<ProgressTo> to(ProgressTo::create(0.3f, 80));
  bar->runAction(to.get());
  frames.step(18);
  // A clone of a used ProgressTo starts again from whatever the bar shows.
  bar->setPercentage(20);
  bar->runAction(to->clone());
  frames.step(9);
  EXPECT_NEAR(bar->percentage(), 50, 1e-3);
  EXPECT_EQ(to->reverse(), nullptr);
}

}  // namespace
}  // namespace trestle
