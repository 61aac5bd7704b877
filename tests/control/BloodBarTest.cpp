// The value bar: layout of background, fill and tip, the fill value, the
// action selection of BarAction and the gain preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "control/BloodBar.h"
#include "trestle/actions/Call.h"
#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/base/RefArray.h"

namespace widgets_test {
namespace {

using trestle::Point;

class BloodBarTest : public WidgetWorld {
 protected:
  // The image sizes carry the expected numbers: a 280 x 20 fill centred in a 300 x 30 background
  // starts at x = (300 - 280) / 2 = 10 with its middle at y = 15. The images must be there before
  // createBloodBar is called with their paths.
  void SetUp() override {
    WidgetWorld::SetUp();
    assets()
        .image("ui/barBg.png", 300, 30)
        .image("ui/barFill.png", 280, 20)
        .image("ui/Bloodlight.png", 10, 20)
        .image("ui/backExp.png", 280, 20);
    bar = new BloodBar();
    bar->createBloodBar("ui/barBg.png", "ui/barFill.png");
    scene->addChild(bar);
    bar->release();
  }
  // n actions, each taking 0.1 s and then noting its number (1-based).
  trestle::RefArray* numbered(int n) {
    // The number is noted only after the delay, so an action that was stopped early leaves no
    // trace in `ran`.
    trestle::RefArray* actions = trestle::RefArray::create();
    for (int i = 1; i <= n; ++i)
      actions->add(
          trestle::Sequence::create(trestle::Delay::create(0.1f),
                                    trestle::Call::create([this, i](trestle::Node*) { ran.push_back(i); })));
    return actions;
  }
  // Counts by image and not through bar->preview(), so a leftover preview that the bar has lost
  // track of would show up too.
  int previews() const {
    int n = 0;
    for (trestle::Ref* r : bar->background()->children())
      if (image(static_cast<trestle::Node*>(r)) == "ui/backExp.png") ++n;
    return n;
  }

  BloodBar* bar = nullptr;
  std::vector<int> ran;
};

TEST_F(BloodBarTest, FillGrowsFromTheLeftEndWithTheTipOnItsRightEnd) {
  ASSERT_NE(bar->background(), nullptr);
  ASSERT_NE(bar->fill(), nullptr);
  EXPECT_EQ(bar->fill()->parent(), bar->background());
  // With the anchor on the left edge, scaling moves only the right end. At 0.25 the fill is 70
  // points wide and still starts at x = 10.
  EXPECT_EQ(bar->fill()->anchorPoint(), Point(0, 0.5f));
  EXPECT_EQ(bar->fill()->position(), Point(10, 15));
  EXPECT_EQ(bar->fill()->zOrder(), 1);
  trestle::Sprite* tip = childShowing(bar->fill(), "ui/Bloodlight.png");
  ASSERT_NE(tip, nullptr);
  // The tip is a child of the fill, so its place is given in the fill's unscaled size and it
  // travels with the right end. Half its width of 10 is taken off the 280.
  EXPECT_EQ(tip->position(), Point(280 - 5, 10));

  bar->setBloodBarValue(0.25f);
  EXPECT_FLOAT_EQ(bar->fill()->scaleX(), 0.25f);
  bar->setBloodBarValue(1.5f);  // not clamped
  EXPECT_FLOAT_EQ(bar->fill()->scaleX(), 1.5f);
}

// Without createBloodBar there is neither background nor fill, and each call has to do nothing
// instead of reaching for them.
TEST_F(BloodBarTest, NothingBeforeCreate) {
  auto* empty = new BloodBar();
  EXPECT_EQ(empty->background(), nullptr);
  EXPECT_EQ(empty->childCount(), 0u);
  empty->setBloodBarValue(0.5f);
  empty->showAddExp(0.5f);
  empty->BarAction(numbered(2));
  EXPECT_EQ(empty->isRun(), 0);
  empty->release();
}

struct BarCase {
  const char* name;
  int count;
  std::vector<int> runs;
};

class BloodBarActionTest : public BloodBarTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BloodBarActionTest, RunsTheChosenActionsInOrder) {
  // The call picks from the list before running it. Up to three actions run as given; from longer
  // lists the first and the last two are kept, so five become 1, 4, 5.
  bar->BarAction(numbered(GetParam().count));
  EXPECT_EQ(bar->isRun(), GetParam().runs.empty() ? 0 : 1);
  // One second is ample for at most three actions of 0.1 s, so the bar must report that it is idle
  // again.
  frames.advance(1.0);
  EXPECT_EQ(ran, GetParam().runs);
  EXPECT_EQ(bar->isRun(), 0);
  EXPECT_TRUE(logs().contains("0arrTmp.count=" + std::to_string(GetParam().runs.size())));
}

INSTANTIATE_TEST_SUITE_P(Cases, BloodBarActionTest,
                         ::testing::Values(BarCase{"None", 0, {}}, BarCase{"Three", 3, {1, 2, 3}},
                                           BarCase{"Four", 4, {1, 3, 4}}, BarCase{"Five", 5, {1, 4, 5}}),
                         [](const ::testing::TestParamInfo<BarCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(BloodBarTest, NewActionsStopTheRunningOnes) {
  bar->BarAction(numbered(2));
  // Half-way through the first action, so nothing has been noted yet. Had the old run gone on, its
  // numbers would appear beside the single 1 of the new one.
  frames.advance(0.05);
  bar->BarAction(numbered(1));
  frames.advance(1.0);
  EXPECT_EQ(ran, std::vector<int>{1});
}

// Unlike the fill, the preview stops at full width, while the log keeps the value as it was passed
// in.
TEST_F(BloodBarTest, PreviewIsClampedBlinksAndIsSingle) {
  bar->showAddExp(1.5f);
  ASSERT_NE(bar->preview(), nullptr);
  EXPECT_FLOAT_EQ(bar->preview()->scaleX(), 1.0f);
  EXPECT_TRUE(bar->preview()->isVisible());
  EXPECT_EQ(bar->preview()->zOrder(), 0);  // under the fill
  EXPECT_EQ(bar->preview()->anchorPoint(), Point(0, 0.5f));
  EXPECT_EQ(bar->preview()->position(), Point(10, 15));
  EXPECT_TRUE(logs().contains("exp=1.500000"));
  frames.advance(0.5);
  EXPECT_LT(bar->preview()->opacity(), 200);  // fading out
  EXPECT_EQ(bar->preview()->runningActionCount(), 1u);

  // A second call must not leave the first preview behind, or two would blink on top of each
  // other.
  bar->showAddExp(0.4f);
  EXPECT_EQ(previews(), 1);
  EXPECT_FLOAT_EQ(bar->preview()->scaleX(), 0.4f);

  // A gain of 0 only makes the preview invisible and the node stays. hideAddExp() is what removes
  // it, and it may be called again with nothing there.
  bar->showAddExp(0);
  EXPECT_EQ(previews(), 1);
  EXPECT_FALSE(bar->preview()->isVisible());

  bar->hideAddExp();
  EXPECT_EQ(bar->preview(), nullptr);
  EXPECT_EQ(previews(), 0);
  bar->hideAddExp();  // nothing left to hide
}

}  // namespace
}  // namespace widgets_test
