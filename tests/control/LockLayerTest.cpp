/*
 * Checks that a LockLayer in the scene keeps a tap from a menu item and that the item works again
 * once the layer is removed.
 */
#include <gtest/gtest.h>

#include "ControlWorld.h"
#include "control/LockLayer.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/MenuItem.h"

namespace control_test {
namespace {

class Counter : public trestle::Ref {
 public:
  void hit(trestle::Ref*) { ++hits; }
  int hits = 0;
};

class LockLayerTest : public ControlWorld {};

TEST_F(LockLayerTest, HoldsEveryTouchOffWhileItShows) {
  // The test keeps its own reference until the last check, so hits stays readable whatever the
  // item does.
  auto* counter = new Counter;
  trestle::MenuItem* item = trestle::MenuItem::create(counter, trestle::item(&Counter::hit));
  item->setContentSize(trestle::Size(100, 100));
  item->setPosition(300, 300);
  scene->addChild(trestle::Menu::create({item}));

  LockLayer* lock = LockLayer::create();
  EXPECT_EQ(lock->opacity(), 0);
  EXPECT_EQ(lock->touchPriority(), -128);
  scene->addChild(lock);
  touch.tap(trestle::Point(300, 300));
  EXPECT_EQ(counter->hits, 0);

  lock->removeFromParent(true);
  // The same tap now counts, which proves the first one missed because of the lock and not its
  // position.
  touch.tap(trestle::Point(300, 300));
  EXPECT_EQ(counter->hits, 1);
  counter->release();
}

}  // namespace
}  // namespace control_test
