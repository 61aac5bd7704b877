// Table pane: rows in sight and cell reuse, offsets after a reload, the
// tap report and its slop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trestle/nodes/Scene.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/TouchDispatcher.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

namespace trestle {
namespace {

// Rows of one size; cells are taken from the reuse queue before new ones
// are made, as panels do.
class Rows : public TablePaneDataSource, public TablePaneDelegate {
 public:
  Rows(unsigned count, Size size) : count_(count), size_(size) {}
  unsigned cellCount(TablePane*) override { return count_; }
  Size cellSize(TablePane*, unsigned) override { return size_; }
  TableCell* cellAt(TablePane* table, unsigned) override {
    TableCell* cell = table->dequeueCell();
    if (cell) {
      ++reused;
    } else {
      cell = TableCell::create();
      ++made;
    }
    return cell;
  }
  void cellTouched(TablePane*, TableCell* cell, Point viewPoint) override {
    taps.push_back({cell->index(), viewPoint});
  }
  void cellHighlighted(TablePane*, TableCell* cell) override {
    events.push_back("on" + std::to_string(cell->index()));
  }
  void cellUnhighlighted(TablePane*, TableCell* cell) override {
    events.push_back("off" + std::to_string(cell->index()));
  }
  void scrolled(ScrollPane*) override { ++scrolls; }

  struct Tap {
    unsigned index;
    Point view;
  };
  unsigned count_;
  Size size_;
  int made = 0, reused = 0, scrolls = 0;
  std::vector<Tap> taps;
  std::vector<std::string> events;
};

class TablePaneTest : public HeadlessTest {
 protected:
  // A 720 x 450 table at (0, 100) in a running scene.
  TablePane* makeTable(Rows& rows, FillOrder order = FillOrder::TopDown,
                       ScrollDirection dir = ScrollDirection::Vertical) {
    Scene* scene = Director::instance().runningScene();
    if (!scene) {
      scene = Scene::create();
      Director::instance().runWithScene(scene);
    }
    TablePane* table = TablePane::create(&rows, Size(720, 450));
    table->setDelegate(&rows);
    table->setDirection(dir);
    table->setFillOrder(order);
    table->setPosition(Point(0, 100));
    scene->addChild(table);
    table->reloadData();
    return table;
  }

  // Shown rows must be exactly [first, last], each cell in its slot.
  static void expectShown(TablePane* table, unsigned first, unsigned last) {
    std::vector<unsigned> want;
    for (unsigned i = first; i <= last; ++i) want.push_back(i);
    EXPECT_EQ(table->shownIndices(), want);
    for (unsigned i : want) {
      TableCell* cell = table->cellAtIndex(i);
      ASSERT_NE(cell, nullptr) << i;
      EXPECT_EQ(cell->index(), i);
      EXPECT_EQ(cell->parent(), table->container());
      EXPECT_EQ(cell->position(), table->rowRect(i).origin) << i;
    }
    if (first > 0) {
      EXPECT_EQ(table->cellAtIndex(first - 1), nullptr);
    }
    EXPECT_EQ(table->cellAtIndex(last + 1), nullptr);
  }

  TouchInjector touch{&frames};
};

TEST_F(TablePaneTest, DragScrollsTheRowsInSightAndReusesCells) {
  // 20 rows of 100 in a view of 450: rows 0..4 at first. The finger moving
  // up by d moves the container up, i.e. later rows come in from below.
  struct Case {
    float drag;  // finger movement upwards, in points
    unsigned first, last;
    float offsetY;  // after release
  };
  const Case cases[] = {
      {0, 0, 4, -1550},     {250, 2, 6, -1300},
      {1000, 10, 14, -550}, {5000, 15, 19, 0},  // past the end: snaps back to the last rows
      {-300, 0, 4, -1550},                      // past the start: snaps back to the first rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drag);
    Rows rows(20, Size(720, 100));
    TablePane* table = makeTable(rows);
    EXPECT_EQ(rows.made, 5);
    if (c.drag != 0) touch.drag(Point(360, 200), Point(360, 200 + c.drag), 50, 0.5);
    EXPECT_FLOAT_EQ(table->contentOffset().y, c.offsetY);
    expectShown(table, c.first, c.last);
    // Rows 0..4 and 5 steps of 50 leave at most 6 rows in sight at once;
    // every other cell came from the reuse queue.
    EXPECT_LE(rows.made, 6);
    EXPECT_EQ(static_cast<size_t>(rows.made), table->shownIndices().size() + table->reusableCount());
    if (c.drag >= 250) {
      EXPECT_GT(rows.reused, 0);
    }
    restartDirector();
  }
}

TEST_F(TablePaneTest, ReloadReturnsToTheStartOfTheFill) {
  struct Case {
    const char* name;
    unsigned rows;
    FillOrder order;
    ScrollDirection dir;
    Point offset;
    unsigned first, last;
  };
  const Case cases[] = {
      {"top-down, taller than the view", 20, FillOrder::TopDown, ScrollDirection::Vertical, {0, -1550}, 0, 4},
      {"top-down, shorter: rows at the top",
       3,
       FillOrder::TopDown,
       ScrollDirection::Vertical,
       {0, 150},
       0,
       2},
      {"top-down, two axes", 20, FillOrder::TopDown, ScrollDirection::Both, {0, -1550}, 0, 4},
      {"bottom-up: row 0 at the bottom", 20, FillOrder::BottomUp, ScrollDirection::Vertical, {0, 0}, 0, 4},
      {"horizontal: row 0 at the left", 20, FillOrder::TopDown, ScrollDirection::Horizontal, {0, 0}, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rows rows(c.rows, Size(100, 100));
    TablePane* table = makeTable(rows, c.order, c.dir);
    EXPECT_EQ(table->contentOffset(), c.offset);
    expectShown(table, c.first, c.last);
    // Scrolled elsewhere, a reload comes back to the same place.
    table->setContentOffset(table->contentOffset() + Point(-120, 120));
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), c.offset);
    expectShown(table, c.first, c.last);
    restartDirector();
  }
}

TEST_F(TablePaneTest, TopDownRowZeroIsTheTopSlot) {
  Rows rows(20, Size(720, 100));
  TablePane* table = makeTable(rows);
  EXPECT_EQ(table->container()->contentSize(), Size(720, 2000));
  EXPECT_EQ(table->rowRect(0), Rect(0, 1900, 720, 100));
  EXPECT_EQ(table->rowRect(19), Rect(0, 0, 720, 100));
  // A short table dragged down snaps back to its resting place at the top.
  Rows few(3, Size(720, 100));
  TablePane* shortTable = makeTable(few);
  touch.drag(Point(360, 300), Point(360, 200), 4, 0.1);
  EXPECT_EQ(shortTable->contentOffset(), Point(0, 150));
}

TEST_F(TablePaneTest, TapReportsTheCellAndTheViewPoint) {
  // Rows 0..4 fill the view top-down: the view spans GL y 100..550, so GL
  // y 500 lies in row 0 (450..550 in the view's top row) and GL y 380 in row 1.
  struct Case {
    const char* name;
    Point down;
    std::vector<Point> moves;
    bool tapped;
    unsigned index;
  };
  const Case cases[] = {
      {"still finger", {100, 500}, {}, true, 0},
      {"second row", {100, 380}, {}, true, 1},
      {"moved 6 points", {100, 380}, {{100, 386}}, true, 1},
      {"moved 7 points", {100, 380}, {{107, 380}}, true, 1},
      {"moved 10 points", {100, 380}, {{100, 390}}, false, 0},
      {"moved 10 points and back", {100, 380}, {{100, 390}, {100, 380}}, false, 0},
      {"ended outside the pane", {100, 380}, {{100, 383}, {100, 90}}, false, 0},
      {"began outside the pane", {100, 600}, {}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rows rows(20, Size(720, 100));
    makeTable(rows);
    auto press = touch.press(c.down);
    for (Point p : c.moves) press.moveTo(p);
    Point end = c.moves.empty() ? c.down : c.moves.back();
    Point endView(end.x, 1280 - end.y);  // origin top-left, y down
    press.release();
    if (c.tapped) {
      ASSERT_EQ(rows.taps.size(), 1u);
      EXPECT_EQ(rows.taps[0].index, c.index);
      EXPECT_EQ(rows.taps[0].view, endView);
      std::vector<std::string> hl = {"on" + std::to_string(c.index), "off" + std::to_string(c.index)};
      EXPECT_EQ(rows.events, hl);
    } else {
      EXPECT_TRUE(rows.taps.empty());
    }
    restartDirector();
  }
}

TEST_F(TablePaneTest, TouchPriorityIsSettableAndNothingIsSwallowed) {
  Rows rows(20, Size(720, 100));
  TablePane* table = makeTable(rows);
  TouchDispatcher& d = Director::instance().touches();
  EXPECT_EQ(d.priorityOf(table), 0);
  table->setTouchPriority(-128);
  EXPECT_EQ(d.priorityOf(table), -128);
  EXPECT_FALSE(table->swallowsTouches());
}

}  // namespace
}  // namespace trestle
