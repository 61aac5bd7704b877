// Toasts and prompts: closing rules, buttons and their captions, the
// self-closing pop-up, the web view and the order of touch handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlWorld.h"
#include "control/NetPopUpBox.h"
#include "control/ToastLayer.h"
#include "trestle/base/RefPtr.h"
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

// Receives the button callbacks and writes them down in order. An entry such as "first:1" names
// the method and the tag of the sender, so a test sees both which callback ran and which button
// caused it.
class Target : public trestle::Ref {
 public:
  void first(trestle::Ref* sender) { presses.push_back("first:" + std::to_string(tagOf(sender))); }
  void second(trestle::Ref* sender) { presses.push_back("second:" + std::to_string(tagOf(sender))); }
  void third(trestle::Ref* sender) { presses.push_back("third:" + std::to_string(tagOf(sender))); }
  // toast must be set before the button is pressed, as it is used here without a null check.
  void closing(trestle::Ref* sender) {
    presses.push_back("closing");
    toast->closeToast(sender);
  }
  // The cast is unchecked and holds because the senders are menu items, which are nodes.
  static int tagOf(trestle::Ref* sender) { return static_cast<trestle::Node*>(sender)->tag(); }
  std::vector<std::string> presses;
  ToastLayer* toast = nullptr;
};

class ToastLayerTest : public ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    // Created with one reference, which TearDown() releases.
    target = new Target;
  }
  void TearDown() override {
    target->release();
    ControlWorld::TearDown();
  }
  // The box lies at the window centre: 600 x 400 around (360, 640).
  const Point kInside{200, 600};
  // The box spans x 60..660 and y 440..840, so (200, 600) lies in it and (50, 100) is left of it
  // and below it.
  const Point kOutside{50, 100};

  // The two flags switch off "first" and the growing animation, which gives a prompt that stays.
  // It is returned without being added to the scene, so a test can still change it, for example
  // with setClickRemove(), before it enters.
  ToastLayer* prompt() {
    ToastLayer* t = ToastLayer::ToastLayerWithStr("确定吗?", false, false);
    t->showOk(target, trestle::item(&Target::first), "affirmBtnStr.png");
    target->toast = t;
    return t;
  }
  // Compares pointers only: a toast that closed may be gone already.
  bool showing(const ToastLayer* t) const { return scene->children().contains(t); }

  Target* target = nullptr;
};

struct TapCase {
  const char* what;
  bool plain;
  bool clickRemove;
  Point tap;
  bool closes;
};

class ToastTaps : public ToastLayerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ToastTaps, CloseOnlyWhereTheRulesSay) {
  const TapCase& c = GetParam();
  // The plain toast uses the default flags, which make it a self-closing pop-up without buttons;
  // the prompt has one button.
  ToastLayer* t = c.plain ? ToastLayer::ToastLayerWithStr("操作成功") : prompt();
  t->setClickRemove(c.clickRemove);
  t->addToRunningScene(10);
  trestle::DeathWatch watch(t);
  // Half a second is also far from the 3.6 s after which a plain toast leaves, so a toast that is
  // gone below was closed by the tap.
  frames.advance(0.5);  // the pop-up has grown to full size
  touch.tap(c.tap);
  EXPECT_EQ(!showing(t), c.closes);
  frames.step();
  EXPECT_EQ(watch.destroyed(), c.closes);
  // The button is centred at (360, 490) in the window, 50 above the lower edge of the box. The
  // inside tap at (200, 600) therefore tests the box and must not reach the callback.
  EXPECT_TRUE(target->presses.empty());
}

// With click remove on, a plain toast closes wherever it is tapped, while a prompt closes on a tap
// outside its box. With click remove off, neither closes in the cases listed.
INSTANTIATE_TEST_SUITE_P(
    Table, ToastTaps,
    ::testing::Values(TapCase{"plain toast tapped inside", true, true, {200, 600}, true},
                      TapCase{"plain toast tapped outside", true, true, {50, 100}, true},
                      TapCase{"prompt ignores a tap on its box", false, true, {200, 600}, false},
                      TapCase{"prompt closes on a tap outside", false, true, {50, 100}, true},
                      TapCase{"no click remove prompt outside", false, false, {50, 100}, false},
                      TapCase{"no click remove prompt inside", false, false, {200, 600}, false},
                      TapCase{"no click remove plain toast", true, false, {200, 600}, false}),
    [](const auto& info) { return caseName(info.param.what); });

TEST_F(ToastLayerTest, AfterSetClickRemoveFalseOnlyAButtonClosesIt) {
  ToastLayer* t = ToastLayer::ToastLayerWithStr("网络不稳定", false, false);
  t->showOk(target, trestle::item(&Target::closing), "affirmBtnStr.png");
  target->toast = t;
  t->setClickRemove(false);
  t->addToRunningScene(2000);
  // Both kinds of tap are tried, since a prompt normally treats them differently. The button still
  // works because its callback calls closeToast() itself.
  touch.tap(kOutside);
  touch.tap(kInside);
  ASSERT_TRUE(showing(t));
  touch.tapNode(t->button(1));
  EXPECT_EQ(target->presses, (std::vector<std::string>{"closing"}));
  EXPECT_FALSE(showing(t));
}

TEST_F(ToastLayerTest, ButtonIsServedBeforeTheToastAtTheSamePriority) {
  ToastLayer* t = prompt();
  t->addToRunningScene(10);
  // The entry "first:1" shows that the touch reached the button and was not used up by the toast
  // that covers the screen.
  touch.tapNode(t->button(1));
  EXPECT_EQ(target->presses, (std::vector<std::string>{"first:1"}));
  EXPECT_TRUE(showing(t)) << "a button's callback does not close the prompt by itself";
}

TEST_F(ToastLayerTest, NullSelectorClosesAndCallsNothingElse) {
  ToastLayer* t = ToastLayer::ToastLayerWithStr("?", false, false);
  // The first button has a callback and the second has none, so the empty list below also shows
  // that pressing button 2 does not fall back to the callback of button 1.
  t->showTwoBnt(target, trestle::item(&Target::first), "affirmBtnStr.png", target, nullptr,
                "cancelBtnStr.png");
  t->addToRunningScene(10);
  touch.tapNode(t->button(2));
  EXPECT_FALSE(showing(t));
  EXPECT_TRUE(target->presses.empty());
}

struct LayoutCase {
  const char* what;
  int buttons;  // 1: showOk, 2: showTwoBnt, 3: showThreeBnt
  const char* captions[3];
  // Positions as fractions, so that 0.25 of the 600 wide box stands for x = 150. The entry for tag
  // n is at index n - 1, and shown follows the same rule.
  std::vector<float> x;  // per tag 1..n, fraction of the box width
  std::vector<bool> shown;
};

class ToastLayout : public ToastLayerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ToastLayout, ButtonsSitAtTheirFractionsOfTheBox) {
  const LayoutCase& c = GetParam();
  ToastLayer* t = ToastLayer::ToastLayerWithStr("?", true, false);
  auto f = trestle::item(&Target::first);
  if (c.buttons == 1) t->showOk(target, f, c.captions[0]);
  if (c.buttons == 2) t->showTwoBnt(target, f, c.captions[0], target, f, c.captions[1]);
  // The three-button form takes one target for all its buttons, while showTwoBnt() takes a target
  // for each.
  if (c.buttons == 3) t->showThreeBnt(target, f, c.captions[0], f, c.captions[1], f, c.captions[2]);
  // Adding buttons ends the plain state, which is what makes a tap on the box count differently
  // from a tap outside it.
  EXPECT_FALSE(t->isPlain());
  // Tags start at 1 and the arrays at 0. In the case of two buttons, tag 2 reads x[1] = 0.75 and
  // is expected at (450, 50).
  for (int tag = 1; tag <= c.buttons; ++tag) {
    trestle::MenuItem* b = t->button(tag);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->tag(), tag);
    EXPECT_EQ(b->position(), Point(kMessageW * c.x[tag - 1], 50)) << tag;
    // A button without a caption is still created and keeps its tag and place, but is neither
    // visible nor enabled. With "a", "", "c" the outer buttons stay at 0.17 and 0.83 and do not
    // move together.
    EXPECT_EQ(b->isVisible(), c.shown[tag - 1]) << tag;
    EXPECT_EQ(b->isEnabled(), c.shown[tag - 1]) << tag;
    EXPECT_EQ(b->contentSize(), trestle::Size(kButtonW, kButtonH));
  }
  EXPECT_EQ(t->button(c.buttons + 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToastLayout,
    ::testing::Values(
        LayoutCase{"one button", 1, {"affirmBtnStr.png"}, {0.5f}, {true}},
        LayoutCase{"two buttons", 2, {"affirmBtnStr.png", "cancelBtnStr.png"}, {0.25f, 0.75f}, {true, true}},
        LayoutCase{"three buttons", 3, {"a", "b", "c"}, {0.17f, 0.5f, 0.83f}, {true, true, true}},
        LayoutCase{
            "empty second caption hides it", 3, {"a", "", "c"}, {0.17f, 0.5f, 0.83f}, {true, false, true}},
        LayoutCase{"null third caption hides it",
                   3,
                   {"a", "b", nullptr},
                   {0.17f, 0.5f, 0.83f},
                   {true, true, false}}),
    [](const auto& info) { return caseName(info.param.what); });

TEST_F(ToastLayerTest, CaptionIsTheNamedFrameOrElseText) {
  ToastLayer* t = ToastLayer::ToastLayerWithStr("?", false, false);
  t->showTwoBnt(target, nullptr, "affirmBtnStr.png", target, nullptr, "重新连接");
  // The caption is the last child of the button, above whatever else the button shows. The cast
  // tells the two kinds apart: a sprite for a frame, a text label for text.
  auto* frameCaption = dynamic_cast<trestle::Sprite*>(t->button(1)->children().last());
  ASSERT_NE(frameCaption, nullptr);
  EXPECT_EQ(frameCaption->displayFrameName(), "affirmBtnStr.png");
  EXPECT_EQ(frameCaption->position(), Point(kButtonW / 2, kButtonH / 2));
  // No frame has this name, so the string itself is shown as text.
  auto* textCaption = dynamic_cast<trestle::TextLabel*>(t->button(2)->children().last());
  ASSERT_NE(textCaption, nullptr);
  EXPECT_EQ(textCaption->string(), "重新连接");
  EXPECT_EQ(textCaption->fontName(), "Arial");
  EXPECT_EQ(textCaption->fontSize(), 30);
}

TEST_F(ToastLayerTest, TextSitsHighOnAPromptAndCentredOnAPopUp) {
  struct {
    // In a box 400 high, the text of a prompt sits at y = 280, which leaves the lower part to the
    // buttons, and the text of a pop-up at y = 200.
    bool animated;
    float y;
  } cases[] = {{false, kMessageH * 0.7f}, {true, kMessageH / 2}};
  for (auto& c : cases) {
    ToastLayer* t = ToastLayer::ToastLayerWithStr("操作成功", true, c.animated);
    auto* label = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(t, "操作成功"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->position(), Point(kMessageW / 2, c.y));
    EXPECT_EQ(label->dimensions(), trestle::Size(kMessageW - 50, kMessageH - 50));
    EXPECT_EQ(label->fontSize(), 28);
    EXPECT_EQ(label->horizontalAlignment(), trestle::TextAlignH::Center);
    EXPECT_EQ(label->verticalAlignment(), trestle::TextAlignV::Center);
    EXPECT_EQ(t->background()->position(), Point(360, 640));
    // The toast has not entered a scene yet, so the pop-up still has its starting size of a tenth
    // and grows once it runs.
    EXPECT_EQ(t->background()->scale(), c.animated ? 0.1f : 1.0f);
    EXPECT_TRUE(t->isFirst());
  }
}

TEST_F(ToastLayerTest, PopUpRemovesItselfAfterThreePointSixSeconds) {
  ToastLayer* t = ToastLayer::ToastLayerWithStr("操作成功");
  EXPECT_FALSE(t->isFirst());
  EXPECT_TRUE(t->isAnimated());
  t->addToRunningScene(10);
  trestle::DeathWatch watch(t);
  // The steps add up: 0.35 s is enough to reach full size, 3.55 s falls into the shrinking just
  // before the end, and 3.65 s is past the removal at 3.6 s.
  frames.advance(0.35);
  EXPECT_FLOAT_EQ(t->background()->scale(), 1.0f);
  frames.advance(3.2);  // 3.55 s
  ASSERT_TRUE(showing(t));
  EXPECT_LT(t->background()->scale(), 1.0f);
  frames.advance(0.1);  // 3.65 s
  EXPECT_FALSE(showing(t));
  frames.step();
  EXPECT_TRUE(watch.destroyed());
}

TEST_F(ToastLayerTest, TheNamedMakersAreTheSelfClosingToastAndThePromptThatStays) {
  struct {
    const char* what;
    // A pointer to a static maker, so both go through the same checks. The expected values are
    // those of ToastLayerWithStr() with the animation on and off.
    ToastLayer* (*make)(const char*);
    bool animated;
    float textY;
  } cases[] = {{"self-closing", &ToastLayer::selfClosing, true, kMessageH / 2},
               {"prompt", &ToastLayer::prompt, false, kMessageH * 0.7f}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    ToastLayer* t = c.make("操作成功");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->isAnimated(), c.animated);
    EXPECT_TRUE(t->isClickRemove());
    EXPECT_TRUE(t->isPlain());
    EXPECT_EQ(trestle::NodeQuery::findText(t, "操作成功")->position(), Point(kMessageW / 2, c.textY));
    t->addToRunningScene(10);
    // Longer than the 3.6 s of a self-closing toast, so that one must be gone and the prompt must
    // still be there.
    frames.advance(3.7);
    EXPECT_EQ(showing(t), !c.animated);
  }
}

TEST_F(ToastLayerTest, EnteringHidesTheNativeWebView) {
  // The Java method has to be known before the prompt enters, because entering is what calls it.
  java().define("com.Halvermoor.Loremantle.kx.WebViewDialog", "reMoveWebView", "()V");
  prompt()->addToRunningScene(10);
  EXPECT_EQ(java().callCount("reMoveWebView"), 1u);
}

TEST_F(ToastLayerTest, SwallowsEveryTouchSoNothingBelowReacts) {
  trestle::RefPtr<Target> below(new Target);
  below->release();  // the RefPtr holds the only reference
  // The item is placed at (50, 100), the same point as kOutside, so the tap below would press it
  // if the touch came through.
  trestle::MenuItem* under = trestle::MenuItem::create(below.get(), trestle::item(&Target::first));
  under->setContentSize(trestle::Size(100, 100));
  under->setPosition(50, 100);
  scene->addChild(trestle::Menu::create({under}));
  ToastLayer* t = prompt();
  // With click remove off the tap has no effect on the prompt either, which shows that a touch is
  // swallowed even when the toast does nothing with it.
  t->setClickRemove(false);
  t->addToRunningScene(10);
  touch.tap(kOutside);
  EXPECT_TRUE(below->presses.empty());
}

TEST_F(ToastLayerTest, WaitOverlayKeepsTheButtonsFromReacting) {
  ToastLayer* t = prompt();
  t->addToRunningScene(10);
  // Added after the prompt. The tap goes to the button's own position, so an empty list means that
  // the overlay took the touch first.
  ASSERT_TRUE((new NetPopUpBox)->addToParent());
  touch.tapNode(t->button(1));
  EXPECT_TRUE(target->presses.empty());
  EXPECT_TRUE(showing(t));
}

TEST_F(ToastLayerTest, NoBoxPictureNoToast) {
  assets().missingImage("ui/Message.png");
  EXPECT_EQ(ToastLayer::ToastLayerWithStr("x"), nullptr);
}

TEST_F(ToastLayerTest, NoRunningSceneAddsNothing) {
  // Purging drops the running scene along with the surface settings, so the surface is set up
  // again at 720 x 1280 before the toast is made. Creating a toast then works without a scene;
  // adding it is what returns false, and the toast stays without a parent.
  trestle::Director::instance().purge();
  trestle::DisplaySurface& s = trestle::DisplaySurface::shared();
  s.setFrameSize(720, 1280);
  s.setDesignResolutionSize(720, 1280, trestle::ResolutionPolicy::ShowAll);
  trestle::Director::instance().setSurface(&s);
  ToastLayer* t = ToastLayer::ToastLayerWithStr("x");
  EXPECT_FALSE(t->addToRunningScene(1));
  EXPECT_EQ(t->parent(), nullptr);
}

}  // namespace
}  // namespace control_test
