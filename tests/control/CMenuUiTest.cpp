// Menus of consecutive tags: building, numbering, captions and the press
// with its sound rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ControlWorld.h"
#include "control/CMenuUi.h"
#include "control/MenuDeleGate.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/Sprite.h"

namespace control_test {
namespace {

using trestle::Point;
using trestle::Sprite;

// Builds menus from picture names or sprites, presses their items with injected touches and
// compares the tags the delegate received and the sounds that were played. Recorder is that
// delegate: it stores the tag and the item first and then runs an optional hook, so a test can
// take the menu apart in the middle of a press and still read what was pressed. Items are found by
// tag, so setItemTag() has to run before they are looked up.
class Recorder : public MenuDeleGate {
 public:
  void menuCallBack(trestle::Node* item, void* tag) override {
    tags.push_back(menuTagOf(tag));
    items.push_back(item);
    if (onPress) onPress();
  }
  std::vector<int> tags;
  std::vector<trestle::Node*> items;
  std::function<void()> onPress;
};

class CMenuUiTest : public ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    assets().images({"a.png", "b.png", "c.png"}, 100, 50);
  }
  // A menu of n items from "a.png", "b.png", "c.png", tagged from 0, spread
  // over the screen, on the running scene.
  CMenuUi* menuOf(int n) {
    // Only three names are here, so n must not exceed 3.
    const char* names[] = {"a.png", "b.png", "c.png"};
    CMenuUi* ui = CMenuUi::create();
    ui->createByName(names, n);
    ui->setItemTag(0);
    // The items are 100 wide and their positions 200 apart (x 100, 300, 500), so a tap on one
    // cannot hit its neighbour.
    for (int i = 0; i < n; ++i) ui->getItemByTag(i)->setPosition(100 + 200.0f * i, 300);
    scene->addChild(ui);
    return ui;
  }
  Recorder recorder;
};

struct SoundCase {
  const char* what;
  int items;
  int pressTag;
  bool effectOn;
  bool delegate;
  std::vector<std::string> sounds;
};

class SoundRule : public CMenuUiTest, public ::testing::WithParamInterface<SoundCase> {};

// Both conditions are needed for the back sound: tag 2 of three items and tag 0 of two items each
// give the ordinary press sound. Without a delegate the press stays silent even with effects on.
TEST_P(SoundRule, BackSoundOnlyForTagZeroOfAThreeItemMenu) {
  const SoundCase& c = GetParam();
  // The switch lives in the global user data, not in the menu, so each case sets it before it
  // presses.
  GlobalUserData::getInstance()->effectOn = c.effectOn;
  CMenuUi* ui = menuOf(c.items);
  if (c.delegate) ui->setDeleGate(&recorder);
  touch.tapNode(ui->getItemByTag(c.pressTag));
  EXPECT_EQ(recorder.tags, c.delegate ? std::vector<int>{c.pressTag} : std::vector<int>{});
  EXPECT_EQ(audio.effects(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoundRule,
    ::testing::Values(SoundCase{"header back button", 3, 0, true, true, {CMenuUi::kBackSound}},
                      SoundCase{"header right button", 3, 2, true, true, {CMenuUi::kPressSound}},
                      SoundCase{"tag 0 of a two item menu", 2, 0, true, true, {CMenuUi::kPressSound}},
                      SoundCase{"sound effects off", 3, 0, false, true, {}},
                      SoundCase{"no delegate no sound", 3, 0, true, false, {}}),
    [](const auto& info) { return caseName(info.param.what); });

TEST_F(CMenuUiTest, ItemsAreCountedBeforeTheDelegateRuns) {
  // A delegate that empties the menu still gets the back sound: the count
  // is taken before it is called.
  CMenuUi* ui = menuOf(3);
  ui->setDeleGate(&recorder);
  // Once this hook has run the menu has no children left, so a count taken afterwards would no
  // longer meet the three-item rule.
  recorder.onPress = [ui] { ui->menu()->removeAllChildren(true); };
  touch.tapNode(ui->getItemByTag(0));
  EXPECT_EQ(audio.effects(), (std::vector<std::string>{CMenuUi::kBackSound}));
}

TEST_F(CMenuUiTest, DelegateMayRemoveTheMenuDuringThePress) {
  CMenuUi* ui = menuOf(2);
  ui->setDeleGate(&recorder);
  // The press must get through to its sound although the menu leaves the scene halfway through.
  recorder.onPress = [ui] { ui->removeFromParent(true); };
  touch.tapNode(ui->getItemByTag(1));
  EXPECT_EQ(recorder.tags, (std::vector<int>{1}));
  EXPECT_EQ(audio.effects(), (std::vector<std::string>{CMenuUi::kPressSound}));
}

TEST_F(CMenuUiTest, ByNameMakesOneItemPerPictureAtZ100) {
  CMenuUi* ui = menuOf(3);
  EXPECT_EQ(ui->itemCount(), 3);
  ASSERT_EQ(ui->getALLMenuArray().count(), 3u);
  for (int i = 0; i < 3; ++i) {
    auto* item = dynamic_cast<trestle::ImageItem*>(ui->getItemByTag(i));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->zOrder(), CMenuUi::kItemZ);
    EXPECT_EQ(item->selectedImage(), nullptr) << "normal image only";
  }
  EXPECT_EQ(ui->menu()->position(), Point(0, 0));
  EXPECT_EQ(ui->position(), Point(0, 0));
  EXPECT_EQ(ui->menu()->touchPriority(), -128);
  // The tags run from 0 to 2; one past the last gives null, not the last item.
  EXPECT_EQ(ui->getItemByTag(3), nullptr);
}

TEST_F(CMenuUiTest, BySpriteSkipsNullsAndNumbersWhatIsLeft) {
  Sprite* a = Sprite::create("a.png");
  Sprite* b = Sprite::create("b.png");
  // The gap closes up: b stands third in the array but becomes the second item with tag 1, and
  // itemCount() gives 2.
  Sprite* sprites[] = {a, nullptr, b};
  CMenuUi* ui = CMenuUi::create();
  ui->createBySprite(sprites, 3);
  ui->setItemTag(0);
  EXPECT_EQ(ui->itemCount(), 2);
  ASSERT_EQ(ui->getALLMenuArray().count(), 2u);
  auto* first = dynamic_cast<trestle::ImageItem*>(ui->getItemByTag(0));
  auto* second = dynamic_cast<trestle::ImageItem*>(ui->getItemByTag(1));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->normalImage(), a);
  EXPECT_EQ(first->selectedImage(), a) << "the same sprite serves both states";
  EXPECT_EQ(second->normalImage(), b);
}

TEST_F(CMenuUiTest, SetItemTagNumbersFromTheFirstGiven) {
  CMenuUi* ui = menuOf(3);
  // Replaces the tags 0 to 2 that menuOf() gave with 3 to 5.
  ui->setItemTag(3);  // menu screens number their items from 3
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(static_cast<trestle::Node*>(ui->getALLMenuArray().at(i))->tag(), 3 + i);
  ui->setDeleGate(&recorder);
  // Tag 4 is now the middle item. The delegate gets the new number, not the item's index.
  touch.tapNode(ui->getItemByTag(4));
  EXPECT_EQ(recorder.tags, (std::vector<int>{4}));
  EXPECT_EQ(recorder.items, (std::vector<trestle::Node*>{ui->getItemByTag(4)}));
}

TEST_F(CMenuUiTest, AddSpriteCentresOnTheTaggedItemOnly) {
  CMenuUi* ui = menuOf(2);
  Sprite* caption = Sprite::create("c.png");
  ui->AddSprite(1, caption);
  EXPECT_EQ(caption->parent(), ui->getItemByTag(1));
  // Half of the item's 100 x 50, measured in the item's own space because the caption is its
  // child.
  EXPECT_EQ(caption->position(), Point(50, 25));
  Sprite* stray = Sprite::create("c.png");
  ui->AddString(7, stray);  // no item 7: nothing
  EXPECT_EQ(stray->parent(), nullptr);
}

TEST_F(CMenuUiTest, MissingPictureGivesNoItemButTheCountStays) {
  const char* names[] = {"a.png", "none.png"};
  CMenuUi* ui = CMenuUi::create();
  ui->createByName(names, 2);
  // Unlike the null sprites of createBySprite(), a missing picture still counts, so itemCount()
  // can be higher than the number of items in the array. Code that loops up to itemCount() has to
  // expect a null item.
  EXPECT_EQ(ui->itemCount(), 2);
  EXPECT_EQ(ui->getALLMenuArray().count(), 1u);
  EXPECT_TRUE(logs().contains("CMenuUi::createByName: no image none.png"));
}

}  // namespace
}  // namespace control_test
