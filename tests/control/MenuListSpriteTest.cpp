// Menu rows with one or two list buttons.
#include <gtest/gtest.h>

#include "ControlWorld.h"
#include "control/ActionListener.h"
#include "control/CCButton.h"
#include "control/MenuListSprite.h"

namespace control_test {
namespace {

using trestle::Point;

// Counts the calls and keeps the tag of the last sender. A tag of -1 means that nothing has fired,
// as the rows here use tags from 5 up.
class Listener : public ActionListener {
 public:
  void action(trestle::Node* sender) override {
    ++fired;
    tag = sender->tag();
  }
  int fired = 0;
  int tag = -1;
};

class MenuListSpriteTest : public ControlWorld {
 protected:
  // The base set-up runs first because assets() belongs to the world it prepares. Both images are
  // registered before a row asks for them by name.
  void SetUp() override {
    ControlWorld::SetUp();
    assets().images({"b1.png", "b2.png"}, 120, 60);
  }
  // A 600 x 100 row, its lower-left corner at `origin` on the scene.
  MenuListSprite* row(int count, const char* first = "b1.png", const char* second = "b2.png",
                      Point origin = Point(60, 400)) {
    // The row starts with the reference from new. The scene takes its own in addChild, so the
    // release leaves the scene as owner and the returned pointer is good while the row stays in
    // the scene.
    auto* r = new MenuListSprite;
    r->setSize(trestle::Size(600, 100));
    r->setAnchorPoint(Point(0, 0));
    r->setPosition(origin);
    // createMenuSprite wants an array of non-const char pointers, hence the casts. A null name is
    // passed on as it is.
    char* names[] = {const_cast<char*>(first), const_cast<char*>(second)};
    r->createMenuSprite(names, 5, count, &listener);
    scene->addChild(r);
    r->release();
    return r;
  }
  Listener listener;
};

// One row of the table: the count and names handed to createMenuSprite, and which of the two
// buttons must then exist.
struct RowCase {
  const char* what;
  int count;
  const char* first;
  const char* second;
  bool hasFirst, hasSecond;
};

class RowTable : public MenuListSpriteTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowTable, ButtonsAtThirtyAndSeventyPercentWithConsecutiveTags) {
  const RowCase& c = GetParam();
  MenuListSprite* r = row(c.count, c.first, c.second);
  // dynamic_cast turns a null pointer into null, so a missing sprite and one that is not a
  // CCButton both count as no button.
  auto* first = dynamic_cast<CCButton*>(r->getSpriteByTag(5));
  auto* second = dynamic_cast<CCButton*>(r->getSpriteByTag(6));
  EXPECT_EQ(first != nullptr, c.hasFirst);
  EXPECT_EQ(second != nullptr, c.hasSecond);
  // The two flags add up as 0 or 1 each, so an additional child of any kind fails here.
  EXPECT_EQ(r->childCount(), unsigned(c.hasFirst) + unsigned(c.hasSecond));
  for (CCButton* b : {first, second}) {
    if (!b) continue;
    EXPECT_EQ(b->listener(), &listener);
    EXPECT_TRUE(b->hasClipCheck());
    // The rectangle starts at y 100 and is 690 high, so it ends at 790. It is the same wherever
    // the row lies.
    EXPECT_EQ(b->clipRect(), trestle::Rect(0, 100, 720, 690));
    EXPECT_EQ(b->zOrder(), 0);
  }
  if (first) {
    // 30 percent of the 600 wide row is 180, and half of its height of 100 is 50.
    EXPECT_EQ(first->position(), Point(180, 50));
  }
  if (second) {
    // 70 percent of 600 is 420. This holds with a null first name as well: the second button keeps
    // its place and its tag 6 and does not move up.
    EXPECT_EQ(second->position(), Point(420, 50));
  }
  // The point is the middle of the first button on the scene, 60 + 180 and 400 + 50. Even there no
  // tag is found, because buttons are not counted as plain sprites.
  EXPECT_EQ(r->getTagByPoint(Point(240, 450)), MenuListSprite::kNoTag) << "no plain sprites";
}

INSTANTIATE_TEST_SUITE_P(Table, RowTable,
                         ::testing::Values(RowCase{"no buttons", 0, "b1.png", "b2.png", false, false},
                                           RowCase{"one button", 1, "b1.png", "b2.png", true, false},
                                           RowCase{"two buttons", 2, "b1.png", "b2.png", true, true},
                                           RowCase{"null first name", 2, nullptr, "b2.png", false, true},
                                           RowCase{"more than two makes two", 5, "b1.png", "b2.png", true,
                                                   true}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST_F(MenuListSpriteTest, RowButtonsFireWhileTheRowIsInSight) {
  row(2);
  // The second button's middle on the scene: the row's corner at (60, 400) plus (420, 50).
  touch.tap(Point(60 + 420, 450));
  frames.advance(0.3);
  EXPECT_EQ(listener.fired, 1);
  // Tags count up from the 5 given to createMenuSprite, so the second button sends 6.
  EXPECT_EQ(listener.tag, 6);
}

TEST_F(MenuListSpriteTest, RowScrolledBelowTheListDoesNotFire) {
  row(2, "b1.png", "b2.png", Point(60, 20));  // buttons at y 70, under the list's bottom at 100
  touch.tap(Point(60 + 180, 70));
  // The same wait as in the test that does fire, so a late callback would still be noticed.
  frames.advance(0.3);
  EXPECT_EQ(listener.fired, 0);
}

}  // namespace
}  // namespace control_test
