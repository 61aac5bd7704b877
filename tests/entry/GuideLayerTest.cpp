// The tutorial overlay (pages, pass-through, frame and arrow), the delayed
// overlay and the step report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GuideWorld.h"
#include "control/IGuideOverlay.h"
#include "control/TouchPriorities.h"
#include "entry/DelayLayer.h"
#include "entry/GuideLayer.h"
#include "net/commands/LoginCommands.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"

namespace guide_test {
namespace {

using trestle::Point;
using trestle::Rect;

// Counts the presses of the button under the overlay.
class PressProbe : public trestle::Ref {
 public:
  void pressed(trestle::Ref*) { ++presses; }
  int presses = 0;
};

// A window-wide layer under everything (priority 0) that claims whatever
// reaches it.
class Floor : public trestle::Layer {
 public:
  static Floor* create() {
    auto* f = new Floor;
    f->init();
    f->setTouchEnabled(true);
    f->autorelease();
    return f;
  }
  bool touchBegan(trestle::Touch*) override {
    ++touches;
    return true;
  }
  int touches = 0;
};

constexpr int kRectX = 100, kRectY = 200, kRectW = 150, kRectH = 60;

// Stacks three things: the floor at z -1, a button filling the test rectangle, and the overlay
// above both. A tap is then judged by who saw it: probe for the button, floor for what slipped
// past the overlay.
class GuideLayerTest : public GuideWorld {
 protected:
  void SetUp() override {
    GuideWorld::SetUp();
    floor = Floor::create();
    scene->addChild(floor, -1);
    // A button exactly under the tutorial's rectangle.
    trestle::MenuItem* item = trestle::MenuItem::create(&probe, trestle::item(&PressProbe::pressed));
    // With this anchor the position names the lower left corner, the same corner that setXYWH
    // takes, so button and rectangle coincide.
    item->setAnchorPoint(Point(0, 0));
    item->setContentSize(trestle::Size(kRectW, kRectH));
    item->setPosition(kRectX, kRectY);
    scene->addChild(trestle::Menu::create({item}));
  }

  // Appends one record to the static GuideLayer::veNewInfo, with pages named from 页1 up. Call it
  // before the overlay gets its key and joins the scene, since the pages are looked up by screen
  // and step.
  static void addTexts(int screen, int step, int pages) {
    NewInfo info;
    info.screenId = screen;
    info.textStep = step;
    for (int i = 1; i <= pages; ++i) info.pages.push_back(NewStrInfo{"页" + std::to_string(i)});
    GuideLayer::veNewInfo.push_back(info);
  }

  // An overlay on the test rectangle with key (screen, step), shown as the
  // tutorial places show it.
  GuideLayer* show(int screen, int step) {
    // The rectangle and key are set before add, because the overlay decides on entering the scene
    // what to show; with neither texts nor a rectangle it would remove itself there and then.
    GuideLayer* guide = GuideLayer::create();
    guide->setXYWH(kRectX, kRectY, kRectW, kRectH);
    guide->setCurrentLayerId(screen, step);
    return add(guide);
  }
  GuideLayer* add(GuideLayer* guide) {
    scene->addChild(guide, IGuideOverlay::kSceneZ, IGuideOverlay::kSceneTag);
    return guide;
  }

  static trestle::Sprite* frameOf(GuideLayer* g) {
    return dynamic_cast<trestle::Sprite*>(g->getChildByTag(GuideLayer::kFrameTag));
  }
  static trestle::Sprite* arrowOf(GuideLayer* g) {
    return dynamic_cast<trestle::Sprite*>(g->getChildByTag(GuideLayer::kArrowTag));
  }

  void tapInside() { touches.tap(Point(kRectX + 10, kRectY + 10)); }
  void tapOutside() { touches.tap(Point(600, 1000)); }

  PressProbe probe;
  Floor* floor = nullptr;
};

TEST_F(GuideLayerTest, ThreePagesTakeThreeTapsThenTheFrame) {
  addTexts(12, 0, 3);
  GuideLayer* guide = show(12, 0);
  ASSERT_TRUE(guide->isTextShowing());
  EXPECT_NE(guide->getChildByTag(GuideLayer::kCoverTag), nullptr);
  EXPECT_NE(guide->getChildByTag(GuideLayer::kGuideTag), nullptr);
  EXPECT_EQ(guide->textLabel()->string(), "页1");
  EXPECT_EQ(frameOf(guide), nullptr);

  tapInside();  // while the text shows, a tap in the rectangle only turns the page
  EXPECT_EQ(guide->textLabel()->string(), "页2");
  tapOutside();
  EXPECT_EQ(guide->textLabel()->string(), "页3");
  EXPECT_EQ(probe.presses, 0);
  EXPECT_EQ(floor->touches, 0);

  // The third tap has no page left to turn to, so it clears the cover and guide nodes and puts up
  // the frame and arrow.
  tapOutside();
  EXPECT_FALSE(guide->isTextShowing());
  EXPECT_EQ(guide->getChildByTag(GuideLayer::kCoverTag), nullptr);
  EXPECT_EQ(guide->getChildByTag(GuideLayer::kGuideTag), nullptr);
  ASSERT_NE(frameOf(guide), nullptr);
  ASSERT_NE(arrowOf(guide), nullptr);
  EXPECT_EQ(guide->parent(), scene);  // never removed by its own taps
}

TEST_F(GuideLayerTest, AfterTheTextOnlyTheRectanglePassesThrough) {
  GuideLayer* guide = show(12, 5);  // no texts: the frame at once
  ASSERT_NE(frameOf(guide), nullptr);
  tapInside();
  EXPECT_EQ(probe.presses, 1);
  tapOutside();
  EXPECT_EQ(floor->touches, 0);
  EXPECT_EQ(probe.presses, 1);
  EXPECT_EQ(trestle::Director::instance().touches().priorityOf(guide), kModalTouchPriority);
}

struct FrameCase {
  const char* name;
  int screen;
  int step;
  const char* image;
  float scaleX, scaleY;
};

class GuideFrameTest : public GuideLayerTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(GuideFrameTest, PicksCircleOrBoxAndCentresIt) {
  const FrameCase& c = GetParam();
  // The frame choice depends on the player's newStep as well as the screen, so it must be in place
  // before the overlay is shown.
  GlobalUserData::getInstance()->newStep = c.step;
  GuideLayer* guide = show(c.screen, 0);
  trestle::Sprite* frame = frameOf(guide);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->texture()->name(), c.image);
  // A rectangle of 150 x 60 over the circle of 100 x 100 gives 1.50 + 0.05 and 0.60 + 0.05; over
  // the box of 200 x 100 the first becomes 0.75 + 0.05. Hub step 1 is the exception: its y scale
  // is 0.40 where the other rows have 0.65.
  EXPECT_FLOAT_EQ(frame->scaleX(), c.scaleX);
  EXPECT_FLOAT_EQ(frame->scaleY(), c.scaleY);
  const Rect box = frame->boundingBox();
  EXPECT_NEAR(box.midX(), kRectX + kRectW / 2.0f, 1e-3);
  EXPECT_NEAR(box.midY(), kRectY + kRectH / 2.0f, 1e-3);
}

// Rectangle 150 x 60; circle 100 x 100, box 200 x 100; scale = rect / image + 0.05.
INSTANTIATE_TEST_SUITE_P(
    Rules, GuideFrameTest,
    ::testing::Values(FrameCase{"hub_step1_squashed_circle", 0, 1, GuideLayer::kCircleImage, 1.55f, 0.40f},
                      FrameCase{"hub_step3_circle", 0, 3, GuideLayer::kCircleImage, 1.55f, 0.65f},
                      FrameCase{"hub_step5_circle", 0, 5, GuideLayer::kCircleImage, 1.55f, 0.65f},
                      FrameCase{"hub_step2_box", 0, 2, GuideLayer::kBoxImage, 0.80f, 0.65f},
                      FrameCase{"team_step1_box", 12, 1, GuideLayer::kBoxImage, 0.80f, 0.65f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideLayerTest, ArrowStandsAboveTheFrameAndDirectionOneFlipsItUnder) {
  GuideLayer* down = show(12, 0);
  const Rect frame = frameOf(down)->boundingBox();
  trestle::Sprite* arrow = arrowOf(down);
  EXPECT_FALSE(arrow->isFlipY());
  EXPECT_FLOAT_EQ(arrow->position().x, frame.midX());
  EXPECT_FLOAT_EQ(arrow->position().y, frame.minY() + 0.9f * frame.size.height);

  scene->removeChild(down);
  GuideLayer* up = GuideLayer::create();
  up->setXYWH(kRectX, kRectY, kRectW, kRectH);
  up->setArrowDirect(GuideLayer::kArrowUp);
  add(up);
  trestle::Sprite* flipped = arrowOf(up);
  EXPECT_TRUE(flipped->isFlipY());
  // Anchored at its foot, the flipped arrow lies wholly under the frame's middle.
  EXPECT_LT(flipped->position().y + flipped->contentSize().height, frame.midY());
  frames.advance(0.3);
  // The resting place is a tenth of the frame's height less 80; after 0.3 seconds the arrow is 10
  // points lower still.
  EXPECT_NEAR(flipped->position().y, frame.minY() + 0.1f * frame.size.height - 80 - 10, 1.0);
}

TEST_F(GuideLayerTest, ArrowSlideMovesDownAndJumpsBack) {
  GuideLayer* guide = GuideLayer::create();
  guide->setXYWH(kRectX, kRectY, kRectW, kRectH);
  guide->setArrowMove(455);
  add(guide);
  trestle::Sprite* arrow = arrowOf(guide);
  const Point home = arrow->position();
  frames.advance(0.5);
  // Half a second covers half of the 455 points, about 227.5, so one slide lasts a second.
  EXPECT_NEAR(arrow->position().y, home.y - 455 / 2.0f, 8);
  frames.advance(0.55);
  // At 1.05 seconds in all, the second slide is 0.05 old and some 455 * 0.05 = 23 points down;
  // without the jump back the arrow would be near 455.
  EXPECT_LT(home.y - arrow->position().y, 30);  // back home, sliding again
}

TEST_F(GuideLayerTest, ZeroRectangleRemovesTheOverlayWhenTheFrameWouldShow) {
  // No setXYWH call, so the rectangle stays zero. With no text to show, the frame is due at once
  // and the overlay leaves the scene during add itself.
  GuideLayer* bare = GuideLayer::create();
  add(bare);
  EXPECT_EQ(bare->parent(), nullptr);

  addTexts(29, 0, 1);
  GuideLayer* texted = GuideLayer::create();
  texted->setCurrentLayerId(29, 0);
  add(texted);
  EXPECT_EQ(texted->parent(), scene);
  tapOutside();
  EXPECT_EQ(texted->parent(), nullptr);
}

TEST_F(GuideLayerTest, AFlatRectangleWithoutAFramePictureGivesAFiniteFrame) {
  // Scale is rectangle over image. With zero width and no picture to give a size, a plain division
  // could come to 0 / 0, which is not a finite number.
  assets().missingImage("newGuide/box.png");
  GuideLayer* guide = GuideLayer::create();
  guide->setXYWH(kRectX, kRectY, 0, kRectH);
  guide->setCurrentLayerId(12, 5);
  add(guide);
  trestle::Sprite* frame = frameOf(guide);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(std::isfinite(frame->scaleX()));
  EXPECT_TRUE(std::isfinite(frame->scaleY()));
  EXPECT_TRUE(std::isfinite(frame->position().x));
  EXPECT_TRUE(std::isfinite(frame->position().y));
}

TEST_F(GuideLayerTest, HiddenArrowStillBlocksOutsideTheRectangle) {
  GuideLayer* guide = GuideLayer::create();
  guide->setXYWH(kRectX, kRectY, kRectW, kRectH);
  guide->setArrowVisible(false);
  add(guide);
  // setArrowVisible(false) hides the frame together with the arrow; blocking and passing of
  // touches do not depend on either being visible.
  EXPECT_FALSE(frameOf(guide)->isVisible());
  EXPECT_FALSE(arrowOf(guide)->isVisible());
  tapOutside();
  EXPECT_EQ(floor->touches, 0);
  tapInside();
  EXPECT_EQ(probe.presses, 1);
}

TEST_F(GuideLayerTest, TargetNodeHighlightsItsPlaceThroughTheParentChain) {
  trestle::Node* holder = trestle::Node::create();
  // Up the chain the x offsets add to 50 + 30 + 20 = 100 and the y offsets to 100 + 40 + 60 = 200,
  // the corner of the test rectangle, so the button lies under the target.
  holder->setPosition(50, 100);
  trestle::Node* parent = trestle::Node::create();
  parent->setPosition(30, 40);
  trestle::Node* target = trestle::Node::create();
  target->setContentSize(trestle::Size(kRectW, kRectH));
  target->setPosition(20, 60);
  holder->addChild(parent);
  parent->addChild(target);
  scene->addChild(holder);

  GuideLayer* guide = GuideLayer::create();
  guide->setParameter(parent, target);
  guide->setCurrentLayerId(12, 0);
  add(guide);
  EXPECT_EQ(guide->highlightRect(), Rect(100, 200, kRectW, kRectH));
  EXPECT_EQ(guide->tapRect(), guide->highlightRect());
  tapInside();
  EXPECT_EQ(probe.presses, 1);
}

TEST_F(GuideLayerTest, FirstMatchingRecordGivesThePages) {
  addTexts(20, 1, 2);
  addTexts(20, 2, 1);
  addTexts(20, 2, 3);  // a later duplicate is never shown
  GuideLayer* guide = show(20, 2);
  // The records before and after the match have 2 and 3 pages, so a count of 1 can only come from
  // the first record whose screen and step both fit.
  EXPECT_EQ(guide->pageCount(), 1);
}

TEST_F(GuideLayerTest, DelayLayerSwallowsThenShowsTheLevelUpOverlay) {
  // Kept by reference because this overlay is off the scene by the end of the delay. While it
  // lives, no new overlay can get its address, so the pointer comparison below is sound.
  trestle::RefPtr<GuideLayer> old = show(22, 0);
  (new DelayLayer())->setDelayTime(2);
  // At 1.9 of 2 seconds the old overlay is still in place, and the delay layer is what keeps the
  // tap from the button.
  frames.advance(1.9);
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), old.get());
  tapInside();  // the old overlay would let it through
  EXPECT_EQ(probe.presses, 0);

  frames.advance(0.2);
  auto* shown = dynamic_cast<GuideLayer*>(scene->getChildByTag(IGuideOverlay::kSceneTag));
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown, old.get());
  EXPECT_EQ(old->parent(), nullptr);
  EXPECT_EQ(shown->zOrder(), IGuideOverlay::kSceneZ);
  EXPECT_EQ(shown->screenId(), 20);
  EXPECT_EQ(shown->textStep(), 2);
  EXPECT_EQ(shown->tapRect(), Rect(369, 0, 105, 100));
  bool delayLeft = false;
  for (trestle::Ref* r : scene->children()) delayLeft |= dynamic_cast<DelayLayer*>(r) != nullptr;
  EXPECT_FALSE(delayLeft);
}

TEST_F(GuideLayerTest, FormationGridOverlaysAreGuideLayersOnceInstalled) {
  // Before installOverlayMaker there is nothing to make an overlay, and callers get null. The test
  // relies on the maker not being installed when it starts.
  EXPECT_EQ(makeGuideOverlay(), nullptr);
  GuideLayer::installOverlayMaker();
  IGuideOverlay* overlay = makeGuideOverlay();
  ASSERT_NE(overlay, nullptr);
  overlay->setXYWH(kRectX, kRectY, kRectW, kRectH);
  overlay->setCurrentLayerId(25, 1);
  overlay->setArrowMove(455);
  showGuideOverlay(overlay);
  auto* guide = dynamic_cast<GuideLayer*>(scene->getChildByTag(IGuideOverlay::kSceneTag));
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->screenId(), 25);
  EXPECT_EQ(guide->tapRect(), Rect(kRectX, kRectY, kRectW, kRectH));
  tapInside();
  EXPECT_EQ(probe.presses, 1);
}

struct StepCase {
  const char* name;
  int step;
  uint8_t sent;
  bool over;
};

class GuideStepTest : public GuideWorld, public ::testing::WithParamInterface<StepCase> {};

TEST_P(GuideStepTest, ReportsTheStepAndKeepsItInThePlayerState) {
  const StepCase& c = GetParam();
  commitNewGuideSetp(c.step);
  std::vector<Bytes> sent = sentPayloads();
  ASSERT_EQ(sent.size(), 1u);
  // One payload is expected: the four bytes of the number, then a single byte for the step.
  Bytes expected = le32(10011);
  expected.push_back(c.sent);
  EXPECT_EQ(sent[0], expected);
  GlobalUserData* user = GlobalUserData::getInstance();
  EXPECT_EQ(user->newStep, c.step);
  EXPECT_EQ(user->bGuideOver, c.over);
}

// Step 7 finishes the tutorial: 255 goes out and bGuideOver is set, while newStep keeps 7. Step 3
// goes out unchanged.
INSTANTIATE_TEST_SUITE_P(Steps, GuideStepTest,
                         ::testing::Values(StepCase{"level_up", 3, 3, false},
                                           StepCase{"finished_goes_as_255", 7, 255, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace guide_test
