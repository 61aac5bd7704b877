/*
 * Checks that injected touches arrive at a layer as real ones would, in position, order and time.
 * A recording layer fills the running scene's role of receiver, and each gesture is read back from
 * its event list. Gestures that take time also step frames, which moves the clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/trestle/runtime/EngineWorld.h"
#include "trestle/base/Clock.h"
#include "trestle/testing/TouchInjector.h"

namespace trestle {
namespace {

// Records every event with the clock time and GL location.
class Pad : public Layer {
 public:
  static Pad* create() {
    auto* p = new Pad;
    p->init();
    p->setTouchEnabled(true);
    p->autorelease();
    return p;
  }
  struct Event {
    char kind;
    Point at;
    int64_t ms;
  };
  // Returning true claims the touch, so its moves and its end are delivered here too.
  bool touchBegan(Touch* t) override {
    add('b', t);
    return true;
  }
  void touchMoved(Touch* t) override { add('m', t); }
  void touchEnded(Touch* t) override { add('e', t); }
  void add(char k, Touch* t) { events.push_back({k, t->location(), Clock::current().nowMillis()}); }
  std::vector<Event> events;
};

class TouchInjectorTest : public EngineWorld {
 protected:
  void SetUp() override {
    EngineWorld::SetUp();
    pad_ = Pad::create();
    runScene()->addChild(pad_);
  }
  Pad* pad_ = nullptr;
};

TEST_F(TouchInjectorTest, DragSpreadsItsMovesOverRealFrameTime) {
  int64_t start = clock().nowMillis();
  // 300 units in 3 moves are 100 each, at x = 200, 300 and 400; with press and release that makes
  // 5 events.
  touch_.drag(Point(100, 100), Point(400, 100), 3, 0.7);
  ASSERT_EQ(pad_->events.size(), 5u);
  EXPECT_EQ(pad_->events[0].kind, 'b');
  EXPECT_EQ(pad_->events[0].ms, start);
  EXPECT_EQ(pad_->events[1].at, Point(200, 100));
  EXPECT_EQ(pad_->events[3].at, Point(400, 100));
  EXPECT_EQ(pad_->events[4].kind, 'e');
  // 0.7 s is 42 frames: the release comes 700 ms after the press.
  EXPECT_EQ(pad_->events[4].ms - start, 700);
  EXPECT_EQ(frames.frames(), 42u);
}

TEST_F(TouchInjectorTest, TapNodeHitsTheWorldCentre) {
  Node* holder = Node::create();
  holder->setPosition(50, 60);
  holder->setScale(2);
  Node* target = Node::create();
  target->setContentSize(Size(20, 10));
  target->setPosition(5, 5);
  holder->addChild(target);
  pad_->addChild(holder);
  touch_.tapNode(target);
  ASSERT_EQ(pad_->events.size(), 2u);
  // The target's centre is (15, 10) in the holder, so scale and position put it at (80, 80).
  EXPECT_EQ(pad_->events[0].at, Point(50 + 2 * 15, 60 + 2 * 10));
}

TEST_F(TouchInjectorTest, APressLeftDownIsReleasedWhenItGoes) {
  { auto p = touch_.press(Point(1, 1)); }
  // The handle's scope has ended, which sent the release after the press.
  ASSERT_EQ(pad_->events.size(), 2u);
  EXPECT_EQ(pad_->events[1].kind, 'e');
}

}  // namespace
}  // namespace trestle
