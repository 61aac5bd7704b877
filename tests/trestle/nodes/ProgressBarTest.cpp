// Bar progress timers: the percentage (clamped) and the part of the sprite
// it shows for the usual midpoint / change-rate settings.
#include <gtest/gtest.h>

#include "trestle/nodes/ProgressBar.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

class ProgressBarTest : public HeadlessTest {
 protected:
  ProgressBar* makeBar() {
    assets().image("ui/bar.png", 200, 20);
    return ProgressBar::create(Sprite::create("ui/bar.png"));
  }
};

// Each row sets a midpoint, a rate and a percentage, then reads back the clamped percentage and
// the visible part as fractions of the sprite.
TEST_F(ProgressBarTest, PercentageDecidesTheVisiblePart) {
  struct Case {
    const char* name;
    Point midpoint, rate;
    float set;
    float percentage;
    Rect fraction;
  };
  // An axis with rate 1 shrinks to the percentage, and one with rate 0 stays full. The start is
  // midpoint * (1 - size): from the right at 25 % that is 1 * 0.75 = 0.75, and from the middle at
  // 50 % it is 0.5 * 0.5 = 0.25.
  const Case cases[] = {
      {"from the left, empty", {0, 0}, {1, 0}, 0, 0, {0, 0, 0, 1}},
      {"from the left, 25 %", {0, 0}, {1, 0}, 25, 25, {0, 0, 0.25f, 1}},
      {"from the left, full", {0, 0}, {1, 0}, 100, 100, {0, 0, 1, 1}},
      {"above 100 is full", {0, 0}, {1, 0}, 130, 100, {0, 0, 1, 1}},
      {"below 0 is empty", {0, 0}, {1, 0}, -5, 0, {0, 0, 0, 1}},
      {"from the right", {1, 0}, {1, 0}, 25, 25, {0.75f, 0, 0.25f, 1}},
      {"from the bottom", {0, 0}, {0, 1}, 50, 50, {0, 0, 1, 0.5f}},
      {"from the middle, both axes", {0.5f, 0.5f}, {1, 1}, 50, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
  };
  // One bar serves all rows, so each row has to set all three values; nothing may carry over from
  // the row before.
  ProgressBar* bar = makeBar();
  ASSERT_NE(bar, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.set);
    EXPECT_FLOAT_EQ(bar->percentage(), c.percentage);
    EXPECT_EQ(bar->visibleFraction(), c.fraction);
  }
}

TEST_F(ProgressBarTest, WrapsItsSprite) {
  ProgressBar* bar = makeBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->contentSize(), Size(200, 20));
  EXPECT_EQ(bar->midpoint(), Point(0, 0));
  EXPECT_EQ(bar->barChangeRate(), Point(1, 0));
  EXPECT_EQ(bar->percentage(), 0);
  bar->setPercentage(40);
  // With the default settings the bar fills from the left: 40 % of 200 is 80, at full height.
  EXPECT_EQ(bar->visibleRect(), Rect(0, 0, 80, 20));
  EXPECT_EQ(ProgressBar::create(nullptr), nullptr);
}

}  // namespace
}  // namespace trestle
