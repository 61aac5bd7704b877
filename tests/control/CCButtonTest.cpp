// The list button: drag tolerance, clip rectangle, the pulse and its
// listener.
#include <gtest/gtest.h>

#include <functional>

#include "ControlWorld.h"
#include "control/ActionListener.h"
#include "control/CCButton.h"
#include "trestle/nodes/Layer.h"
#include "trestle/testing/DeathWatch.h"

namespace control_test {
namespace {

using trestle::Point;

// Taps the list button with injected touches and steps the frames by hand. A tap that counts
// starts a pulse in the button's scale, and the listener is called only after it, so most tests
// advance the frames before they read Listener's count. Listener can also run a hook inside the
// call, which lets a test remove the button while it is still firing. button() wires each new
// button to the fixture's one listener.
class Listener : public ActionListener {
 public:
  void action(trestle::Node* sender) override {
    ++fired;
    last = sender;
    if (onFire) onFire();
  }
  int fired = 0;
  trestle::Node* last = nullptr;
  std::function<void()> onFire;
};

// What lies under the button: a swallowing layer at priority 0.
class Below : public trestle::Layer {
 public:
  static Below* create() {
    auto* b = new Below;
    b->init();
    b->setSwallowsTouches(true);
    b->setTouchEnabled(true);
    b->autorelease();
    return b;
  }
  bool touchBegan(trestle::Touch*) override {
    ++began;
    return true;
  }
  int began = 0;
};

class CCButtonTest : public ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    // Has to be registered before button() runs: CCButtonInit() returns null for a picture it
    // cannot find, and button() uses the result unchecked.
    assets().image("btn.png", 100, 60);
  }
  // A 100 x 60 button centred at `at` on the running scene.
  CCButton* button(Point at = Point(300, 300)) {
    CCButton* b = CCButton::CCButtonInit("btn.png");
    b->setPosition(at);
    b->setActionListener(&listener);
    scene->addChild(b);
    return b;
  }
  Listener listener;
};

struct DragCase {
  const char* what;
  Point by;
  bool fires;
};

// The limit holds for each axis on its own, not for the distance: (-20, 20) is about 28 points
// away and fires, while (21, 0) does not.
class DragTolerance : public CCButtonTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTolerance, UpTo20PointsOnEachAxisStillFires) {
  CCButton* b = button();
  auto press = touch.press(Point(300, 300));
  press.moveTo(Point(300, 300) + GetParam().by);
  press.release();
  // The pulse takes about 0.2 seconds, so 0.15 falls inside it and the further 0.1 goes past its
  // end.
  frames.advance(0.15);
  EXPECT_EQ(listener.fired, 0) << "the pulse runs first";
  frames.advance(0.1);
  EXPECT_EQ(listener.fired, GetParam().fires ? 1 : 0);
  if (GetParam().fires) {
    EXPECT_EQ(listener.last, b);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DragTolerance,
    ::testing::Values(DragCase{"still", {0, 0}, true}, DragCase{"20 right", {20, 0}, true},
                      DragCase{"21 right", {21, 0}, false}, DragCase{"20 down", {0, -20}, true},
                      DragCase{"21 up", {0, 21}, false}, DragCase{"20 on both axes", {-20, 20}, true}),
    [](const auto& info) { return caseName(info.param.what); });

TEST_F(CCButtonTest, AMoveBeyondTheLimitCancelsEvenWhenTheFingerComesBack) {
  button();
  auto press = touch.press(Point(300, 300));
  // 25 points is past the limit of 20 but still on the button, which reaches to x 350. The
  // distance cancels the press, not leaving the button.
  press.moveTo(Point(325, 300));
  press.moveTo(Point(300, 300));
  press.release();
  frames.advance(0.5);
  EXPECT_EQ(listener.fired, 0);
}

struct ClipCase {
  const char* what;
  Point at;
  bool fires;
};

class ClipRectangle : public CCButtonTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipRectangle, ReleaseOutsideTheVisibleListDoesNotFire) {
  CCButton* b = button(GetParam().at);
  // Each tap lands on the centre of its button, so only this rectangle can hold the call back: y
  // 60 is under its lower edge of 100, and y 800 is beyond the upper one.
  b->setParentRect(0, 100, 720, 690);
  EXPECT_TRUE(b->hasClipCheck());
  touch.tap(GetParam().at);
  frames.advance(0.3);
  EXPECT_EQ(listener.fired, GetParam().fires ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ClipRectangle,
                         ::testing::Values(ClipCase{"row in sight", {300, 300}, true},
                                           ClipCase{"row scrolled below y 100", {300, 60}, false},
                                           ClipCase{"row scrolled above the list", {300, 800}, false}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST_F(CCButtonTest, TapDuringThePulseIsIgnored) {
  CCButton* b = button();
  touch.tap(Point(300, 300));
  // The button is still growing at this point; it is largest at about 0.1 seconds.
  frames.advance(0.05);
  EXPECT_TRUE(b->isAnimating());
  touch.tap(Point(300, 300));
  frames.advance(0.5);
  EXPECT_EQ(listener.fired, 1);
  EXPECT_FALSE(b->isAnimating());
  // The ignored tap must leave no trace in the size, or repeated taps would make the button drift
  // away from scale 1.
  EXPECT_FLOAT_EQ(b->scale(), 1.0f);
  touch.tap(Point(300, 300));  // after the pulse it fires again
  frames.advance(0.3);
  EXPECT_EQ(listener.fired, 2);
}

TEST_F(CCButtonTest, PulseGrowsTheButtonAndShrinksItBack) {
  CCButton* b = button();
  touch.tap(Point(300, 300));
  frames.advance(0.1);
  EXPECT_NEAR(b->scale(), 1.2f, 0.01f);
  frames.advance(0.12);
  EXPECT_NEAR(b->scale(), 1.0f, 0.01f);
}

TEST_F(CCButtonTest, TouchBegunBesideTheButtonNeverFires) {
  button();
  // The finger then moves only 10 points, within the tolerance, and ends on the button. What rules
  // the press out is where it began.
  auto press = touch.press(Point(245, 300));  // left edge at 250
  press.moveTo(Point(255, 300));
  press.release();
  frames.advance(0.5);
  EXPECT_EQ(listener.fired, 0);
}

TEST_F(CCButtonTest, FireAtOnceSkipsThePulse) {
  CCButton* b = button();
  b->setTouchDownCallBack(true);
  // No frame is advanced before the check, so the call has to come from within the tap itself.
  touch.tap(Point(300, 300));
  EXPECT_EQ(listener.fired, 1);
  EXPECT_FALSE(b->isAnimating());
}

TEST_F(CCButtonTest, HiddenButtonDoesNotFire) {
  CCButton* b = button();
  b->setVisible(false);
  touch.tap(Point(300, 300));
  frames.advance(0.5);
  EXPECT_EQ(listener.fired, 0);
}

TEST_F(CCButtonTest, DoesNotSwallowSoTheListBelowStillGetsTheTouch) {
  Below* below = Below::create();
  scene->addChild(below);
  CCButton* b = button();
  touch.tap(Point(300, 300));
  // The layer swallows what it claims. Both sides got this touch, so the button was asked first
  // and let it through.
  EXPECT_EQ(below->began, 1);
  frames.advance(0.3);
  EXPECT_EQ(listener.fired, 1);
  EXPECT_EQ(trestle::Director::instance().touches().priorityOf(b), -128);
}

TEST_F(CCButtonTest, ListenerMayRemoveTheButton) {
  CCButton* b = button();
  b->setObjectData(&listener);
  EXPECT_EQ(b->getObjectData(), &listener);
  trestle::DeathWatch watch(b);
  // The scene's hold on the button ends inside the button's own call to its listener, so the code
  // after that call must not rely on the button still being alive unless it holds a reference
  // itself.
  listener.onFire = [b] { b->removeFromParent(true); };
  touch.tap(Point(300, 300));
  frames.advance(0.3);
  EXPECT_EQ(listener.fired, 1);
  EXPECT_TRUE(watch.destroyed());
}

TEST_F(CCButtonTest, NoPictureNoButton) {
  EXPECT_EQ(CCButton::CCButtonInit("none.png"), nullptr);
  EXPECT_EQ(CCButton::CCButtonInit(nullptr), nullptr);
}

}  // namespace
}  // namespace control_test
