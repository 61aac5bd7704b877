// The page view: page counts, quick swipes with clamping, slow drags that
// snap, the icon grid, touches routed to the page's buttons, and one page
// (or none) that must not move or crash.
#include <gtest/gtest.h>

#include <vector>

#include "ControlWorld.h"
#include "control/BtnSelf.h"
#include "control/BtnTouch.h"
#include "control/PageView.h"
#include "control/PageViewDeleGate.h"
#include "control/TurnPageCtl.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/DrawRecorder.h"
#include "trestle/runtime/Graphics.h"

namespace control_test {
namespace {

using trestle::Point;
using trestle::Size;

constexpr float kViewW = 720, kViewH = 900;
constexpr float kIconW = 150, kIconH = 200;
// The middle of the 720 x 1280 screen. A view 900 high around it spans y 190 to 1090.
const Point kCentre(360, 640);

// Receives the page buttons' callbacks.
class Picks : public trestle::Ref {
 public:
  // The pointer is not an address but the icon's number, cast on the way in by setHeroForPage. It
  // must never be followed.
  void picked(void* data) { ids.push_back(static_cast<int>(reinterpret_cast<intptr_t>(data))); }
  std::vector<int> ids;
};

// The fixture serves as the view's item source and, when asked for, as its button delegate. Icons
// report their number to picks, and asked records the pages requested.
class PageViewTest : public ControlWorld, public PageViewDeleGate, public BtnTouch {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    assets().image("ui/icon.png", kIconW, kIconH);
    picks = new Picks;
  }
  void TearDown() override {
    // Released before the world goes, so the test's own reference does not outlast it.
    picks->release();
    ControlWorld::TearDown();
  }

  PageView* show(int total, bool router = false) {
    // Stored first because setHeroForPage reads it as soon as the view enters.
    this->total = total;
    view = PageView::create(kCentre, kViewW, kViewH);
    // Four by four icons make the 16 per page that the rest of the fixture counts with.
    view->setHeroNum(total, 4, 4, 2);
    view->setDeleGate(this);
    if (router) view->setBtnDeleGate(this, false);
    // Entering asks for page 0, so the delegates must be set by now. The view came from create and
    // is not released here, unlike one made with new.
    scene->addChild(view);
    return view;
  }

  // The page counts from 0 here. For 100 icons, page 6 covers 96 to 99 and gets four; the test
  // against total cuts the last page short.
  void setHeroForPage(trestle::RefArray* items, int page) override {
    asked.push_back(page);
    for (int i = page * 16; i < total && i < (page + 1) * 16; ++i) {
      auto* icon = new BtnSelf("ui/icon.png", btnCall(&Picks::picked));
      // The icon carries its number as data and picks as the target, so a tap shows up as that
      // number in ids.
      icon->setTagData(reinterpret_cast<void*>(static_cast<intptr_t>(i)), picks);
      items->add(icon);
      // The array holds the icon from here on, so the reference from new is given up.
      icon->release();
    }
  }

  // The view stays in place and its content slides, so this is what shows a page turn. A higher
  // page means a smaller x: with seven pages, page 0 lies at 2160 and page 1 at 1440.
  float contentX() const { return view->content()->position().x; }
  // Where page n lies: left - n x width, with left = (pages - 1) x width / 2.
  float pageX(int n) const { return (view->pageCount() - 1) * kViewW / 2 - n * kViewW; }

  // Quick: 4 moves of 100 points in 0.2 s; slow: 20 moves of dx / 20 in 1 s.
  void quickSwipe(float dx) { touch.drag(kCentre, kCentre + Point(dx, 0), 4, 0.2); }
  void slowDrag(float dx) { touch.drag(kCentre, kCentre + Point(dx, 0), 20, 1.0); }

  PageView* view = nullptr;
  Picks* picks = nullptr;
  int total = 0;
  std::vector<int> asked;
};

// The block size comes first. 100 things in blocks of 16 fill six and leave four, which need a
// seventh.
TEST(TurnPageCtl, DiviBlockRoundsUp) {
  EXPECT_EQ(TurnPageCtl::diviBlock(16, 100), 7);
  EXPECT_EQ(TurnPageCtl::diviBlock(16, 16), 1);
  EXPECT_EQ(TurnPageCtl::diviBlock(16, 17), 2);
  EXPECT_EQ(TurnPageCtl::diviBlock(16, 0), 0);
  EXPECT_EQ(TurnPageCtl::diviBlock(0, 5), 0) << "no division by zero";
}

TEST_F(PageViewTest, HundredIconsMakeSevenPagesStartingAtTheFirst) {
  show(100);
  EXPECT_EQ(view->pageCount(), 7);
  ASSERT_EQ(view->turnPageCtl()->pagePositionsX().size(), 7u);
  // The positions are symmetrical about 0: six steps of 720 make 4320, half to each side.
  EXPECT_FLOAT_EQ(view->turnPageCtl()->pagePositionsX()[0], 3 * kViewW);
  EXPECT_FLOAT_EQ(view->turnPageCtl()->pagePositionsX()[6], -3 * kViewW);
  EXPECT_FLOAT_EQ(contentX(), pageX(0));
  EXPECT_EQ(asked, std::vector<int>{0});
  // Only the icons of the page shown are in the content, not all 100.
  EXPECT_EQ(view->content()->childCount(), 16u);
}

TEST_F(PageViewTest, SixteenIconsAreOnePageThatDoesNotMove) {
  show(16);
  EXPECT_EQ(view->pageCount(), 1);
  EXPECT_FALSE(view->turnPageCtl()->isHorizontal());
  // With one page the list of positions is empty, so nothing may index it without looking at its
  // size first.
  EXPECT_TRUE(view->turnPageCtl()->pagePositionsX().empty());
  EXPECT_EQ(view->content()->position(), Point(0, 0));
}

TEST_F(PageViewTest, QuickSwipesTurnOnePageAndClampAtBothEnds) {
  show(100);
  quickSwipe(-400);
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_FLOAT_EQ(contentX(), pageX(1));
  EXPECT_EQ(asked.back(), 1);
  // From page 1 five swipes reach the last page and the other two have nowhere to go.
  for (int i = 0; i < 7; ++i) quickSwipe(-400);
  EXPECT_EQ(view->currentPage(), 6);
  EXPECT_FLOAT_EQ(contentX(), pageX(6));
  EXPECT_EQ(asked.back(), 6) << "the last page is asked for again";
  EXPECT_EQ(view->content()->childCount(), 4u) << "100 - 6 x 16 icons on the last page";

  quickSwipe(400);
  EXPECT_EQ(view->currentPage(), 5);
  // Two more than are needed to get from page 5 back to page 0.
  for (int i = 0; i < 7; ++i) quickSwipe(400);
  EXPECT_EQ(view->currentPage(), 0);
  EXPECT_FLOAT_EQ(contentX(), pageX(0));
  EXPECT_EQ(asked.back(), 0);
}

TEST_F(PageViewTest, SmallMovesNeverMoveTheContent) {
  show(100);
  // 400 points in moves of 8: each one counted from the previous position.
  touch.drag(kCentre, kCentre + Point(-400, 0), 50, 0.3);
  // Neither the distance of 400 points nor the short time turns the page, since no single move was
  // big enough to count.
  EXPECT_EQ(view->currentPage(), 0);
  EXPECT_FLOAT_EQ(contentX(), pageX(0));
  EXPECT_EQ(asked, std::vector<int>{0});
}

struct SnapCase {
  const char* name;
  float dx;
  int page;
};

class Snap : public PageViewTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(Snap, ASlowDragSnapsToTheNearestPage) {
  show(100);
  // Forgets the request made on entering, so a drag that snaps back must leave the list empty.
  asked.clear();
  slowDrag(GetParam().dx);
  // The page is decided when the finger lifts, before the glide has brought the content there.
  EXPECT_EQ(view->currentPage(), GetParam().page);
  frames.advance(0.9);  // the glide takes 0.8 s
  EXPECT_FLOAT_EQ(contentX(), pageX(GetParam().page));
  // The icons are rebuilt only when the page changed.
  EXPECT_EQ(asked, GetParam().page ? std::vector<int>{GetParam().page} : std::vector<int>{});
}

// Half a page is 360 points: 400 goes over it and 300 does not. The drag to the right has no page
// before the first to go to.
INSTANTIATE_TEST_SUITE_P(HalfAPage, Snap,
                         ::testing::Values(SnapCase{"MoreThanHalfToTheNext", -400, 1},
                                           SnapCase{"LessThanHalfBack", -300, 0},
                                           SnapCase{"PastTheFirstBack", 300, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageViewTest, ATieSnapsToTheLaterPage) {
  show(100);
  // Four moves of 90 points land exactly half a page away.
  touch.drag(kCentre, kCentre + Point(-360, 0), 4, 1.0);
  EXPECT_EQ(view->currentPage(), 1);
}

TEST_F(PageViewTest, LaysFourteenIconsOutInTheGrid) {
  // Fourteen icons leave the fourth row half full; its two icons keep the first two columns and
  // are not centred.
  show(14);
  ASSERT_EQ(view->content()->childCount(), 14u);
  // Column gap (720 - 4 x 150) / 5 = 24; rows 204 apart from y 306.
  const float xs[] = {-261, -87, 87, 261};
  const float ys[] = {306, 102, -102, -306};
  for (unsigned i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    // Positions are measured from the middle of the page. Icon 5 is in column 1 of row 1, at (-87,
    // 102).
    Point p = view->items()->atAs<trestle::Node>(i)->position();
    EXPECT_FLOAT_EQ(p.x, xs[i % 4]);
    EXPECT_FLOAT_EQ(p.y, ys[i / 4]);
  }
}

TEST_F(PageViewTest, ATurnedPageLiesInsideTheVisibleRectangle) {
  show(100);
  quickSwipe(-400);
  quickSwipe(-400);
  auto* first = view->items()->atAs<trestle::Node>(0);
  // Converting the middle of the icon to the scene takes in the content's shift as well. After two
  // turns the first icon must show where it does on page 0, at (99, 946).
  Point world = first->convertToWorldSpace(Point(kIconW / 2, kIconH / 2));
  EXPECT_FLOAT_EQ(world.x, kCentre.x - 261);
  EXPECT_FLOAT_EQ(world.y, kCentre.y + 306);
}

TEST_F(PageViewTest, OnePageOrNoneSurvivesSwipesAndDrags) {
  // 16 icons give one page and 0 give none. Both go through the same gestures, as either could
  // trip over the empty list of positions.
  for (int n : {16, 0}) {
    SCOPED_TRACE(n);
    show(n);
    quickSwipe(-400);
    quickSwipe(400);
    slowDrag(-400);
    frames.advance(1);
    EXPECT_EQ(view->currentPage(), 0);
    // With no pages the formula for the first position gives (0 - 1) x 720 / 2, which is -360; the
    // content starts there and must stay there.
    EXPECT_EQ(view->content()->position(), view->pageCount() ? Point(0, 0) : Point(-kViewW / 2, 0));
    // Takes the view away so that the next round's gestures meet only its own.
    view->removeFromParent();
  }
}

TEST_F(PageViewTest, TapsReachThePageButtonsAndMovesCancelThem) {
  show(100, true);
  quickSwipe(-400);  // page 1: icons 16 to 31
  // The first icon of page 1 is number 16 and lies in the first column of the top row.
  touch.tap(kCentre + Point(-261, 306));
  EXPECT_EQ(picks->ids, std::vector<int>{16});
  // A press that moves is no tap.
  touch.drag(kCentre + Point(-261, 306), kCentre + Point(-261, 250), 1, 0.1);
  EXPECT_EQ(picks->ids, std::vector<int>{16});
}

TEST_F(PageViewTest, LeavingForgetsTheItemsAndDelegates) {
  show(100, true);
  // Holds the view after the scene has let go, so that it can be looked at and added again.
  trestle::RefPtr<PageView> keep(view);
  view->removeFromParent(false);
  EXPECT_EQ(view->items(), nullptr);
  quickSwipe(-400);  // no longer registered: nothing happens
  // Entering a second time would ask for a page if the delegate were still known.
  scene->addChild(view);
  EXPECT_EQ(asked, std::vector<int>{0}) << "without a delegate nothing is asked on entering";
}

TEST_F(PageViewTest, DrawsThroughTheScissorInItsCentredRectangle) {
  show(100);
  // Recording has to be on before the frame is drawn, or there is no record to find.
  trestle::DrawRecorder::enable();
  frames.step();
  const trestle::DrawRecord* r = trestle::DrawRecorder::lastDrawOf(view->items()->atAs<trestle::Node>(0));
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->scissorOn);
  // 640 less half of 900 gives the lower edge at 190.
  EXPECT_EQ(r->scissor, trestle::Rect(0, 190, kViewW, kViewH));
  // The scissor is off again after the frame; left on, it would clip whatever is drawn next.
  EXPECT_FALSE(trestle::Graphics::isScissorEnabled());
}

}  // namespace
}  // namespace control_test
