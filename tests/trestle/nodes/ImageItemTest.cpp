/*
 * Checks a button that holds up to three pictures and shows the one that fits its state. Each test
 * builds the button from sprites or from file names, changes its state through selected(),
 * unselected() or setEnabled(), then compares shownImage() and the visibility of the pictures. The
 * fixture declares the pictures before a test body runs, as the factories return null for a
 * picture that cannot be made. Presses are counted on a target that belongs to the fixture.
 */
#include "trestle/nodes/ImageItem.h"

#include <gtest/gtest.h>

#include "trestle/nodes/Sprite.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

struct Target : Ref {
  int presses = 0;
  void pressed(Ref*) { ++presses; }
};

class ImageItemTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    assets().image("btn.png", 120, 48).image("btn_on.png", 120, 48).image("btn_off.png", 120, 48);
  }
  Target target;
};

TEST_F(ImageItemTest, SameNodeGivenTwiceIsAddedOnce) {
  Sprite* s = Sprite::create("btn.png");
  // The same sprite fills the normal and the selected slot, so adding both slots blindly would add
  // one child twice.
  ImageItem* button = ImageItem::create(s, s, &target, item(&Target::pressed));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->childCount(), 1u);
  EXPECT_EQ(button->contentSize(), Size(120, 48));
  button->selected();
  EXPECT_EQ(button->shownImage(), s);
  // Hiding the normal picture on selection must not hide s here, since it is also the selected
  // one.
  EXPECT_TRUE(s->isVisible());
  button->activate();
  EXPECT_EQ(target.presses, 1);
}

TEST_F(ImageItemTest, StatesShowTheirNodes) {
  ImageItem* button = ImageItem::createFromFiles("btn.png", "btn_on.png", "btn_off.png", &target, item(&Target::pressed));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->childCount(), 3u);
  // The steps build on each other, as all run on one button in this order: the last one needs the
  // button still disabled by the step before it.
  struct Step {
    const char* name;
    void (*apply)(ImageItem*);
    Node* (*want)(ImageItem*);
  } steps[] = {
      {"normal", [](ImageItem*) {}, [](ImageItem* i) { return i->normalImage(); }},
      {"pressed", [](ImageItem* i) { i->selected(); }, [](ImageItem* i) { return i->selectedImage(); }},
      {"released", [](ImageItem* i) { i->unselected(); }, [](ImageItem* i) { return i->normalImage(); }},
      {"disabled", [](ImageItem* i) { i->setEnabled(false); }, [](ImageItem* i) { return i->disabledImage(); }},
      {"pressed while disabled", [](ImageItem* i) { i->selected(); }, [](ImageItem* i) { return i->disabledImage(); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.apply(button);
    Node* want = s.want(button);
    EXPECT_EQ(button->shownImage(), want);
    // Exactly one of the three pictures may be visible after a step; a state change that forgot to
    // hide the old one fails here.
    for (Node* n : {button->normalImage(), button->selectedImage(), button->disabledImage()})
      EXPECT_EQ(n->isVisible(), n == want);
  }
}

TEST_F(ImageItemTest, NullWhenAnImageCannotBeMade) {
  EXPECT_EQ(ImageItem::createFromFiles("missing.png", "btn_on.png", &target, item(&Target::pressed)), nullptr);
  EXPECT_EQ(ImageItem::createFromFiles("btn.png", "missing.png", &target, item(&Target::pressed)), nullptr);
  EXPECT_EQ(ImageItem::create(nullptr, nullptr, &target, item(&Target::pressed)), nullptr);
  // A null name for the selected picture is allowed, unlike a name that cannot be loaded. The
  // button then keeps showing its normal picture when selected.
  ImageItem* only = ImageItem::createFromFiles("btn.png", nullptr, &target, item(&Target::pressed));
  ASSERT_NE(only, nullptr);
  only->selected();
  EXPECT_EQ(only->shownImage(), only->normalImage());
}

}  // namespace
}  // namespace trestle
