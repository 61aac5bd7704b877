// Routing a page view's touches to its pick-list buttons.
#include <gtest/gtest.h>

#include <vector>

#include "ControlWorld.h"
#include "control/BtnSelf.h"
#include "control/BtnTouch.h"
#include "trestle/base/RefArray.h"
#include "trestle/base/RefPtr.h"
#include "trestle/runtime/Touch.h"

namespace control_test {
namespace {

using trestle::Point;

// Hands hand-made touches straight to a bare BtnTouch subclass, together with the array of buttons
// to search. The fixture puts two overlapping buttons both on the scene and in that array. A press
// that ends on a button comes back through Picker, which records the int behind the button's tag
// data. link() has to run before a press is expected to report, since it gives the buttons their
// data and their target.
class Picker : public trestle::Ref {
 public:
  void picked(void* data) { got.push_back(*static_cast<int*>(data)); }
  std::vector<int> got;
};

class Router : public BtnTouch {};

class BtnTouchTest : public ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    assets().image("pick.png", 100, 100);
    picker = new Picker;
    buttons = trestle::RefArray::create();
    // Two buttons overlapping on (150..200, 100..200).
    add(100, 1);
    add(150, 2);
  }
  void TearDown() override {
    picker->release();
    ControlWorld::TearDown();
  }
  void add(float x, int id) {
    ids.push_back(id);
    auto* b = new BtnSelf("pick.png", btnCall(&Picker::picked));
    b->setAnchorPoint(Point(0, 0));
    b->setPosition(x, 100);
    scene->addChild(b);
    buttons->add(b);
    b->release();
  }
  void link() {
    // Hands out addresses inside ids, so it must follow the last add(): another push_back could
    // move the vector and leave the buttons with dangling pointers.
    for (size_t i = 0; i < buttons->count(); ++i)
      static_cast<BtnSelf*>(buttons->at(i))->setTagData(&ids[i], picker);
  }
  trestle::RefPtr<trestle::Touch> touchAt(Point gl) {
    trestle::RefPtr<trestle::Touch> t(trestle::Touch::create(1, trestle::TouchInjector::glToView(gl)));
    return t;
  }
  BtnSelf* button(size_t i) const { return static_cast<BtnSelf*>(buttons->at(i)); }

  Router router;
  Picker* picker = nullptr;
  trestle::RefArray* buttons = nullptr;
  std::vector<int> ids;
};

TEST_F(BtnTouchTest, BeganPressesOnlyTheFirstOfOverlappingButtons) {
  link();
  // x 175 lies in both buttons, 100..200 and 150..250, so the order in the array decides.
  auto t = touchAt(Point(175, 150));
  EXPECT_TRUE(router.btnTouchBegan(t.get(), buttons));
  EXPECT_TRUE(button(0)->isPressed());
  EXPECT_FALSE(button(1)->isPressed());
  router.btnTouchEnd(t.get(), buttons);
  EXPECT_EQ(picker->got, (std::vector<int>{1}));
  EXPECT_FALSE(button(0)->isPressed());
}

TEST_F(BtnTouchTest, AnyMoveCancelsThePress) {
  link();
  auto t = touchAt(Point(120, 150));
  ASSERT_TRUE(router.btnTouchBegan(t.get(), buttons));
  // The touch has not changed its place since the press; the move call alone cancels.
  router.btnTouchMove(t.get(), buttons);
  EXPECT_FALSE(button(0)->isPressed());
  router.btnSelTouchEnd(t.get(), buttons);
  EXPECT_TRUE(picker->got.empty());
}

TEST_F(BtnTouchTest, NothingToPress) {
  link();
  auto t = touchAt(Point(600, 600));
  EXPECT_FALSE(router.btnTouchBegan(t.get(), buttons));
  EXPECT_FALSE(router.btnTouchBegan(t.get(), nullptr));
  EXPECT_FALSE(router.btnTouchBegan(t.get(), trestle::RefArray::create()));
  router.btnTouchEnd(t.get(), nullptr);
}

}  // namespace
}  // namespace control_test
