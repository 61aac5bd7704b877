// The clipping layer, seen through the draw recorder: its rectangle on the
// screen under scaled parents, nesting by intersection with the outer
// rectangle restored, and rectangles that do not meet.
#include <gtest/gtest.h>

#include "ControlWorld.h"
#include "control/ClipLayer.h"
#include "trestle/runtime/DrawRecorder.h"
#include "trestle/runtime/Graphics.h"

namespace control_test {
namespace {

using trestle::DrawRecord;
using trestle::DrawRecorder;
using trestle::Point;
using trestle::Rect;
using trestle::Size;

class ClipLayerTest : public ControlWorld {
 protected:
  // A drawn node of the given size with its lower-left corner at `at`.
  static trestle::Node* box(trestle::Node* parent, Point at, Size size) {
    trestle::Node* n = trestle::Node::create();
    n->setContentSize(size);
    n->setPosition(at);
    parent->addChild(n);
    return n;
  }
  static ClipLayer* clip(trestle::Node* parent, Point at, Size size) {
    ClipLayer* layer = ClipLayer::create(size);
    layer->setPosition(at);
    parent->addChild(layer);
    return layer;
  }
  // Draws one frame and answers the node's record.
  const DrawRecord& drawn(const trestle::Node* node) {
    if (!drawnOnce) {
      DrawRecorder::enable();
      frames.step();
      drawnOnce = true;
    }
    const DrawRecord* r = DrawRecorder::lastDrawOf(node);
    EXPECT_NE(r, nullptr);
    static const DrawRecord none{};
    return r ? *r : none;
  }
  bool drawnOnce = false;
};

TEST_F(ClipLayerTest, CutsAChildAtTheRectangleStartingAtItsOrigin) {
  ClipLayer* layer = clip(scene, Point(100, 200), Size(300, 400));
  trestle::Node* child = box(layer, Point(-50, 350), Size(100, 100));
  EXPECT_EQ(layer->getViewRect(), Rect(100, 200, 300, 400));
  EXPECT_EQ(layer->contentSize(), trestle::Director::instance().winSize()) << "content size untouched";
  const DrawRecord& r = drawn(child);
  EXPECT_TRUE(r.scissorOn);
  EXPECT_EQ(r.scissor, Rect(100, 200, 300, 400));
  EXPECT_EQ(r.visiblePart(), Rect(100, 550, 50, 50));
  EXPECT_FALSE(trestle::Graphics::isScissorEnabled()) << "switched off after the layer";
}

TEST_F(ClipLayerTest, AScaledParentShrinksTheRectangle) {
  trestle::Node* parent = trestle::Node::create();
  parent->setScale(0.5f);
  scene->addChild(parent);
  ClipLayer* layer = clip(parent, Point(100, 100), Size(400, 200));
  trestle::Node* child = box(layer, Point(0, 0), Size(10, 10));
  EXPECT_EQ(layer->getViewRect(), Rect(50, 50, 200, 100));
  EXPECT_EQ(drawn(child).scissor, Rect(50, 50, 200, 100));
}

TEST_F(ClipLayerTest, ANegativeScaleFlipsTheRectangleToTheOtherSide) {
  ClipLayer* layer = clip(scene, Point(400, 300), Size(200, 100));
  layer->setScaleX(-1);
  // Flipped about the layer's anchor (its centre, 360 along the 720-wide
  // window), the origin lands at 400 + 720 = 1120 and the rectangle runs
  // 200 points to its left.
  EXPECT_EQ(layer->convertToWorldSpace(Point(0, 0)), Point(1120, 300));
  EXPECT_EQ(layer->getViewRect(), Rect(920, 300, 200, 100));
}

TEST_F(ClipLayerTest, NestedLayersClipToTheIntersectionAndRestoreTheOuterOne) {
  ClipLayer* outer = clip(scene, Point(0, 0), Size(400, 400));
  ClipLayer* inner = clip(outer, Point(300, 300), Size(300, 300));
  trestle::Node* inside = box(inner, Point(0, 0), Size(50, 50));
  trestle::Node* after = box(outer, Point(10, 10), Size(50, 50));  // drawn after the inner layer
  trestle::Node* outside = box(scene, Point(600, 600), Size(50, 50));
  EXPECT_EQ(drawn(inside).scissor, Rect(300, 300, 100, 100));
  EXPECT_EQ(inner->parentScissorRect(), Rect(0, 0, 400, 400));
  EXPECT_TRUE(drawn(after).scissorOn);
  EXPECT_EQ(drawn(after).scissor, Rect(0, 0, 400, 400));
  EXPECT_FALSE(drawn(outside).scissorOn);
}

TEST_F(ClipLayerTest, AnInnerRectangleMissingTheOuterOneLeavesTheOuterInForce) {
  ClipLayer* outer = clip(scene, Point(0, 0), Size(200, 200));
  ClipLayer* inner = clip(outer, Point(500, 500), Size(100, 100));
  trestle::Node* child = box(inner, Point(-480, -480), Size(50, 50));  // at (20, 20) on the screen
  const DrawRecord& r = drawn(child);
  EXPECT_EQ(r.scissor, Rect(0, 0, 200, 200));
  EXPECT_EQ(r.visiblePart(), Rect(20, 20, 50, 50));
}

TEST_F(ClipLayerTest, AHiddenLayerDrawsNothingAndLeavesTheScissorAlone) {
  ClipLayer* layer = clip(scene, Point(0, 0), Size(100, 100));
  layer->setVisible(false);
  trestle::Node* child = box(layer, Point(0, 0), Size(10, 10));
  DrawRecorder::enable();
  frames.step();
  EXPECT_EQ(DrawRecorder::lastDrawOf(child), nullptr);
  EXPECT_FALSE(trestle::Graphics::isScissorEnabled());
}

}  // namespace
}  // namespace control_test
