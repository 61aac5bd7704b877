// The toast a screen keeps: where a shown toast goes, what is kept, and
// that a toast gone by itself, by a tap or by its own button leaves the
// kept reference valid and the screen able to show the next.
#include <gtest/gtest.h>

#include "ControlWorld.h"
#include "control/PanelToast.h"
#include "control/ToastLayer.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/testing/DeathWatch.h"

namespace control_test {
namespace {

using trestle::Point;

// A screen with its kept toast; a prompt button closes the prompt.
class Screen : public trestle::Layer {
 public:
  static constexpr int kZ = 100;
  // The new screen starts with one reference, which autorelease() hands to the pool. The scene's
  // reference from addChild() in SetUp() is what keeps it for the rest of the test.
  static Screen* create() {
    auto* s = new Screen;
    s->init();
    s->autorelease();
    return s;
  }
  // Runs inside the press of a button that belongs to the prompt, so the prompt is taken off the
  // screen while its own menu item is still calling back.
  void closing(trestle::Ref*) {
    ++presses;
    toast.closePrompt();
  }
  // Built together with the screen, before init() has run, so at that moment the pointer it
  // receives names a screen that is not yet set up.
  PanelToast toast{this, kZ};
  int presses = 0;
};

class PanelToastTest : public ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    screen = Screen::create();
    scene->addChild(screen);
  }
  // Outside the box (600 x 400 at the window centre).
  const Point kOutside{50, 100};
  Screen* screen = nullptr;
};

TEST_F(PanelToastTest, AShownToastGoesOnTheScreenAndIsKept) {
  struct {
    const char* what;
    bool prompt;
    int tag;
  } cases[] = {
      {"toast", false, trestle::kNoTag}, {"prompt", true, trestle::kNoTag}, {"tagged prompt", true, 10}};
  // The cases share one screen, and each closes its toast at the end, so the next starts with
  // nothing kept. A prompt shown without a tag is expected to carry kNoTag, just like a toast.
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    ToastLayer* t =
        c.prompt ? screen->toast.showPrompt("确定吗?", c.tag) : screen->toast.showToast("操作成功");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parent(), screen);
    EXPECT_EQ(t->zOrder(), Screen::kZ);
    EXPECT_EQ(t->tag(), c.tag);
    EXPECT_EQ(t->isAnimated(), !c.prompt);
    EXPECT_TRUE(t->isPlain()) << "the caller adds the buttons";
    EXPECT_EQ(screen->toast.current(), t);
    screen->toast.closePrompt();
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_EQ(screen->toast.current(), nullptr);
  }
}

TEST_F(PanelToastTest, AToastGoneByItselfOrByATapIsNoLongerCurrentButStaysWholeUntilForgotten) {
  struct {
    const char* what;
    bool prompt;
  } cases[] = {{"self-closing toast after 3.6 s", false}, {"prompt tapped outside", true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    ToastLayer* t = c.prompt ? screen->toast.showPrompt("确定吗?") : screen->toast.showToast("操作成功");
    ASSERT_NE(t, nullptr);
    trestle::DeathWatch watch(t);
    // The toast gets 3.7 s, just past its 3.6 s life, and is gone without a touch. The prompt gets
    // a short moment to enter and needs the tap.
    frames.advance(c.prompt ? 0.1 : 3.7);
    if (c.prompt) touch.tap(kOutside);
    frames.step();
    // Reading t is allowed here although it has left the screen, because the kept reference still
    // holds it; current() is null all the same. The reference is dropped by closePrompt() below,
    // and the object dies with the next frame.
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_EQ(screen->toast.current(), nullptr);
    EXPECT_FALSE(watch.destroyed()) << "the kept reference holds it";
    screen->toast.closePrompt();  // nothing left to take off the screen
    frames.step();
    EXPECT_TRUE(watch.destroyed());
  }
}

TEST_F(PanelToastTest, APromptClosedByItsOwnButtonLeavesAndIsFreed) {
  ToastLayer* p = screen->toast.showPrompt("确定吗?");
  ASSERT_NE(p, nullptr);
  p->showOk(screen, trestle::item(&Screen::closing), "affirmBtnStr.png");
  trestle::DeathWatch watch(p);
  // showOk() gives its button the tag 1.
  touch.tapNode(p->button(1));
  frames.step();
  EXPECT_EQ(screen->presses, 1);
  EXPECT_EQ(screen->toast.current(), nullptr);
  EXPECT_EQ(screen->childCount(), 0u);
  EXPECT_TRUE(watch.destroyed());
}

TEST_F(PanelToastTest, TheNextToastIsKeptInThePlaceOfTheOneBefore) {
  ToastLayer* first = screen->toast.showPrompt("确定吗?");
  // The kept reference now belongs to the second toast, so closePrompt() can no longer reach the
  // first. That one stays a child of the screen and has to leave by its own rules.
  ToastLayer* second = screen->toast.showToast("操作成功");
  EXPECT_EQ(screen->toast.current(), second);
  EXPECT_EQ(first->parent(), screen) << "showing does not close the one before";
  screen->toast.closePrompt();
  EXPECT_EQ(second->parent(), nullptr);
  EXPECT_EQ(first->parent(), screen);
}

TEST_F(PanelToastTest, ForgettingLeavesTheToastOnTheScreen) {
  ToastLayer* t = screen->toast.showPrompt("确定吗?");
  // Drops the reference and nothing more. The screen, as parent, still holds the toast, so t can
  // be read afterwards.
  screen->toast.forget();
  EXPECT_EQ(screen->toast.current(), nullptr);
  EXPECT_EQ(t->parent(), screen);
}

TEST_F(PanelToastTest, WithoutTheBoxPictureNothingIsShownAndTheKeptToastStays) {
  ToastLayer* kept = screen->toast.showPrompt("确定吗?");
  // Set after the first prompt was made, so that one exists and the next two calls fail. A failed
  // call must not replace or clear what is kept, and the child count of 1 is that first prompt.
  assets().missingImage("ui/Message.png");
  EXPECT_EQ(screen->toast.showToast("操作成功"), nullptr);
  EXPECT_EQ(screen->toast.showPrompt("确定吗?"), nullptr);
  EXPECT_EQ(screen->toast.current(), kept);
  EXPECT_EQ(screen->childCount(), 1u);
}

}  // namespace
}  // namespace control_test
