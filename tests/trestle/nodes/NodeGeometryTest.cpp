/*
 * Checks the geometry of nodes: bounding boxes after scaling and turning, and points converted
 * between a node, its parents and the world. A table covers the boxes, with each row setting up a
 * fresh node from its values. The other tests build short parent chains and compare conversions
 * with results worked out by hand. Coordinates have y pointing up, and a positive rotation turns
 * clockwise.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/trestle/runtime/EngineWorld.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Node.h"
#include "trestle/runtime/Touch.h"
#include "trestle/testing/NodeQuery.h"

namespace trestle {
namespace {

// Compares with a tolerance, since the sine and cosine of a turn in floating point leave small
// errors where the exact answer is a whole number.
void expectRect(const Rect& got, const Rect& want, const char* what) {
  EXPECT_NEAR(got.origin.x, want.origin.x, 1e-3) << what;
  EXPECT_NEAR(got.origin.y, want.origin.y, 1e-3) << what;
  EXPECT_NEAR(got.size.width, want.size.width, 1e-3) << what;
  EXPECT_NEAR(got.size.height, want.size.height, 1e-3) << what;
}

void expectPoint(Point got, Point want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

// The anchor is a fraction of the size, and it is the point of the node that lands on the
// position. The expected box is in the parent's coordinates.
struct BoxCase {
  const char* what;
  Size size;
  Point anchor;
  Point position;
  float scaleX, scaleY;
  float rotation;
  Rect expected;
};
// Printed by its description, so test names stay the same between runs.
void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << c.what;
}

class BoundingBoxTest : public EngineWorld, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxTest, IsTheBoxOfTheTransformedContent) {
  const BoxCase& c = GetParam();
  Node* n = Node::create();
  n->setContentSize(c.size);
  n->setAnchorPoint(c.anchor);
  n->setPosition(c.position);
  n->setScaleX(c.scaleX);
  n->setScaleY(c.scaleY);
  n->setRotation(c.rotation);
  expectRect(n->boundingBox(), c.expected, c.what);
}

// An anchor of (1, 1) puts the upper right corner at (100, 100), so 10 * 0.5 = 5 gives a box from
// 95. Scaled by 2 and turned by 90 degrees, 100 x 50 becomes 100 x 200 around (200, 300), starting
// at (150, 200). At 45 degrees the square's diagonal, 14.1421, is both width and height, and half
// of it lies below the anchor.
INSTANTIATE_TEST_SUITE_P(
    Table, BoundingBoxTest,
    ::testing::Values(
        BoxCase{"plain, anchor at the lower left", {100, 50}, {0, 0}, {10, 20}, 1, 1, 0, {10, 20, 100, 50}},
        BoxCase{"centred anchor", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 0, {150, 275, 100, 50}},
        BoxCase{"scaled about the anchor", {10, 10}, {1, 1}, {100, 100}, 0.5f, 0.5f, 0, {95, 95, 5, 5}},
        BoxCase{
            "scaled, rotated, anchored", {100, 50}, {0.5f, 0.5f}, {200, 300}, 2, 2, 90, {150, 200, 100, 200}},
        // Clockwise: the right edge swings down below the anchor.
        BoxCase{"90 degrees clockwise about the lower left",
                {100, 50},
                {0, 0},
                {0, 0},
                1,
                1,
                90,
                {0, -100, 50, 100}},
        BoxCase{"half turn, uneven scale", {40, 20}, {0.5f, 0.5f}, {10, 10}, 2, 3, 180, {-30, -20, 80, 60}},
        BoxCase{"45 degrees", {10, 10}, {0, 0}, {0, 0}, 1, 1, 45, {0, -7.0711f, 14.1421f, 14.1421f}}),
    [](const auto& info) { return caseName(info.param.what); });

class NodeSpaceTest : public EngineWorld {};

TEST_F(NodeSpaceTest, ConvertsThroughTwoScaledParents) {
  // These nodes have no content size, so the anchor shifts nothing and each step up is position +
  // scale * point. For the first point: 4 + 3 * 1 = 7, then 10 + 0.5 * 7 = 13.5, then 100 + 2 *
  // 13.5 = 127.
  Node* outer = Node::create();
  outer->setPosition(100, 100);
  outer->setScale(2);
  Node* middle = Node::create();
  middle->setPosition(10, 10);
  middle->setScale(0.5f);
  outer->addChild(middle);
  Node* inner = Node::create();
  inner->setPosition(4, 4);
  inner->setScale(3);
  middle->addChild(inner);
  // inner (1,1) -> middle (7,7) -> outer (13.5,13.5) -> world (127,127)
  expectPoint(inner->convertToWorldSpace(Point(1, 1)), Point(127, 127), "to world");
  expectPoint(inner->convertToNodeSpace(Point(127, 127)), Point(1, 1), "to node");
  // world (100,100) -> outer (0,0) -> middle (-20,-20) -> inner (-8,-8)
  expectPoint(inner->convertToNodeSpace(Point(100, 100)), Point(-8, -8), "outer origin");
}

TEST_F(NodeSpaceTest, RotatedParentTurnsClockwise) {
  Node* parent = Node::create();
  parent->setPosition(50, 50);
  parent->setRotation(90);
  Node* child = Node::create();
  child->setPosition(10, 0);  // to the parent's right
  parent->addChild(child);
  // The clockwise quarter turn takes the offset (10, 0) to (0, -10), and (50, 50) plus that is
  // (50, 40).
  expectPoint(child->convertToWorldSpace(Point(0, 0)), Point(50, 40), "below after a clockwise turn");
}

TEST_F(NodeSpaceTest, LayerPositionIsItsLowerLeftCorner) {
  Layer* layer = Layer::create();
  EXPECT_EQ(layer->contentSize(), Size(720, 1280));
  EXPECT_EQ(layer->anchorPoint(), Point(0.5f, 0.5f));
  layer->setPosition(30, 40);
  expectRect(layer->boundingBox(), Rect(30, 40, 720, 1280), "unscaled");
  // Scale still turns about the centre.
  layer->setScale(0.5f);
  // The unscaled layer's centre is (30 + 360, 40 + 640) = (390, 680). At half scale it reaches 180
  // and 320 to each side, so the corner is at (210, 360).
  expectRect(layer->boundingBox(), Rect(210, 360, 360, 640), "scaled");
  Node* plain = Node::create();
  plain->setContentSize(Size(720, 1280));
  plain->setAnchorPoint(Point(0.5f, 0.5f));
  plain->setPosition(30, 40);
  // Here the position places the centre instead: 30 - 360 = -330 and 40 - 640 = -600.
  expectRect(plain->boundingBox(), Rect(-330, -600, 720, 1280), "a plain node does not ignore the anchor");
}

TEST_F(NodeSpaceTest, TouchIsConvertedFromViewCoordinates) {
  Node* n = Node::create();
  n->setPosition(100, 100);
  // View y runs downwards from the top, so 1280 - 130 = 1150 in the view is world y 130. Taking
  // off the node's position leaves (50, 30).
  RefPtr<Touch> t(Touch::create(1, Point(150, 1280 - 130)));
  expectPoint(n->convertTouchToNodeSpace(t.get()), Point(50, 30), "touch");
  expectRect(NodeQuery::worldRect(n), Rect(100, 100, 0, 0), "empty content");
}

}  // namespace
}  // namespace trestle
