// Scroll pane: the two-axis drag lock, offsets and snapping back, which
// touches it claims, and clipping to the view (also nested) as the draw
// recorder sees it.
#include <gtest/gtest.h>

#include <vector>

#include "trestle/nodes/Scene.h"
#include "trestle/nodes/ScrollPane.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DrawRecorder.h"
#include "trestle/runtime/Graphics.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

namespace trestle {
namespace {

// Counts scroll reports, so a test can compare the count before and after a movement instead of
// relying on an absolute number.
class CountingDelegate : public ScrollPaneDelegate {
 public:
  void scrolled(ScrollPane*) override { ++scrolls; }
  int scrolls = 0;
};

class ScrollPaneTest : public HeadlessTest {
 protected:
  // A 400 x 300 view at (100, 100) onto a 1000 x 1000 container.
  ScrollPane* makePane(ScrollDirection dir = ScrollDirection::Both) {
    // A running scene is reused, so one test may build several panes side by side; a scene is made
    // and run when there is none yet.
    Scene* scene = Director::instance().runningScene();
    if (!scene) {
      scene = Scene::create();
      Director::instance().runWithScene(scene);
    }
    Node* content = Node::create();
    content->setContentSize(Size(1000, 1000));
    ScrollPane* pane = ScrollPane::create(Size(400, 300), content);
    pane->setDirection(dir);
    pane->setPosition(Point(100, 100));
    pane->setDelegate(&delegate);
    // Offsets here run from (-600, -700) to (0, 0), so this start leaves at least 300 points of
    // travel in each direction and short drags never meet a limit. The delegate is already
    // attached, so this call may itself raise the scroll count.
    pane->setContentOffset(Point(-300, -300));
    scene->addChild(pane);
    return pane;
  }

  CountingDelegate delegate;
  // The injector gets the address of the fixture's frames, which belongs to the base class and so
  // exists before this member is built.
  TouchInjector touch{&frames};
};

TEST_F(ScrollPaneTest, EachDragLocksToTheAxisOfItsFirstStraightMove) {
  struct Case {
    const char* name;
    ScrollDirection dir;
    std::vector<Point> steps;  // finger moves, each relative to the last position
    DragAxis locked;
    Point moved;  // container movement while the finger is still down
  };
  // Worked sums: (30, 5) is mostly sideways and locks, so x gains 30 + 10 = 40 and both y parts
  // are dropped. In the vertical row y gains -20 - 5 = -25. A diagonal (10, 10) neither locks nor
  // moves anything, and its distance is not made up later: after it, (12, 4) locks and x ends at
  // 12 - 5 = 7. A one-axis pane needs no lock, so it reports None and takes all the y movement, 5
  // + 40 = 45.
  const Case cases[] = {
      {"first move horizontal", ScrollDirection::Both, {{30, 5}, {10, 40}}, DragAxis::Horizontal, {40, 0}},
      {"first move vertical", ScrollDirection::Both, {{3, -20}, {50, -5}}, DragAxis::Vertical, {0, -25}},
      {"diagonal, then horizontal",
       ScrollDirection::Both,
       {{10, 10}, {12, 4}, {-5, 30}},
       DragAxis::Horizontal,
       {7, 0}},
      {"diagonal only", ScrollDirection::Both, {{10, 10}, {-6, -6}}, DragAxis::None, {0, 0}},
      {"one-axis pane follows its axis",
       ScrollDirection::Vertical,
       {{30, 5}, {10, 40}},
       DragAxis::None,
       {0, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollPane* pane = makePane(c.dir);
    Point start = pane->contentOffset();
    Point at(300, 250);
    auto press = touch.press(at);
    for (Point step : c.steps) {
      at = at + step;
      press.moveTo(at);
    }
    EXPECT_EQ(pane->lockedAxis(), c.locked);
    // Compared before the release, since letting go may still change the offset by snapping it
    // back into range.
    EXPECT_EQ(pane->contentOffset() - start, c.moved);
    press.release();
    // The lock stays readable after the drag and goes when the next touch
    // on the pane begins.
    EXPECT_EQ(pane->lockedAxis(), c.locked);
    // The press point lies inside the view, so the pane takes this touch and its start clears the
    // old lock.
    auto next = touch.press(Point(300, 250));
    EXPECT_EQ(pane->lockedAxis(), DragAxis::None);
    next.release();
    // Cases must not share a scene: makePane adds to a running one, and two panes would then lie
    // at the same place under the finger.
    restartDirector();
  }
}

TEST_F(ScrollPaneTest, OutOfRangeOffsetsSnapBackOnRelease) {
  ScrollPane* pane = makePane(ScrollDirection::Vertical);
  // The minimum is the view size less the container size: 400 - 1000 = -600 and 300 - 1000 = -700.
  EXPECT_EQ(pane->minContainerOffset(), Point(-600, -700));
  EXPECT_EQ(pane->maxContainerOffset(), Point(0, 0));
  // Dragged 400 up from -300: 100 beyond the top end while the finger is down.
  auto press = touch.press(Point(300, 150));
  // The last point is above the view, whose top edge is at y 400, and still scrolls: a touch that
  // began inside stays with the pane.
  press.moveTo(Point(300, 350)).moveTo(Point(300, 550));
  EXPECT_EQ(pane->contentOffset(), Point(-300, 100));
  press.release();
  // Just the y offset was out of range, so it returns to the limit of 0 while x keeps its -300.
  EXPECT_EQ(pane->contentOffset(), Point(-300, 0));
  // Set from code, an offset is not clamped; no inertia either way.
  pane->setContentOffset(Point(50, -2000));
  EXPECT_EQ(pane->contentOffset(), Point(50, -2000));
  // Ten frames pass to show that nothing pulls the offset back later or carries it further.
  frames.step(10);
  EXPECT_EQ(pane->contentOffset(), Point(50, -2000));
}

TEST_F(ScrollPaneTest, AnimatedOffsetGlidesThenStops) {
  ScrollPane* pane = makePane();
  // Taken after makePane, whose own offset change may already have been counted.
  int before = delegate.scrolls;
  pane->setContentOffset(Point(0, 0), true);
  // Starting the animation must not move the container; the movement comes with the frames.
  EXPECT_EQ(pane->contentOffset(), Point(-300, -300));
  // One sixtieth of a second past the duration, so the glide has surely ended when the offset is
  // read.
  frames.advance(ScrollPane::kAnimatedScrollSeconds + 1.0 / 60);
  EXPECT_EQ(pane->contentOffset(), Point(0, 0));
  // More than two reports show that the container passed through positions in between and did not
  // jump.
  EXPECT_GT(delegate.scrolls, before + 2);
}

TEST_F(ScrollPaneTest, ClaimsOnlyTouchesBeginningInsideTheVisibleView) {
  struct Case {
    const char* name;
    Point at;
    bool hidden;
    bool claimed;
  };
  // The view covers x 100..500 and y 100..400. Its corner (100, 100) counts as inside, while y 401
  // is one point past the top edge.
  const Case cases[] = {
      {"inside", {300, 250}, false, true},
      {"on the lower-left corner", {100, 100}, false, true},
      {"left of the view", {90, 250}, false, false},
      {"above the view", {300, 401}, false, false},
      {"inside, parent hidden", {300, 250}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollPane* pane = makePane(ScrollDirection::Vertical);
    // The scene is hidden and the pane's own flag stays set, so the pane has to take its parents'
    // visibility into account.
    if (c.hidden) Director::instance().runningScene()->setVisible(false);
    auto press = touch.press(c.at);
    EXPECT_EQ(pane->isDragging(), c.claimed);
    press.moveTo(c.at + Point(0, 20));
    // A claimed touch moves y from -300 by 20 to -280; an unclaimed one must leave the offset
    // alone, even when later moves follow.
    EXPECT_EQ(pane->contentOffset(), c.claimed ? Point(-300, -280) : Point(-300, -300));
    press.release();
    restartDirector();
  }
}

TEST_F(ScrollPaneTest, NestedPanesClipToTheIntersectionAndRestoreTheOuterClip) {
  ScrollPane* outer = makePane();
  // With a zero offset the outer container's origin sits on the view's corner at (100, 100), so
  // container point (300, 200) is screen point (400, 300).
  outer->setContentOffset(Point(0, 0));
  // The inner view (200 x 200 at (300, 200) in the outer container) sticks
  // out of the outer view (400 x 300 on the screen at (100, 100)).
  Node* innerContent = Node::create();
  innerContent->setContentSize(Size(500, 500));
  Node* innerChild = Node::create();
  innerChild->setContentSize(Size(50, 50));
  innerContent->addChild(innerChild);
  ScrollPane* inner = ScrollPane::create(Size(200, 200), innerContent);
  inner->setPosition(Point(300, 200));
  outer->container()->addChild(inner);
  Node* later = Node::create();  // drawn after the inner pane
  later->setContentSize(Size(10, 10));
  // Order 5 places it behind the inner pane in drawing order, so its record tells whether the
  // outer clip came back after the inner one.
  outer->container()->addChild(later, 5);
  Node* outside = Node::create();  // outside both panes
  Director::instance().runningScene()->addChild(outside);

  // Recording has to be on before the frame is stepped, as the checks below read the draws of that
  // frame.
  DrawRecorder::enable();
  frames.step();
  struct Case {
    const char* name;
    const Node* node;
    bool scissorOn;
    Rect scissor;
  };
  // On the screen the inner view covers x 400..600 and y 300..500, the outer one x 100..500 and y
  // 100..400. They share x 400..500 and y 300..400, which gives the 100 x 100 rectangle at (400,
  // 300).
  const Case cases[] = {
      {"outer pane's own draw", outer, true, {100, 100, 400, 300}},
      {"inner pane: the intersection", inner, true, {400, 300, 100, 100}},
      {"inner pane's child", innerChild, true, {400, 300, 100, 100}},
      {"outer child after the inner pane", later, true, {100, 100, 400, 300}},
      {"outside every pane", outside, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DrawRecord* r = DrawRecorder::lastDrawOf(c.node);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->scissorOn, c.scissorOn);
    if (c.scissorOn) {
      EXPECT_EQ(r->scissor, c.scissor);
    }
  }
  // The child sits at the inner view's corner: 100 + 300 = 400 across and 100 + 200 = 300 up.
  EXPECT_EQ(DrawRecorder::lastDrawOf(innerChild)->world, Rect(400, 300, 50, 50));
  EXPECT_FALSE(Graphics::isScissorEnabled());  // off again after the frame
}

TEST_F(ScrollPaneTest, DisjointInnerClipKeepsTheOuterRectangle) {
  ScrollPane* outer = makePane();
  outer->setContentOffset(Point(0, 0));
  // The pane is made without a container of the caller's and must still be drawn and recorded.
  ScrollPane* inner = ScrollPane::create(Size(50, 50), nullptr);
  inner->setPosition(Point(700, 700));  // far outside the outer view
  outer->container()->addChild(inner);
  DrawRecorder::enable();
  frames.step();
  const DrawRecord* r = DrawRecorder::lastDrawOf(inner);
  ASSERT_NE(r, nullptr);
  // The inner view starts at (800, 800) on the screen, beyond the outer view's far corner (500,
  // 400). With no overlap the outer rectangle stays in force, and the visible part comes out empty
  // because the pane lies wholly outside it.
  EXPECT_EQ(r->scissor, Rect(100, 100, 400, 300));
  EXPECT_EQ(r->visiblePart().size, Size(0, 0));
}

}  // namespace
}  // namespace trestle
