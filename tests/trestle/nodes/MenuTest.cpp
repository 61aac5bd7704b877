/*
 * Checks how a menu claims touches for its items and when an item calls its owner. The fixture
 * puts a menu with one item over a layer that counts the touches reaching it, so each tap in the
 * hit table shows up either as a press on the owner or as a touch on that layer. Other tests drag,
 * cancel, remove the menu from inside the callback, or put a popup with its own menu on top.
 * Touches are offered by priority, the lowest number first, and a swallowing receiver that claims
 * one keeps it from the rest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/trestle/runtime/EngineWorld.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/testing/DeathWatch.h"

namespace trestle {
namespace {

class Owner : public Ref {
 public:
  void pressed(Ref* sender) {
    // The tag is stored before the callback runs, so the press is on record even if the callback
    // takes the menu apart.
    presses.push_back(static_cast<Node*>(sender)->tag());
    if (onPress) onPress();
  }
  std::vector<int> presses;
  std::function<void()> onPress;
};

// A touch-swallowing popup layer (a toast) that records what reaches it.
class Popup : public Layer {
 public:
  static Popup* create(int priority) {
    auto* p = new Popup;
    p->init();
    p->setTouchPriority(priority);
    p->setSwallowsTouches(true);
    p->setTouchEnabled(true);
    p->autorelease();
    return p;
  }
  bool touchBegan(Touch*) override {
    ++began;
    // Returning true claims the touch, and as the popup swallows, receivers asked later do not get
    // it.
    return true;
  }
  int began = 0;
};

class MenuTest : public EngineWorld {
 protected:
  void SetUp() override {
    EngineWorld::SetUp();
    scene_ = runScene();
    // Made with plain new, so the fixture owns this reference until TearDown releases it. The
    // items call back into this object and must not outlive its use.
    owner_ = new Owner;
    // Item 100 x 40 centred at (300, 300); tag 3.
    item_ = MenuItem::create(owner_, item(&Owner::pressed));
    item_->setContentSize(Size(100, 40));
    item_->setPosition(300, 300);
    item_->setTag(3);
    RefArray* items = RefArray::create();
    items->add(item_);
    menu_ = Menu::createWithArray(items);
    // Priority 0 is asked after the menu's -128, so began counts just the touches the menu let
    // through.
    below_ = Popup::create(0);  // what lies under the menu
    scene_->addChild(below_);
    scene_->addChild(menu_);
  }
  void TearDown() override {
    owner_->release();
    EngineWorld::TearDown();
  }
  Scene* scene_ = nullptr;
  Owner* owner_ = nullptr;
  MenuItem* item_ = nullptr;
  Menu* menu_ = nullptr;
  Popup* below_ = nullptr;
};

TEST_F(MenuTest, DefaultsArePriorityMinus128SwallowingAtTheOrigin) {
  EXPECT_EQ(menu_->touchPriority(), Menu::kMenuPriority);
  EXPECT_TRUE(menu_->swallowsTouches());
  EXPECT_EQ(menu_->position(), Point(0, 0));
  EXPECT_TRUE(menu_->ignoresAnchorForPosition());
  EXPECT_EQ(menu_->childCount(), 1u);
}

// One tap and its outcome. The setup changes the fixture's menu or item before the tap; a null
// setup leaves them as SetUp made them.
struct HitCase {
  const char* what;
  std::function<void(MenuTest*, Menu*, MenuItem*)> setup;
  Point tap;
  bool activates;
};
// Printed by its description, so test names stay the same between runs.
void PrintTo(const HitCase& c, std::ostream* os) {
  *os << c.what;
}

class MenuHitTest : public MenuTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(MenuHitTest, ClaimsOnlyTouchesOnAShownEnabledItem) {
  const HitCase& c = GetParam();
  if (c.setup) c.setup(this, menu_, item_);
  touch_.tap(c.tap);
  EXPECT_EQ(owner_->presses.size(), c.activates ? 1u : 0u) << c.what;
  // A touch the menu does not claim falls through to the layer below.
  EXPECT_EQ(below_->began, c.activates ? 0 : 1) << c.what;
}

// The item covers x 250 to 350 and y 280 to 320, and the tap at (350, 320) shows that the border
// counts as inside. Scale 2 widens it to x 200 to 400, which takes in 390. Moving the menu by 100
// moves the item's centre to x 400.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuHitTest,
    ::testing::Values(
        HitCase{"on the item", nullptr, {300, 300}, true},
        HitCase{"on the item's edge", nullptr, {350, 320}, true},
        HitCase{"beside the item", nullptr, {360, 300}, false},
        HitCase{"scale widens the hit box",
                [](MenuTest*, Menu*, MenuItem* i) { i->setScale(2); },
                {390, 300},
                true},
        HitCase{
            "disabled item", [](MenuTest*, Menu*, MenuItem* i) { i->setEnabled(false); }, {300, 300}, false},
        HitCase{
            "hidden item", [](MenuTest*, Menu*, MenuItem* i) { i->setVisible(false); }, {300, 300}, false},
        HitCase{
            "disabled menu", [](MenuTest*, Menu* m, MenuItem*) { m->setEnabled(false); }, {300, 300}, false},
        HitCase{"hidden ancestor",
                [](MenuTest*, Menu* m, MenuItem*) {
                  Node* holder = Node::create();
                  // The menu must leave its parent first, since a node that already has one is
                  // refused by addChild. It survives the move because its creation reference is
                  // still in the frame's pool.
                  m->removeFromParent(false);
                  holder->addChild(m);
                  Director::instance().runningScene()->addChild(holder);
                  // Menu and item both stay visible themselves; the hidden parent alone must stop
                  // the touch.
                  holder->setVisible(false);
                },
                {300, 300},
                false},
        HitCase{"moved menu: hit test in the menu's space",
                [](MenuTest*, Menu* m, MenuItem*) { m->setPosition(100, 0); },
                {400, 300},
                true}),
    [](const auto& info) { return caseName(info.param.what); });

TEST_F(MenuTest, ReleaseOffTheItemDoesNotActivateAndMovingOffDeselects) {
  auto press = touch_.press(Point(300, 300));
  // Pressing only selects the item; the owner is called on release.
  EXPECT_TRUE(item_->isSelected());
  press.moveTo(Point(500, 500));
  EXPECT_FALSE(item_->isSelected());
  // (305, 305) is inside the item again, so dragging back selects it anew. Only the position at
  // release decides whether it activates.
  press.moveTo(Point(305, 305));
  EXPECT_TRUE(item_->isSelected());
  press.moveTo(Point(500, 500));
  press.release();
  EXPECT_TRUE(owner_->presses.empty());
}

TEST_F(MenuTest, CancelDeselectsWithoutActivating) {
  auto press = touch_.press(Point(300, 300));
  // The finger is still on the item here, so a release would have activated it; a cancel only
  // clears the selection.
  press.cancel();
  EXPECT_FALSE(item_->isSelected());
  EXPECT_TRUE(owner_->presses.empty());
}

TEST_F(MenuTest, ItemCallbackMayRemoveTheMenu) {
  DeathWatch watch(menu_);
  // The callback runs while the menu is still handling the touch, so the menu and item must stay
  // usable until the tap returns, though the menu has already left its parent.
  owner_->onPress = [this] { menu_->removeFromParent(true); };
  touch_.tap(Point(300, 300));
  EXPECT_EQ(owner_->presses, (std::vector<int>{3}));
  EXPECT_EQ(menu_->parent(), nullptr);
  frames.step();  // the creation reference goes with the frame's pool
  EXPECT_TRUE(watch.destroyed());
}

TEST_F(MenuTest, AToastsOwnButtonsAreAskedBeforeTheToast) {
  // A toast layer at -128 swallowing everything, holding a menu at -128:
  // the layer registers before its children enter, so its menu counts as
  // registered later and is asked first.
  Popup* toast = Popup::create(Menu::kMenuPriority);
  MenuItem* ok = MenuItem::create(owner_, item(&Owner::pressed));
  ok->setContentSize(Size(80, 80));
  ok->setPosition(600, 600);
  // Both menus report to the same owner, so the tag tells them apart: 7 for this button, 3 for the
  // page's item.
  ok->setTag(7);
  Menu* buttons = Menu::create({ok});
  toast->addChild(buttons);
  scene_->addChild(toast, 100);

  touch_.tap(Point(600, 600));
  EXPECT_EQ(owner_->presses, (std::vector<int>{7}));
  EXPECT_EQ(toast->began, 0);
  // The toast swallows the rest, including the page menu registered earlier.
  touch_.tap(Point(300, 300));
  EXPECT_EQ(toast->began, 1);
  EXPECT_EQ(owner_->presses, (std::vector<int>{7}));
}

}  // namespace
}  // namespace trestle
