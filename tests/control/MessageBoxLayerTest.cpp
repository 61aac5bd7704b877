// The panel's message box: the confirm / cancel answer and the box that
// closes itself.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ControlWorld.h"
#include "control/CMenuUi.h"
#include "control/MainUi.h"
#include "control/MessageBoxLayer.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/testing/DeathWatch.h"
#include "trestle/testing/NodeQuery.h"

namespace control_test {
namespace {

using trestle::Point;

// Stands in for the panel that asked the question. It notes each answer and whether the box was
// still in the running scene at that moment.
class Owner : public MainUi {
 public:
  Owner() { init(); }
  void MessageCallBak(int tag) override {
    answers.push_back(tag);
    // Looks the box up by tag instead of keeping a pointer, so the check works whether or not the
    // box still exists.
    boxStillShowing = trestle::Director::instance().runningScene()->getChildByTag(77) != nullptr;
  }
  std::vector<int> answers;
  bool boxStillShowing = false;
};

class MessageBoxLayerTest : public ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    owner = new Owner;
  }
  // The owner is released while the world is still up, the reverse of the order in SetUp.
  void TearDown() override {
    owner->release();
    ControlWorld::TearDown();
  }
  // Makes a box and hands it over: showMessage takes charge of the reference from new, so the
  // tests never release it. The returned pointer must not be followed once the box has gone. Tag
  // 77 is set here so that the tests and Owner can ask the scene for the box without that pointer.
  MessageBoxLayer* show(LMMESSAGEMENUENUM cls, const char* text = "确定出售吗?") {
    auto* box = new MessageBoxLayer;
    EXPECT_TRUE(box->showMessage(owner, text, cls, "affirmBtnStr.png", "cancelBtnStr.png"));
    box->setTag(77);
    return box;
  }
  // Null when the box has no menu, as with LMMESSAGEMENU_NONE.
  static CMenuUi* buttons(MessageBoxLayer* box) { return trestle::NodeQuery::find<CMenuUi>(box); }
  Owner* owner = nullptr;
};

struct AnswerCase {
  const char* what;
  int press;
};

class TwoButtonAnswer : public MessageBoxLayerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(TwoButtonAnswer, TellsTheOwnerThenGoes) {
  MessageBoxLayer* box = show(LMMESSAGEMENU_TWO);
  // The watch answers whether the box was destroyed without touching the box, whose pointer is
  // stale by then.
  trestle::DeathWatch watch(box);
  CMenuUi* menu = buttons(box);
  ASSERT_NE(menu, nullptr);
  touch.tapNode(menu->getItemByTag(GetParam().press));
  // The whole vector is compared, so a second answer from the same press fails as well.
  EXPECT_EQ(owner->answers, (std::vector<int>{GetParam().press}));
  EXPECT_TRUE(owner->boxStillShowing) << "the answer comes before the box goes";
  // The box leaves the scene during the tap, but its destruction is only checked after the next
  // frame. A step is needed between the two.
  EXPECT_EQ(scene->getChildByTag(77), nullptr);
  frames.step();
  EXPECT_TRUE(watch.destroyed());
}

INSTANTIATE_TEST_SUITE_P(Table, TwoButtonAnswer,
                         ::testing::Values(AnswerCase{"confirm on the left answers 0", 0},
                                           AnswerCase{"cancel on the right answers 1", 1}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST_F(MessageBoxLayerTest, TwoButtonLayout) {
  MessageBoxLayer* box = show(LMMESSAGEMENU_TWO);
  EXPECT_EQ(box->zOrder(), MessageBoxLayer::kZOrder);
  EXPECT_EQ(box->parent(), scene);
  // The layer itself is fully transparent; what is seen is the background, which carries the menu.
  EXPECT_EQ(box->opacity(), 0);
  ASSERT_NE(box->background(), nullptr);
  EXPECT_EQ(box->background()->position(), Point(360, 640));
  CMenuUi* menu = buttons(box);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->parent(), box->background());
  trestle::MenuItem* left = menu->getItemByTag(0);
  trestle::MenuItem* right = menu->getItemByTag(1);
  // 80 x 0.6 + 10 makes 58, measured in the background, which is the menu's parent.
  const float y = 80 * 0.6f + 10;  // "ui/button.png" is 200 x 80
  EXPECT_EQ(left->position(), Point(kMessageW * 0.25f, y));
  EXPECT_EQ(right->position(), Point(kMessageW * 0.75f, y));
  // The caption is read as the last child of its item, so a child added after it would break this
  // lookup.
  auto* leftCaption = dynamic_cast<trestle::Sprite*>(left->children().last());
  auto* rightCaption = dynamic_cast<trestle::Sprite*>(right->children().last());
  ASSERT_TRUE(leftCaption && rightCaption);
  EXPECT_EQ(leftCaption->displayFrameName(), "affirmBtnStr.png");
  EXPECT_EQ(rightCaption->displayFrameName(), "cancelBtnStr.png");
  auto* text = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(box, "确定出售吗?"));
  ASSERT_NE(text, nullptr);
  // The text is centred across the box and sits at 70 percent of its height, above the buttons.
  EXPECT_EQ(text->position(), Point(kMessageW / 2, kMessageH * 0.7f));
  EXPECT_EQ(text->dimensions(), trestle::Size(kMessageW - 50, kMessageH - 50));
}

TEST_F(MessageBoxLayerTest, TwoButtonBoxIgnoresTapsBesideItsButtons) {
  MessageBoxLayer* box = show(LMMESSAGEMENU_TWO);
  touch.tap(Point(20, 20));
  // Two seconds is twice the life of a plain box, which shows that the box with buttons has no
  // timer of its own.
  frames.advance(2);
  EXPECT_EQ(box->parent(), scene);
  EXPECT_TRUE(owner->answers.empty());
}

TEST_F(MessageBoxLayerTest, PlainBoxGoesAfterOneSecond) {
  MessageBoxLayer* box = show(LMMESSAGEMENU_NONE);
  trestle::DeathWatch watch(box);
  EXPECT_EQ(buttons(box), nullptr);
  // The two steps bracket the second: still there at 0.95, gone at 1.05. Exact equality would
  // depend on how the frames fall.
  frames.advance(0.95);
  EXPECT_EQ(scene->getChildByTag(77), box);
  frames.advance(0.1);
  EXPECT_EQ(scene->getChildByTag(77), nullptr);
  frames.step();
  EXPECT_TRUE(watch.destroyed());
}

TEST_F(MessageBoxLayerTest, PlainBoxGoesAtTheEndOfATouch) {
  MessageBoxLayer* box = show(LMMESSAGEMENU_NONE);
  // The press is held in a variable so that the test decides when the touch ends.
  auto press = touch.press(Point(20, 20));
  EXPECT_EQ(box->parent(), scene) << "a touch that has not ended leaves it";
  press.release();
  EXPECT_EQ(scene->getChildByTag(77), nullptr);
}

TEST_F(MessageBoxLayerTest, SwallowsTouchesMeantForWhatLiesBelow) {
  int pressed = 0;
  // A target that counts hits through a pointer to the test's own variable, so the count can be
  // read without asking the object.
  class Counter : public trestle::Ref {
   public:
    explicit Counter(int* n) : n_(n) {}
    void hit(trestle::Ref*) { ++*n_; }
    int* n_;
  };
  auto* counter = new Counter(&pressed);
  trestle::MenuItem* under = trestle::MenuItem::create(counter, trestle::item(&Counter::hit));
  under->setContentSize(trestle::Size(100, 100));
  under->setPosition(50, 50);
  scene->addChild(trestle::Menu::create({under}));
  // Shown after the menu has joined the scene, so the box has to win over something that was there
  // first.
  show(LMMESSAGEMENU_TWO);
  touch.tap(Point(50, 50));
  EXPECT_EQ(pressed, 0);
  // Given up only after the last tap, since the menu item calls it as its target.
  counter->release();
}

TEST_F(MessageBoxLayerTest, KeepsACopyOfTheText) {
  // A writable array, not a literal, because it is overwritten below. The new text is shorter than
  // the old, so it fits the buffer.
  char text[] = "原文";
  MessageBoxLayer* box = show(LMMESSAGEMENU_TWO, text);
  std::strcpy(text, "改");
  EXPECT_STREQ(box->text(), "原文");
  EXPECT_NE(trestle::NodeQuery::findText(box, "原文"), nullptr);
}

TEST_F(MessageBoxLayerTest, WithoutARunningSceneTheBoxIsDestroyed) {
  // Purging drops the scene set up by the fixture. The surface is then sized and attached again,
  // so that the running scene is the one thing lacking.
  trestle::Director::instance().purge();
  trestle::DisplaySurface& s = trestle::DisplaySurface::shared();
  s.setFrameSize(720, 1280);
  s.setDesignResolutionSize(720, 1280, trestle::ResolutionPolicy::ShowAll);
  trestle::Director::instance().setSurface(&s);
  auto* box = new MessageBoxLayer;
  // The watch must exist before the call, since the pointer is stale once showMessage has returned
  // false.
  trestle::DeathWatch watch(box);
  // There is no release after this: on failure showMessage gives up the reference itself, so a
  // caller that released the box too would do so twice.
  EXPECT_FALSE(box->showMessage(owner, "x", LMMESSAGEMENU_TWO, "affirmBtnStr.png", "cancelBtnStr.png"));
  EXPECT_TRUE(watch.destroyed());
}

}  // namespace
}  // namespace control_test
