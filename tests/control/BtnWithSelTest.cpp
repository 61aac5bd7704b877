// The pick-list button with a check box.
#include <gtest/gtest.h>

#include <vector>

#include "ControlWorld.h"
#include "control/BtnWithSel.h"

namespace control_test {
namespace {

using trestle::Point;

// Calls onSelect() and onCheck() directly on a BtnWithSel and follows its selected state, check
// box and tick. Picker asks the button for isSelected() at the moment of the callback, so the
// recorded values tell whether the callback came before or after the flip. make() has to run
// before a press, because it gives Picker the button to ask.
class Picker : public trestle::Ref {
 public:
  void picked(void*) { selectedWhenCalled.push_back(button->isSelected()); }
  BtnWithSel* button = nullptr;
  std::vector<bool> selectedWhenCalled;
};

class BtnWithSelTest : public ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    assets().image("row.png", 200, 100).image("ui/Comm/bgCheck.png", 40, 40).image("tick.png", 30, 30);
    picker = new Picker;
  }
  void TearDown() override {
    picker->release();
    ControlWorld::TearDown();
  }
  BtnWithSel* make(const char* mark, bool selected) {
    auto* b = new BtnWithSel(mark, "row.png", btnCall(&Picker::picked), selected, Point(0.9f, 0.5f));
    b->setTagData(nullptr, picker);
    b->setAnchorPoint(Point(0, 0));
    b->setPosition(0, 0);  // covers (0..200, 0..100)
    scene->addChild(b);
    b->release();
    picker->button = b;
    return b;
  }
  // One press and release in the middle of the button.
  static bool click(BtnWithSel* b) {
    b->onSelect(Point(100, 50));
    return b->onCheck(Point(100, 50));
  }
  Picker* picker = nullptr;
};

TEST_F(BtnWithSelTest, CheckBoxSitsAtItsAnchorAndASelectedButtonShowsTheTick) {
  BtnWithSel* b = make("tick.png", true);
  trestle::Sprite* box = b->checkBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parent(), b);
  EXPECT_EQ(box->anchorPoint(), Point(0.9f, 0.5f));
  // For the 40 x 40 box on the 200 x 100 row this is x = 180 - 5 - 3 = 172 and y = 50 - 5 - 4 =
  // 41.
  EXPECT_EQ(box->position(), Point(0.9f * 200 - 40 / 8.0f - 3, 0.5f * 100 - 40 / 8.0f - 4));
  ASSERT_NE(b->tick(), nullptr);
  EXPECT_EQ(b->tick()->parent(), box);
  EXPECT_EQ(b->tick()->tag(), BtnWithSel::kTickTag);
  EXPECT_EQ(b->tick()->position(), Point(20, 20));
}

TEST_F(BtnWithSelTest, ReleaseCallsBackFirstThenFlipsTheMark) {
  BtnWithSel* b = make("tick.png", false);
  EXPECT_EQ(b->tick(), nullptr);
  EXPECT_TRUE(click(b));
  EXPECT_TRUE(b->isSelected());
  ASSERT_NE(b->tick(), nullptr);
  EXPECT_TRUE(click(b));
  EXPECT_FALSE(b->isSelected());
  // Searches the box itself instead of asking tick(), so a mark that is merely forgotten but still
  // a child would fail here.
  EXPECT_EQ(b->checkBox()->getChildByTag(BtnWithSel::kTickTag), nullptr);
  // Selecting again shows a mark again (the removed one is not reused).
  EXPECT_TRUE(click(b));
  EXPECT_TRUE(b->isSelected());
  ASSERT_NE(b->checkBox()->getChildByTag(BtnWithSel::kTickTag), nullptr);
  // Each value is the state before its click's flip; the third click reads false and leaves the
  // button selected.
  EXPECT_EQ(picker->selectedWhenCalled, (std::vector<bool>{false, true, false}));
}

TEST_F(BtnWithSelTest, ReleaseElsewhereChangesNothing) {
  BtnWithSel* b = make("tick.png", false);
  b->onSelect(Point(100, 50));
  EXPECT_FALSE(b->onCheck(Point(500, 500)));
  EXPECT_FALSE(b->isSelected());
  EXPECT_TRUE(picker->selectedWhenCalled.empty());
}

TEST_F(BtnWithSelTest, WithoutAMarkThereIsNoCheckBoxButTheStateFlips) {
  BtnWithSel* b = make(nullptr, false);
  EXPECT_EQ(b->checkBox(), nullptr);
  EXPECT_TRUE(click(b));
  EXPECT_TRUE(b->isSelected());
  EXPECT_EQ(b->tick(), nullptr);
  // There is no tick to take away here, and the state must still be cleared.
  b->unSelect();
  EXPECT_FALSE(b->isSelected());
}

}  // namespace
}  // namespace control_test
