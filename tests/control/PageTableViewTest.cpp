// The paged table: page counts, swipes that turn (or do not turn) the page
// with wrap-around, the axis lock, setFresh, taps with their row and page,
// and how it claims touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "ControlWorld.h"
#include "control/PageTableView.h"
#include "control/TableViewDeleGate.h"
#include "control/TableViewScrollDeleGate.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/TableCell.h"
#include "trestle/nodes/TablePane.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/runtime/Touch.h"

namespace control_test {
namespace {

using trestle::Point;
using trestle::Size;

constexpr int kPerPage = 10;
constexpr float kRowW = 600, kRowH = 70;
// Marks the row nodes so that a test can find one again inside its table cell.
constexpr int kRowTag = 100;

// A layer that claims every touch at its priority and counts them.
class CatchAll : public trestle::Layer {
 public:
  // The layer comes back autoreleased, so the caller has to add it to a parent to keep it.
  static CatchAll* create(int priority) {
    auto* l = new CatchAll;
    l->init();
    l->setTouchPriority(priority);
    l->setTouchEnabled(true);
    l->autorelease();
    return l;
  }
  // Claiming a touch does not by itself keep it from listeners further down; that takes
  // swallowing.
  bool touchBegan(trestle::Touch*) override {
    ++began;
    return true;
  }
  int began = 0;
};

// One reported tap. The index counts from 0 within the page, while the page counts from 1, as the
// view hands it to its delegate.
struct Tap {
  unsigned index;
  Point point;
  int page;
};

// The fixture is both delegates of the view it tests. It supplies the rows and records what the
// view asks and reports, in order, in asked, taps and built.
class PageTableViewTest : public ControlWorld, public TableViewDeleGate, public TableViewScrollDeleGate {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    // Half of this 80 x 40 size is the badge's expected distance from the panel's corner.
    assets().image(PageTableView::kBadgeImage, 80, 40);
    panel = trestle::Node::create();
    panel->setContentSize(Size(700, 1000));
    scene->addChild(panel);
  }

  // A view over `total` items in pages of ten, at (0, 80) in the panel:
  // its table spans y 80 to 880 on the screen.
  PageTableView* show(int total, int current = 0) {
    // Has to be stored before the view enters, because createCellForTable reads it to decide how
    // many rows to make.
    this->total = total;
    view = new PageTableView(trestle::ScrollDirection::Both, Size(700, 800));
    view->setTableViewDelegate(this);
    view->setTableViewSrollDelegate(this);
    pages = view->setTableViewScrollPage(kPerPage, total, current);
    view->setPosition(0, 80);
    // Joining the panel makes the view enter and ask for its first rows, so the delegates and page
    // data are already in place. The release that follows leaves the panel as the owner.
    panel->addChild(view);
    view->release();
    return view;
  }

  // The page counts from 1 here. With 21 items, page 3 starts at item 20 and gets a single row; an
  // empty list gets none. The rows are autoreleased and live on through the array.
  void createCellForTable(trestle::RefArray* rows, int page) override {
    asked.push_back(page);
    int first = (page - 1) * kPerPage;
    for (int i = first; i < std::min(total, first + kPerPage); ++i) {
      trestle::Node* row = trestle::Node::create();
      row->setContentSize(Size(kRowW, kRowH));
      row->setTag(kRowTag);
      rows->add(row);
    }
  }
  void tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell* cell, Point point,
                                int page) override {
    taps.push_back({cell->index(), point, page});
  }
  void tableSrollCallBack(int index) override { built.push_back(index); }

  // Gives a readable text instead of following a null label when there is no badge.
  std::string badge() const { return view->pageLabel() ? view->pageLabel()->string() : "(none)"; }

  // A drag on the table whose first move is (first), ending `dx` points
  // right of where it began.
  void swipe(float dx, Point first = Point(-20, 0)) {
    // The start lies inside the table. The first move settles the axis, so the default of 20
    // points to the left locks it horizontally even for a swipe that ends on the right.
    Point start(350, 500);
    auto press = touch.press(start);
    press.moveTo(start + first);
    // Counted from the start and not from the first move, so dx is the whole distance. The height
    // of the first move is kept, so the second one adds nothing vertical.
    press.moveTo(Point(start.x + dx, start.y + first.y));
    press.release();
  }

  trestle::Node* panel = nullptr;
  PageTableView* view = nullptr;
  int total = 0;
  int pages = 0;
  std::vector<int> asked;
  std::vector<Tap> taps;
  std::vector<int> built;
};

struct CountCase {
  const char* name;
  int total;
  int pages;
};

class PageCount : public PageTableViewTest, public ::testing::WithParamInterface<CountCase> {};

// An empty list still counts as one page and shows "1/1". 20 items fill two pages exactly, and one
// more opens a third.
TEST_P(PageCount, RoundsUpAndShowsTheBadge) {
  show(GetParam().total);
  EXPECT_EQ(pages, GetParam().pages);
  EXPECT_EQ(view->pageCount(), GetParam().pages);
  EXPECT_EQ(badge(), "1/" + std::to_string(GetParam().pages));
  // Entering asks for the rows once, and only for the page shown.
  EXPECT_EQ(asked, std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(TenPerPage, PageCount,
                         ::testing::Values(CountCase{"Empty", 0, 1}, CountCase{"One", 1, 1},
                                           CountCase{"PerPage", 10, 1}, CountCase{"Twenty", 20, 2},
                                           CountCase{"TwentyOne", 21, 3},
                                           CountCase{"IntMax", INT_MAX, INT_MAX / 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageTableViewTest, EntersWithTheRowsBeforeTheTableAndTheBadgeInTheParentsCorner) {
  // The current page is given from 0, so 2 means the third page; the delegate and the badge both
  // count from 1.
  show(21, 2);
  EXPECT_EQ(asked, std::vector<int>{3});
  ASSERT_NE(view->table(), nullptr);
  EXPECT_EQ(view->table()->rowCount(), 1u);
  EXPECT_EQ(view->cellSize(view->table(), 0), Size(kRowW, kRowH * 1.05f));
  // An index past the last row has an empty size.
  EXPECT_EQ(view->cellSize(view->table(), 1), Size());
  EXPECT_EQ(badge(), "3/3");
  ASSERT_NE(view->pageBadge(), nullptr);
  EXPECT_EQ(view->pageBadge()->parent(), panel);
  EXPECT_EQ(view->pageBadge()->zOrder(), PageTableView::kBadgeZ);
  // The badge's position is its middle, so half its width and height bring it flush into the lower
  // right corner at (660, 20).
  EXPECT_EQ(view->pageBadge()->position(), Point(700 - 40, 20));
  // Only one row exists on this page, so the scroll delegate hears of index 0 alone.
  EXPECT_EQ(built, std::vector<int>{0});
}

TEST_F(PageTableViewTest, AHiddenBadgeIsMadeButNotShown) {
  view = new PageTableView(trestle::ScrollDirection::Both, Size(700, 800));
  // Set before the view enters. No delegate or page data is given either, so entering has to
  // manage without them.
  view->setDisPageCode(false);
  panel->addChild(view);
  view->release();
  ASSERT_NE(view->pageBadge(), nullptr);
  EXPECT_FALSE(view->pageBadge()->isVisible());
}

struct SwipeCase {
  const char* name;
  int total;
  int startPage;  // 0-based
  float dx;       // end x - start x
  int endPage;
};

class Swipe : public PageTableViewTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipe, TurnsOnlyBeyondOneHundredPointsAndWraps) {
  const SwipeCase& c = GetParam();
  show(c.total, c.startPage);
  // Drops the request made on entering, so that what remains comes from the swipe.
  asked.clear();
  swipe(c.dx);
  EXPECT_EQ(view->currentPage(), c.endPage);
  bool turned = c.endPage != c.startPage;
  EXPECT_EQ(view->pageTurned(), turned);
  // currentPage counts from 0 and the delegate's page from 1, hence the added one. A swipe that
  // stays must not ask at all.
  EXPECT_EQ(asked, turned ? std::vector<int>{c.endPage + 1} : std::vector<int>{});
  EXPECT_EQ(badge(), std::to_string(c.endPage + 1) + "/" + std::to_string(pages));
  // The row array and the table must agree after every swipe. From the third page of 21 items to
  // the first, both go from 1 row to 10.
  EXPECT_EQ(view->rows()->count(), view->table()->rowCount());
}

// The limit is strict: 100 points stay and 101 turn, in both directions. With a single page,
// wrapping round leads to the same page, so nothing is rebuilt.
INSTANTIATE_TEST_SUITE_P(ThreePages, Swipe,
                         ::testing::Values(SwipeCase{"Left100Stays", 30, 0, -100, 0},
                                           SwipeCase{"Left101Next", 30, 0, -101, 1},
                                           SwipeCase{"Right100Stays", 30, 1, 100, 1},
                                           SwipeCase{"Right101Previous", 30, 1, 101, 0},
                                           SwipeCase{"RightOnFirstWrapsToLast", 30, 0, 101, 2},
                                           SwipeCase{"LeftOnLastWrapsToFirst", 30, 2, -101, 0},
                                           SwipeCase{"LeftOnShortLastPageWrapsToFirst", 21, 2, -300, 0},
                                           SwipeCase{"SinglePageNeverAsksAgain", 5, 0, -300, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageTableViewTest, ADragLockedVerticallyNeverTurns) {
  show(30);
  asked.clear();
  swipe(-300, Point(0, -30));  // first move straight down, then far to the left
  // The 300 points to the left are well over the limit, so it is the lock alone that keeps the
  // page.
  EXPECT_EQ(view->table()->lockedAxis(), trestle::DragAxis::Vertical);
  EXPECT_EQ(view->currentPage(), 0);
  EXPECT_TRUE(asked.empty());
}

TEST_F(PageTableViewTest, ASwipeOutsideTheTableAfterAHorizontalDragDoesNotTurn) {
  show(30);
  // 20 points are too few to turn, but the horizontal lock outlasts the touch.
  swipe(-20);  // leaves the table's lock horizontal
  asked.clear();
  // The table ends at y 880. The drag covers 250 points to the left, so a view that looked only at
  // the distance and the leftover lock would turn.
  auto press = touch.press(Point(350, 950));  // above the table
  press.moveTo(Point(330, 950)).moveTo(Point(100, 950));
  press.release();
  EXPECT_EQ(view->currentPage(), 0);
  EXPECT_TRUE(asked.empty());
}

TEST_F(PageTableViewTest, SetFreshGoesBackToTheFirstPage) {
  show(40, 2);
  EXPECT_EQ(badge(), "3/4");
  asked.clear();
  view->setFresh(true);
  EXPECT_EQ(asked, std::vector<int>{1});
  EXPECT_EQ(view->currentPage(), 0);
  // The number of pages is kept; only the position in the list goes back.
  EXPECT_EQ(view->pageCount(), 4);
  EXPECT_EQ(badge(), "1/4");
}

TEST_F(PageTableViewTest, SetFreshWithoutReloadLeavesTheTableAsItWas) {
  show(40, 2);
  view->setFresh(false);
  // The page index is reset at once although no rows were asked for, so until the next reload it
  // differs from what the table and the badge show.
  EXPECT_EQ(view->currentPage(), 0);
  EXPECT_EQ(badge(), "3/4") << "the badge follows the next reload";
}

TEST_F(PageTableViewTest, ARememberedPageBeyondTheListShowsTheLastPage) {
  // 15 items make two pages, so the remembered index 5 is cut to 1 and the delegate is asked for
  // page 2.
  show(15, 5);
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_EQ(asked, std::vector<int>{2});
}

TEST_F(PageTableViewTest, ATapReportsTheRowOnItsPage) {
  // The setting sits in a shared object that outlives a single test, so each test that depends on
  // it sets it first.
  GlobalUserData::getInstance()->effectOn = true;
  show(20, 1);
  // Ten rows of 73.5 points from the table's top edge at y 880: the second
  // row spans 733 to 806.5.
  touch.tap(Point(350, 770));
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].index, 1u);
  EXPECT_EQ(taps[0].page, 2);
  // The touch is given with y up on a screen 1280 high and reported with y down, so 770 becomes
  // 510.
  EXPECT_EQ(taps[0].point, Point(350, 1280 - 770)) << "view coordinates, y down";
  trestle::TableCell* cell = view->table()->cellAtIndex(1);
  ASSERT_NE(cell, nullptr);
  // The cell holds the very node the delegate supplied, not a copy.
  EXPECT_EQ(cell->getChildByTag(kRowTag), view->rows()->at(1));
  EXPECT_EQ(audio.effects(), std::vector<std::string>{PageTableView::kTapSound});
}

TEST_F(PageTableViewTest, ATapWithSoundEffectsOffIsReportedSilently) {
  GlobalUserData::getInstance()->effectOn = false;
  show(20);
  // The first row spans 806.5 to 880, so this lands on index 0.
  touch.tap(Point(350, 850));
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].index, 0u);
  EXPECT_TRUE(audio.effects().empty());
}

TEST_F(PageTableViewTest, ClaimsAndSwallowsEveryTouchAtPriorityZero) {
  CatchAll* before = CatchAll::create(0);  // registered first, so asked after the view
  scene->addChild(before);
  CatchAll* later = CatchAll::create(1);
  scene->addChild(later);
  // Asked before the view because of its lower number. It claims the touch but does not swallow
  // it, so the view still gets its turn.
  CatchAll* menu = CatchAll::create(-128);
  scene->addChild(menu);
  show(20);
  touch.tap(Point(350, 1200));  // far from the table
  // Exactly one: the count is read before the second tap, which this layer gets as well.
  EXPECT_EQ(menu->began, 1);
  EXPECT_EQ(before->began, 0);
  EXPECT_EQ(later->began, 0);
  touch.tap(Point(350, 850));
  EXPECT_EQ(taps.size(), 1u) << "its own table is asked before it";
}

TEST_F(PageTableViewTest, ANegativePriorityStopsSwallowingAndKeepsTheTableFirst) {
  show(30);
  // Called after show because the priority only takes effect once the view has entered.
  view->setTouPriority(-128);
  auto& touches = trestle::Director::instance().touches();
  EXPECT_EQ(touches.priorityOf(view), -128);
  // The table moves along with the view. If it stayed behind, it would no longer be asked first,
  // and the drag lock that a page turn relies on is the table's.
  EXPECT_EQ(touches.priorityOf(view->table()), -128);
  CatchAll* later = CatchAll::create(0);
  scene->addChild(later);
  swipe(-150);
  EXPECT_EQ(view->currentPage(), 1);
  // A layer at 0 now sees the touch that also turned the page, because the view has stopped
  // swallowing.
  EXPECT_EQ(later->began, 1);
}

TEST_F(PageTableViewTest, APriorityBeforeEnteringDoesNothing) {
  view = new PageTableView(trestle::ScrollDirection::Both, Size(700, 800));
  view->setTouPriority(-128);
  EXPECT_EQ(view->touchPriority(), 0);
  // The view never joined a parent, so this gives up its only reference.
  view->release();
}

TEST_F(PageTableViewTest, LeavingDropsTheRows) {
  show(20);
  // Keeps the view alive after the panel lets go, so it can still be questioned.
  trestle::RefPtr<PageTableView> keep(view);
  view->removeFromParent(false);
  EXPECT_EQ(view->rows(), nullptr);
  view->setFresh(true);  // nothing to ask for; the table reloads empty
  // The one entry is from entering; the reload after leaving did not reach the delegate.
  EXPECT_EQ(asked, std::vector<int>{1});
  EXPECT_EQ(view->table()->rowCount(), 0u);
}

}  // namespace
}  // namespace control_test
