// Frame pictures: facts of the drawn frame that a wrong renderer breaks
// (colours where a layer lies and nowhere else, a tint and a rotation in
// the right direction, clipping, real glyphs inside their box and aligned
// in it, touch outlines only on what takes taps and not under a modal,
// dashed outlines only on pictures of unknown size, a crossed box for a
// missing frame, opaque fills, the corner caption), never the exact pixels
// of a font.
#include "trestle/picture/FrameRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "trestle/assets/AssetCatalog.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DrawRecorder.h"
#include "trestle/runtime/ScissorScope.h"
#include "trestle/runtime/TouchDispatcher.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TempDir.h"

namespace trestle {
namespace {

// Where no node has drawn, the picture is opaque black; the tests compare empty spots with this.
const Color4 kBlack(0, 0, 0, 255);
const Color4 kWhite(255, 255, 255, 255);

// Clips its subtree to a world rectangle, as clipping panes do.
class ClipNode : public Node {
 public:
  // The rectangle is stored as given and later handed over unchanged, so it stays in world
  // coordinates: moving the node would not move its clip.
  static ClipNode* create(Rect clip) {
    auto* n = new ClipNode;
    n->clip_ = clip;
    return autoreleasedIf(n, n->init());
  }
  // The scope object lives until this method returns, so the scissor holds while Node::visit draws
  // the children. A hidden node leaves before the scope is opened and never touches the scissor.
  void visit() override {
    if (!isVisible()) return;
    ScissorScope scope(clip_);
    Node::visit();
  }

 private:
  Rect clip_;
};

// A picture that is its own touch handler (a button of the program's own).
class TappableSprite : public Sprite, public TouchTarget {
 public:
  static TappableSprite* create(const std::string& file) {
    auto* s = new TappableSprite;
    return autoreleasedIf(s, s->initWithFile(file));
  }
  // None of the tests here sends a touch. What the outline test varies is whether this object is
  // registered with the dispatcher.
  bool touchBegan(Touch*) override { return true; }
};

// Compares channel by channel, alpha included, and the tolerance is inclusive: with the default of
// 2, channel values 128 and 126 match, 128 and 125 do not.
bool near(Color4 a, Color4 b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

std::string show(Color4 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

// Takes the node's local rectangle, from (0, 0) to its content size, through its world transform,
// so the result can be compared directly with points and boxes read from a picture.
Rect worldBox(const Node* node) {
  const Size s = node->contentSize();
  return node->nodeToWorldTransform().apply(Rect(0, 0, s.width, s.height));
}

// Shared edges count as inside and there is no tolerance. An empty ink box could pass by accident,
// so the callers first assert that the ink has some width.
bool inside(const Rect& inner, const Rect& outer) {
  return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
         inner.maxY() <= outer.maxY();
}

std::string show(const Rect& r) {
  return "(" + std::to_string(r.minX()) + ", " + std::to_string(r.minY()) + ", " + std::to_string(r.size.width) +
         " x " + std::to_string(r.size.height) + ")";
}

// Moves every side outward by the same amount, so each dimension grows by twice that: a 300 x 60
// box grown by 60 becomes 420 x 180.
Rect grown(const Rect& r, float by) {
  return Rect(r.minX() - by, r.minY() - by, r.size.width + 2 * by, r.size.height + 2 * by);
}

// Yellow ink on black: what a label drew.
bool yellowInk(Color4 c) {
  // The limits lie well below full yellow so that softened glyph edges still count as ink. The
  // blue limit is what rejects white, which would pass on red and green alone.
  return c.r > 100 && c.g > 100 && c.b < 80;
}

class FrameRendererTest : public HeadlessTest {
 protected:
  // Declares the two picture sizes that the coordinates in the tests are worked out from, and
  // steps one frame after handing over the scene. GTEST_SKIP ends the set-up and the test body is
  // then not run, so a build without the drawing libraries reports skipped tests, not failures.
  void SetUp() override {
    HeadlessTest::SetUp();
    if (!FrameRenderer::available()) GTEST_SKIP() << "built without the drawing libraries";
    assets().image("card.png", 200, 40).image("button.png", 120, 50);
    scene = Scene::create();
    Director::instance().runWithScene(scene);
    frames.step();
  }

  // The rectangle's origin becomes the layer's position, which is its lower-left corner. Without a
  // parent the layer goes straight into the scene; with one, the rectangle is relative to that
  // parent.
  ColorLayer* layer(Color4 color, Rect r, Node* parent = nullptr) {
    ColorLayer* l = ColorLayer::create(color, r.size);
    l->setPosition(r.origin);
    (parent ? parent : scene)->addChild(l);
    return l;
  }

  // Draws the scene as it stands, in the default style and without stepping a frame. A test that
  // wants time to pass has to step first.
  Picture draw() { return FrameRenderer::renderRunningScene(); }

  // A yellow label alone in the middle of the black window: its box and
  // the box of the ink it left.
  struct Inked {
    Rect box;
    Rect ink;
    int missingGlyphs;
  };
  // Clears the scene first, so yellow ink can only come from this label. The search goes 60 points
  // beyond the label's box on each side: ink that spills out is then found and fails the inside()
  // check, where a search of the box alone would cut it off unseen.
  Inked inkOf(const char* text, float fontSize, Size box, TextAlignH h, TextAlignV v) {
    scene->removeAllChildren();
    TextLabel* label = TextLabel::create(text, "", fontSize, box, h, v);
    label->setColor(Color3(255, 255, 0));
    label->setPosition(360, 640);
    scene->addChild(label);
    const Picture p = draw();
    const Rect nodeBox = worldBox(label);
    return {nodeBox, p.boxOf(grown(nodeBox, 60), yellowInk), p.missingGlyphs()};
  }

  // A plain pointer that the fixture never releases. It stays null when SetUp skips the test.
  Scene* scene = nullptr;
};

// Samples are taken at half points, the middle of a pixel, so that an edge falls clearly between
// two of them: 19.5 is the last pixel left of the layer and 20.5 the first one in it. Y grows
// upward, so a layer from 1100 that is 150 high ends at 1250, and 1250.5 is just above it.
TEST_F(FrameRendererTest, ColourLayersFillTheirRectangleWithColourAndOpacity) {
  layer(Color4(20, 200, 60, 255), Rect(20, 1100, 200, 150));
  // Opacity 128 of 255 over black leaves red at 255 * 128 / 255 = 128, while the picture's own
  // alpha stays at 255.
  layer(Color4(255, 0, 0, 128), Rect(400, 1100, 100, 100));
  const Picture p = draw();
  ASSERT_EQ(p.width(), 720);
  ASSERT_EQ(p.height(), 1280);
  struct Case {
    const char* where;
    Point at;
    Color4 expected;
  } cases[] = {
      {"inside the opaque layer", {120, 1175}, Color4(20, 200, 60, 255)},
      {"its lower-left corner pixel", {20.5f, 1100.5f}, Color4(20, 200, 60, 255)},
      {"just left of it", {19.5f, 1175}, kBlack},
      {"just above it", {120, 1250.5f}, kBlack},
      {"half-opaque red over black", {450, 1150}, Color4(128, 0, 0, 255)},
      {"beside every layer", {600, 300}, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_TRUE(near(p.colorAt(c.at), c.expected)) << show(p.colorAt(c.at)) << " wanted " << show(c.expected);
  }
}

TEST_F(FrameRendererTest, PictureTakesItsTintScaleAndClockwiseRotation) {
  // A white ground, 0..400 x 550..950, makes both the tint and the places the card misses visible;
  // on black a missed spot could not be told from a dark fill.
  layer(kWhite, Rect(0, 550, 400, 400));
  Sprite* card = Sprite::create("card.png");  // 200 x 40
  ASSERT_NE(card, nullptr);
  card->setPosition(200, 750);
  card->setRotation(30);
  card->setScale(1.5f);
  card->setColor(Color3(255, 0, 0));
  scene->addChild(card);
  const Picture p = draw();

  // 130 points from the centre: beyond the unscaled half width (100),
  // inside the scaled one (150); turned clockwise (the right end down),
  // turned the other way, and not turned.
  const float rad = 30 * static_cast<float>(M_PI) / 180;
  // Works out to (312.6, 685), and the mirrored point below to (312.6, 815). Y grows upward, so a
  // clockwise turn takes the right end to the smaller y.
  const Point clockwise(200 + 130 * std::cos(rad), 750 - 130 * std::sin(rad));
  const Point counterClockwise(200 + 130 * std::cos(rad), 750 + 130 * std::sin(rad));
  // Lies 130 * sin 30 = 65 points off the long axis of the turned card. That is more than its
  // scaled half height of 20 * 1.5 = 30, so the white ground must show here.
  const Point unturned(330, 750);

  const Color4 tinted = p.colorAt(clockwise);
  // Only the relations between channels are checked, not a shade: a red tint keeps red clearly
  // ahead and lowers green and blue alike. The upper limit on green then proves that something was
  // drawn over the white, which has 255 there.
  EXPECT_GT(tinted.r, tinted.g + 40) << show(tinted);
  EXPECT_NEAR(tinted.g, tinted.b, 2) << show(tinted);
  EXPECT_LT(tinted.g, 250) << "filled, not left blank: " << show(tinted);
  EXPECT_TRUE(near(p.colorAt(counterClockwise), kWhite)) << show(p.colorAt(counterClockwise));
  EXPECT_TRUE(near(p.colorAt(unturned), kWhite)) << show(p.colorAt(unturned));
}

// Every flip case looks at all four corners, so the mark must show at the expected one and be
// absent from the other three. A mark drawn twice, or one that ignores a flip, fails.
TEST_F(FrameRendererTest, CornerMarkOfThePicturesTopLeftFollowsTheFlips) {
  struct Case {
    const char* name;
    bool flipX, flipY;
    int corner;  // 0 top left, 1 top right, 2 bottom left, 3 bottom right
  } cases[] = {
      {"no flip", false, false, 0},
      {"flipped sideways", true, false, 1},
      {"flipped upside down", false, true, 2},
      {"both", true, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    Sprite* card = Sprite::create("card.png");
    card->setPosition(360, 640);  // 260..460 x 620..660
    card->setFlipX(c.flipX);
    card->setFlipY(c.flipY);
    scene->addChild(card);
    const Picture p = draw();
    // 4 points in from each corner: inside the mark only at its corner.
    const Point corners[] = {{264, 656}, {456, 656}, {264, 624}, {456, 624}};
    for (int i = 0; i < 4; ++i) {
      const Color4 at = p.colorAt(corners[i]);
      // The reference shade comes from the same column at the card's mid height, 16 points from
      // the sample (640 against 656 or 624). The test therefore needs no fixed value for the fill.
      const Color4 fill = p.colorAt(corners[i].x, 640);
      EXPECT_EQ(!near(at, fill, 4), i == c.corner) << "corner " << i << " " << show(at) << " fill " << show(fill);
    }
  }
}

TEST_F(FrameRendererTest, ScissorClipsWhatItsSubtreeDraws) {
  ClipNode* clip = ClipNode::create(Rect(400, 600, 100, 200));
  scene->addChild(clip);
  // The layer reaches from 400 to 600 but the clip ends at 500, so exactly its right half must
  // vanish. The clip node is never moved, so the layer's numbers are world coordinates too.
  layer(Color4(0, 0, 255, 255), Rect(400, 600, 200, 200), clip);
  const Picture p = draw();
  EXPECT_TRUE(near(p.colorAt(450, 700), Color4(0, 0, 255, 255))) << show(p.colorAt(450, 700));
  EXPECT_TRUE(near(p.colorAt(499.5f, 700), Color4(0, 0, 255, 255)));
  EXPECT_TRUE(near(p.colorAt(500.5f, 700), kBlack)) << "the clipped part stays empty";
  // Near the layer's upper right corner, 80 points past the clip's edge: the cut holds far from
  // the border as well.
  EXPECT_TRUE(near(p.colorAt(580, 790), kBlack));
}

TEST_F(FrameRendererTest, ChineseLabelIsInkedInsideItsBoxWithRealGlyphs) {
  const auto [box, ink, missingGlyphs] =
      inkOf("操作成功", 28, Size(300, 60), TextAlignH::Center, TextAlignV::Center);
  ASSERT_GT(ink.size.width, 0) << "nothing drawn";
  EXPECT_TRUE(inside(ink, box)) << "ink " << show(ink) << " outside the label's box " << show(box);
  // Four glyphs at 28 points: about 112 points wide, one line high.
  EXPECT_GT(ink.size.width, 80);
  EXPECT_LE(ink.size.width, 130);
  EXPECT_GT(ink.size.height, 14);
  EXPECT_LE(ink.size.height, 35);
  EXPECT_NEAR(ink.midX(), box.midX(), 8);
  EXPECT_NEAR(ink.midY(), box.midY(), 8);
  // The size of the ink cannot tell real glyphs from placeholder boxes of the same size, so the
  // picture's own count of missing glyphs is checked too.
  EXPECT_EQ(missingGlyphs, 0) << "no installed font shows Chinese";
}

// Three cases use each horizontal and each vertical alignment once. The box is far larger than the
// text, so a label that ignores its alignment lands well outside the small margins below.
TEST_F(FrameRendererTest, LabelLinesFollowTheAlignmentInTheirBox) {
  struct Case {
    const char* name;
    TextAlignH h;
    TextAlignV v;
  } cases[] = {
      {"left, top", TextAlignH::Left, TextAlignV::Top},
      {"centre, centre", TextAlignH::Center, TextAlignV::Center},
      {"right, bottom", TextAlignH::Right, TextAlignV::Bottom},
  };
  // Room for one line: 1.25 * 30 = 37.5 points. In the 200-point-high box, ink aligned to the top
  // must therefore start at least 162.5 points above the lower edge, and ink aligned to the bottom
  // must end within the lowest 37.5.
  const float lineHeight = 1.25f * 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [box, ink, missingGlyphs] = inkOf("Gold 150", 30, Size(400, 200), c.h, c.v);
    EXPECT_EQ(missingGlyphs, 0);
    ASSERT_GT(ink.size.width, 60) << "nothing drawn";
    ASSERT_TRUE(inside(ink, box)) << show(ink) << " in " << show(box);
    switch (c.h) {
      // Glyphs seldom begin exactly at the edge of their cell, hence a margin of 6 points and not
      // zero.
      case TextAlignH::Left: EXPECT_LT(ink.minX() - box.minX(), 6); break;
      case TextAlignH::Center: EXPECT_NEAR(ink.midX(), box.midX(), 6); break;
      case TextAlignH::Right: EXPECT_LT(box.maxX() - ink.maxX(), 6); break;
    }
    switch (c.v) {
      case TextAlignV::Top: EXPECT_GE(ink.minY(), box.maxY() - lineHeight); break;
      case TextAlignV::Center: EXPECT_NEAR(ink.midY(), box.midY(), 8); break;
      case TextAlignV::Bottom: EXPECT_LE(ink.maxY(), box.minY() + lineHeight); break;
    }
  }
}

// An item counts as tappable only when both it and its menu are enabled, so each of the two
// switches is turned off in turn.
TEST_F(FrameRendererTest, OnlyWhatTakesTapsIsOutlinedInTheTouchColour) {
  struct Case {
    const char* name;
    bool enabledItem;
    bool enabledMenu;
    bool outlined;
  } items[] = {
      {"enabled item of an enabled menu", true, true, true},
      {"disabled item", false, true, false},
      {"enabled item of a disabled menu", true, false, false},
  };
  const Color3 touch = FrameRenderer::touchColor();
  // Exact on purpose, with no tolerance: the outline has to be the touch colour itself, not a
  // blend with the picture under it. Alpha is not compared.
  auto isTouchColour = [touch](Color4 c) { return c.r == touch.r && c.g == touch.g && c.b == touch.b; };
  for (const Case& c : items) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    ImageItem* item = ImageItem::createFromFiles("button.png", nullptr, nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    item->setPosition(150, 200);
    item->setEnabled(c.enabledItem);
    Menu* menu = Menu::create({item});
    menu->setEnabled(c.enabledMenu);
    scene->addChild(menu);
    const Picture p = draw();
    // On the item's left edge (90 = 150 - 120 / 2), over its own picture.
    EXPECT_EQ(isTouchColour(p.colorAt(90.5f, 200)), c.outlined) << show(p.colorAt(90.5f, 200));
  }

  // A picture that handles touches itself: outlined only while registered.
  scene->removeAllChildren();
  TappableSprite* button = TappableSprite::create("button.png");
  ASSERT_NE(button, nullptr);
  // The picture is 120 wide, so its left edge is at 400 - 60 = 340, and 340.5 samples the first
  // pixel column of the outline.
  button->setPosition(400, 200);
  scene->addChild(button);
  TouchDispatcher& touches = Director::instance().touches();
  EXPECT_FALSE(isTouchColour(draw().colorAt(340.5f, 200)));
  touches.addTargeted(button, -128, false);
  EXPECT_TRUE(isTouchColour(draw().colorAt(340.5f, 200)));

  // A modal layer asked first and swallowing: what lies under it takes no
  // touch, its own menu does.
  Layer* modal = Layer::create();
  modal->setTouchPriority(-129);
  modal->setSwallowsTouches(true);
  modal->setTouchEnabled(true);
  scene->addChild(modal);
  ImageItem* own = ImageItem::createFromFiles("button.png", nullptr, nullptr, nullptr);
  ASSERT_NE(own, nullptr);
  own->setPosition(150, 600);
  Menu* ownMenu = Menu::create({own});
  // Lower numbers are asked first: this menu at -130, then the modal at -129, which swallows the
  // touch before the button at -128 gets its turn. Raising the menu above -129 would put it under
  // its own modal.
  ownMenu->setTouchPriority(-130);
  modal->addChild(ownMenu);
  frames.step();
  const Picture covered = draw();
  EXPECT_FALSE(isTouchColour(covered.colorAt(340.5f, 200))) << "under the modal";
  EXPECT_TRUE(isTouchColour(covered.colorAt(90.5f, 600))) << "the modal's own button";
  // The registration was made by hand above, so it is undone by hand while the button still
  // exists.
  touches.remove(button);
}

TEST_F(FrameRendererTest, AFrameTheCacheLacksIsACrossedBoxUnderTheLenientPolicy) {
  EXPECT_EQ(Sprite::createWithFrameName("noSuchFrame.png"), nullptr) << "Strict: no sprite";
  // From here on the catalog answers a request for an unknown frame with this size, so the same
  // call that returned null above now yields a sprite.
  AssetCatalog::instance().setLenient(Size(100, 100));
  Sprite* s = Sprite::createWithFrameName("noSuchFrame.png");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->contentSize(), Size(100, 100));
  s->setPosition(360, 640);
  scene->addChild(s);
  const Picture p = draw();
  auto red = [](Color4 c) { return c.r > 150 && c.g < 90 && c.b < 90; };
  EXPECT_TRUE(red(p.colorAt(360, 640))) << "where the diagonals cross: " << show(p.colorAt(360, 640));
  // The box spans 310..410 x 590..690. This point is 25 left of and 25 above the centre, so it
  // lies on the falling diagonal.
  EXPECT_TRUE(red(p.colorAt(335, 665))) << "on a diagonal: " << show(p.colorAt(335, 665));
  // Straight above the centre by 30, which is about 21 points from either diagonal and 20 below
  // the top edge, so neither the cross nor the outline should reach it.
  EXPECT_FALSE(red(p.colorAt(360, 670))) << "off the diagonals: " << show(p.colorAt(360, 670));
}

TEST_F(FrameRendererTest, OpaquePicturesHideWhatTheyCover) {
  layer(kWhite, Rect(300, 600, 200, 100));
  Sprite* s = Sprite::create("card.png");
  ASSERT_NE(s, nullptr);
  s->setPosition(400, 650);  // 300..500 x 630..670, over the white
  scene->addChild(s);
  const Point inside(480, 645);  // away from the name and the corner mark
  const Color4 seeThrough = draw().colorAt(inside);
  // The same scene is drawn a second time with only the style changed, so the difference between
  // the two colours can come from the opaque fill alone.
  const Color4 opaque = FrameRenderer::renderRunningScene(PictureStyle{true}).colorAt(inside);
  // The white ground alone sums to 765. Above 600 the channels still average over 200, while the
  // covered case must average below about 133.
  EXPECT_GT(seeThrough.r + seeThrough.g + seeThrough.b, 600) << "the white shows through: " << show(seeThrough);
  EXPECT_LT(opaque.r + opaque.g + opaque.b, 400) << "covered: " << show(opaque);
}

TEST_F(FrameRendererTest, TheLowerRightCornerNamesTheScene) {
  const Picture p = draw();
  auto white = [](Color4 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  // Nothing was added to the scene, so white ink in this strip at the lower right, x 420..720 and
  // y 0..24, can only come from the renderer itself.
  const Rect ink = p.boxOf(Rect(420, 0, 300, 24), white);
  EXPECT_GT(ink.size.width, 40) << "the caption's text";
  // boxOf gives a box of zero width when no pixel matches.
  EXPECT_EQ(p.boxOf(Rect(0, 0, 300, 24), white).size.width, 0) << "only in the corner";
}

TEST_F(FrameRendererTest, PictureOfUnknownSizeHasADashedOutline) {
  // The default size equals the declared one and the frame's, so all three pictures have the same
  // shape and differ only in where their size came from.
  AssetCatalog::instance().setLenient(Size(200, 40));
  assets().frame("codeFrame.png", 200, 40);
  struct Case {
    const char* name;
    bool frame;
    bool dashed;
  } cases[] = {
      {"card.png", false, false},       // declared
      {"ui/unknown.png", false, true},  // the default size
      {"codeFrame.png", true, false},   // a frame registered at its size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    Sprite* s = c.frame ? Sprite::createWithFrameName(c.name) : Sprite::create(c.name);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->contentSize(), Size(200, 40));
    s->setPosition(360, 640);
    scene->addChild(s);
    const Picture p = draw();
    // Along the right half of the top edge (away from the corner mark and
    // the name at the left): stroke pixels differ from the fill just below
    // them; a dashed stroke leaves gaps.
    int stroked = 0, all = 0;
    // The card spans 260..460 x 620..660, so y 659.5 is its topmost pixel row and 652.5 lies in
    // the fill. The loop takes 85 samples, from 370.5 to 454.5, and stops short of the right
    // corner, where the side stroke would count as well.
    for (float x = 370.5f; x < 455; x += 1, ++all) {
      if (!near(p.colorAt(x, 659.5f), p.colorAt(x, 652.5f), 1)) ++stroked;
    }
    const float share = static_cast<float>(stroked) / static_cast<float>(all);
    if (c.dashed) {
      // Of 85 samples, 26 to 72 must be stroked. The lower limit rules out a missing outline, the
      // upper one a solid outline.
      EXPECT_GT(share, 0.3f);
      EXPECT_LT(share, 0.85f);
    } else {
      // A solid stroke needs at least 83 of the 85 samples, which leaves room for two odd pixels
      // but not for a gap between dashes.
      EXPECT_GT(share, 0.97f);
    }
  }
}

// A picture may be taken in the middle of a test that records draws itself, so both the on/off
// state and the number of recorded draws must be the same afterwards. The white layer gives the
// stepped frame something to record.
TEST_F(FrameRendererTest, RenderingLeavesTheTestsOwnDrawRecordingAsItWas) {
  layer(kWhite, Rect(0, 0, 100, 100));
  for (bool recording : {false, true}) {
    SCOPED_TRACE(recording ? "recording" : "not recording");
    DrawRecorder::resetForTests();
    if (recording) DrawRecorder::enable();
    frames.step();
    const size_t before = DrawRecorder::draws().size();
    // Makes sure the comparison below means something: with recording on there are draws that
    // could be lost or added to, with it off there are none.
    EXPECT_EQ(before > 0, recording);
    EXPECT_FALSE(draw().empty());
    EXPECT_EQ(DrawRecorder::isEnabled(), recording);
    EXPECT_EQ(DrawRecorder::draws().size(), before);
  }
}

TEST_F(FrameRendererTest, WritesAPngOfTheWindowSize) {
  TempDir dir("picture");
  const std::string path = dir.file("frame.png");
  layer(Color4(0, 128, 255, 255), Rect(0, 0, 720, 640));
  ASSERT_TRUE(FrameRenderer::writeRunningScene(path));
  std::ifstream in(path, std::ios::binary);
  // The first 32 bytes are enough: a PNG holds its width and height in bytes 16 to 23, right after
  // the signature and the header chunk's length and type.
  std::vector<uint8_t> head(32);
  in.read(reinterpret_cast<char*>(head.data()), 32);
  ASSERT_EQ(in.gcount(), 32);
  auto size = TextureCache::pngSize(head.data(), head.size());
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(*size, Size(720, 1280));
  // A path whose folder does not exist must be reported through the return value.
  EXPECT_FALSE(FrameRenderer::writeRunningScene(dir.file("no/such/folder/frame.png")));
}

}  // namespace
}  // namespace trestle
