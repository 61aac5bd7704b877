// The formation grid: building the places from the owner, swapping cards and
// ids by a drag, the lowest target winning, empty places as targets, the
// 10-point tap limit, touch off, the clamp of the owner's count, and the
// tutorial rules against a recording overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "control/ArmyFormation.h"
#include "control/CardUI.h"
#include "control/IGuideOverlay.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "trestle/nodes/Layer.h"

namespace widgets_test {
namespace {

using trestle::Point;
using trestle::Size;

// An owner with six item ids; a place whose id is -1 stays empty. Homes
// follow the line-up confirmation's two rows of three unless set.
class Owner : public ArmyFormationDelegate {
 public:
  // The grid gets a pointer to this array and not a copy, so a swap made by a drag can be read
  // here directly.
  int32_t ids[6] = {11, 12, 13, 14, 15, 16};
  int count = 6;
  bool customHomes = false;
  Point homes[6];
  std::vector<int> taps;
  int orderChanges = 0;
  int asked = 0;
  std::vector<int> filled;

  // `asked` shows whether the grid built itself at all, since this is where it fetches its list.
  // The array must outlive the grid, which is why the fixture empties the scene in TearDown while
  // the owner still exists.
  void ArmyFormationForNum(ArrCardIteamID* list, bool) override {
    ++asked;
    list->ids = ids;
    list->count = count;
  }
  // On the 720 x 1280 scene the columns lie at x = 120, 360 and 600: 2 * i + 1 gives 1, 3, 5 for
  // places 0 to 2, and 2 * i - 5 gives the same for 3 to 5. The rows lie at y = 976 for places 0
  // to 2 and y = 368 for 3 to 5. The drag distances in the tests below rest on these numbers.
  void ArmyFormationForCard(ArmyCard* place, int i, Size size, bool) override {
    filled.push_back(i);
    place->home = customHomes ? homes[i]
                              : Point(size.width * (i <= 2 ? 2 * i + 1 : 2 * i - 5) / 6,
                                      size.height * (i < 3 ? 3.05f : 1.15f) / 4);
    place->tag = 100 + i;
    place->dragging = false;
    // The home is set before this return, so an empty place still has a position and can take a
    // dropped card.
    if (ids[i] == -1) return;
    // The reference from `new` passes to the grid. BuildsThePlacesOnEntry checks that only the
    // scene tree's reference is left.
    place->card = new CardUI();
    place->card->createCardUI(1003);  // 100 x 140
  }
  void ArmyFormationForArrIteamID(ArrCardIteamID*, bool) override { ++orderChanges; }
  void ArmyFormationForTouchCard(int tag, bool) override { taps.push_back(tag); }
};

// Records what the grid asks of the tutorial overlay.
class FakeOverlay : public trestle::Layer, public IGuideOverlay {
 public:
  static FakeOverlay* create() {
    auto* o = new FakeOverlay;
    o->init();
    o->autorelease();
    ++made;
    return o;
  }
  trestle::Node* overlayNode() override { return this; }
  void setParameter(trestle::Node*, trestle::Node*) override {}
  void setXYWH(int x, int y, int w, int h) override { rect = {x, y, w, h}; }
  void setCurrentLayerId(int screen, int step) override { key = {screen, step}; }
  void setArrowDirect(int) override {}
  void setArrowMove(int d) override { arrow = d; }
  void setArrowVisible(bool) override {}

  std::vector<int> rect, key;
  int arrow = 0;
  // Counts the overlays over several grids within one test, so SetUp has to reset it.
  static int made;
};
int FakeOverlay::made = 0;

class ArmyFormationTest : public WidgetWorld {
 protected:
  // The defaults put the player past the tutorial, so the plain tests run without its rules. The
  // tutorial fixture turns these values round after calling this.
  void SetUp() override {
    WidgetWorld::SetUp();
    user = GlobalUserData::getInstance();
    user->battleCardId = new BattleCardID();
    user->bGuideOver = true;
    user->newStep = 255;
    FakeOverlay::made = 0;
  }
  // The overlay maker is set globally and would otherwise carry over into the next test.
  void TearDown() override {
    setGuideOverlayMaker(nullptr);
    scene->removeAllChildren();  // the grid leaves while the player state exists
    WidgetWorld::TearDown();
  }
  // The delegate has to be set before addChild, because the grid builds its places on entering the
  // scene. After release() the scene alone holds the grid, so the returned pointer is good only
  // until the grid is removed.
  ArmyFormation* grid() {
    auto* g = new ArmyFormation();
    g->setArmyFormationDelegate(&owner, true);
    scene->addChild(g);
    g->release();
    return g;
  }
  // Drags the card of place i by `by` and lifts the finger there.
  void drag(ArmyFormation* g, int i, Point by) {
    // The press lands on the centre of whichever card now lies in place i, so after a swap this
    // drags the new one. The place must hold a card. The finger moves in a single jump, and a `by`
    // of (0, 0) is a tap.
    Point from = g->place(i).card->position();  // the grid lies at the origin
    auto press = touch.press(from);
    press.moveTo(from + by);
    press.release();
  }
  // A copy, so that the order from before a drag can be kept while the grid swaps the owner's
  // array.
  std::vector<int32_t> ids() const { return std::vector<int32_t>(owner.ids, owner.ids + 6); }
  static trestle::Node* overlay() {
    return trestle::Director::instance().runningScene()->getChildByTag(IGuideOverlay::kSceneTag);
  }

  Owner owner;
  GlobalUserData* user = nullptr;
};

// The owner is asked to fill place 2 as well, though it has no card there. That leaves five
// children for six places.
TEST_F(ArmyFormationTest, BuildsThePlacesOnEntry) {
  owner.ids[2] = -1;
  ArmyFormation* g = grid();
  EXPECT_EQ(owner.asked, 1);
  EXPECT_EQ(owner.filled, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // This compares addresses: the grid works on the owner's own array.
  EXPECT_EQ(g->idList().ids, owner.ids);
  EXPECT_EQ(g->place(2).card, nullptr);
  CardUI* card = g->place(4).card;
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->parent(), g);
  EXPECT_EQ(card->refCount(), 1u);  // the grid's child only
  EXPECT_EQ(card->position(), Point(360, 1280 * 1.15f / 4));
  EXPECT_EQ(card->tag(), 104);
  EXPECT_EQ(g->childCount(), 5u);
  EXPECT_TRUE(trestle::Director::instance().touches().isRegistered(g));
  EXPECT_EQ(trestle::Director::instance().touches().priorityOf(g), 0);
}

TEST_F(ArmyFormationTest, NothingWithoutBattleSlotsOrDelegate) {
  // Deleted by hand before the pointer is cleared, as nothing else would reach the object
  // afterwards.
  delete user->battleCardId;
  user->battleCardId = nullptr;
  ArmyFormation* g = grid();
  EXPECT_EQ(owner.asked, 0);
  EXPECT_EQ(g->childCount(), 0u);

  // The scripted first fight builds without the slots.
  user->bStoryIntro = true;
  grid();
  EXPECT_EQ(owner.asked, 1);

  // The story flag is still on and would permit building, so the missing delegate is what leaves
  // this grid empty.
  auto* alone = new ArmyFormation();
  scene->addChild(alone);
  alone->release();
  EXPECT_EQ(alone->childCount(), 0u);
}

// The count bounds every walk over the six places and the owner's six ids. Too many is cut to 6,
// and a negative number becomes 0, which asks for no place at all.
TEST_F(ArmyFormationTest, OwnersCountIsClampedToTheSixPlaces) {
  owner.count = 9;
  ArmyFormation* g = grid();
  EXPECT_EQ(owner.filled, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(g->idList().count, 6);

  owner.count = -3;
  owner.filled.clear();
  ArmyFormation* none = grid();
  EXPECT_TRUE(owner.filled.empty());
  EXPECT_EQ(none->idList().count, 0);
}

struct DropCase {
  const char* name;
  int from;
  Point by;
  int target;  // -1: back home
};

class ArmyFormationDropTest : public ArmyFormationTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ArmyFormationDropTest, SwapsCardsAndIdsOrGoesHome) {
  const DropCase& c = GetParam();
  owner.ids[2] = -1;  // place 2 is empty
  ArmyFormation* g = grid();
  CardUI* moving = g->place(c.from).card;
  CardUI* other = c.target >= 0 ? g->place(c.target).card : nullptr;
  Point fromHome = g->place(c.from).home;
  // Taken before the drag, since the grid changes the owner's array in place.
  std::vector<int32_t> expected = ids();
  if (c.target >= 0) std::swap(expected[c.from], expected[c.target]);

  drag(g, c.from, c.by);

  EXPECT_EQ(ids(), expected);
  EXPECT_EQ(owner.orderChanges, c.target >= 0 ? 1 : 0);
  EXPECT_TRUE(owner.taps.empty());
  EXPECT_FALSE(g->place(c.from).dragging);
  EXPECT_EQ(moving->zOrder(), 0);
  if (c.target < 0) {
    EXPECT_EQ(g->place(c.from).card, moving);
    EXPECT_EQ(moving->position(), fromHome);
    return;
  }
  EXPECT_EQ(g->place(c.target).card, moving);
  EXPECT_EQ(moving->position(), g->place(c.target).home);
  // For an empty target `other` is null, so the check also says that the place left behind is now
  // empty.
  EXPECT_EQ(g->place(c.from).card, other);
  if (other) {
    EXPECT_EQ(other->position(), fromHome);
  }
  // Homes stay with the places.
  EXPECT_EQ(g->place(c.from).home, fromHome);
}

// A place is hit when the card's centre is at most half a card from its home, 50 across and 70 up
// or down, edges included. Card 0 starts at x = 120: moved by 190 it lies at 310, exactly 50 from
// place 1 at 360, and is taken; moved by 189 it misses by one point. The row distance 1280 * 1.9 /
// 4 is 608, which is 976 - 368. The card's own place is no target, so a small shift sends it home.
INSTANTIATE_TEST_SUITE_P(Cases, ArmyFormationDropTest,
                         ::testing::Values(DropCase{"OntoNeighbour", 0, Point(240, 0), 1},
                                           DropCase{"InsideHalfACard", 0, Point(230, 60), 1},
                                           DropCase{"TouchingEdgesCount", 0, Point(190, 0), 1},
                                           DropCase{"JustShort", 0, Point(189, 0), -1},
                                           DropCase{"NoPlaceNear", 0, Point(100, -200), -1},
                                           DropCase{"BackOntoItself", 1, Point(20, 20), -1},
                                           DropCase{"UpperRowFromBelow", 4, Point(0, 1280 * 1.9f / 4), 1},
                                           DropCase{"OntoEmptyPlace", 0, Point(480, 0), 2},
                                           DropCase{"EmptyPlaceIsNoCard", 3, Point(480, 1280 * 1.9f / 4), 2}),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                           // googletest makes this part of the test's name, so the names must be
                           // unique and free of spaces and punctuation.
                           return std::string(info.param.name);
                         });

TEST_F(ArmyFormationTest, LowestNumberedTargetWins) {
  // Places 1 and 2 both lie within half a card of where card 0 is dropped;
  // place 2 is the nearer one.
  owner.customHomes = true;
  owner.homes[0] = Point(100, 300);
  owner.homes[1] = Point(340, 300);
  owner.homes[2] = Point(300, 300);
  // The other places are kept 600 points above, out of reach of the drop.
  for (int i = 3; i < 6; ++i) owner.homes[i] = Point(150 * i, 900);
  ArmyFormation* g = grid();
  CardUI* card0 = g->place(0).card;
  // At x = 310 the card is 30 from place 1 and 10 from place 2. The places are tried by number and
  // not by distance, so place 1 gets it.
  drag(g, 0, Point(210, 0));  // to (310, 300)
  EXPECT_EQ(g->place(1).card, card0);
  EXPECT_EQ(card0->position(), Point(340, 300));
  EXPECT_EQ(ids(), (std::vector<int32_t>{12, 11, 13, 14, 15, 16}));
}

TEST_F(ArmyFormationTest, PlacesBeyondTheCountAreNoTargets) {
  // Four places: the unused places 4 and 5 rest at the grid's origin and
  // have no entry in the owner's array.
  owner.count = 4;
  owner.customHomes = true;
  owner.homes[0] = Point(300, 300);
  owner.homes[1] = Point(500, 300);
  owner.homes[2] = Point(300, 700);
  owner.homes[3] = Point(500, 700);
  ArmyFormation* g = grid();
  // From (300, 300) this ends exactly on (0, 0), where the two unused places rest. Taking one as a
  // target would swap with an id outside the four the owner counted.
  drag(g, 0, Point(-300, -300));
  EXPECT_EQ(g->place(0).card->position(), Point(300, 300));
  EXPECT_EQ(owner.orderChanges, 0);
  EXPECT_EQ(ids(), (std::vector<int32_t>{11, 12, 13, 14, 15, 16}));
}

struct TapCase {
  const char* name;
  Point by;
  bool tap;
};

class ArmyFormationTapTest : public ArmyFormationTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ArmyFormationTapTest, TapWhenTheLastPositionIsUnderTenPointsAway) {
  ArmyFormation* g = grid();
  drag(g, 3, GetParam().by);
  EXPECT_EQ(owner.taps, GetParam().tap ? std::vector<int>{103} : std::vector<int>{});
  // Either way the card is dropped: no place is near, so it goes home.
  EXPECT_EQ(g->place(3).card->position(), g->place(3).home);
  EXPECT_EQ(owner.orderChanges, 0);
}

// The limit holds for each axis by itself: (9, 9) is about 12.7 points away in a straight line and
// is still a tap, while 10 on either axis alone is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArmyFormationTapTest,
    ::testing::Values(TapCase{"Still", Point(0, 0), true}, TapCase{"Nine", Point(9, 9), true},
                      TapCase{"MinusNine", Point(-9, -9), true}, TapCase{"Ten", Point(10, 10), false},
                      TapCase{"TenAcross", Point(10, 0), false}, TapCase{"TenDown", Point(0, -10), false}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// The finger ends 5 points from where it pressed, so the 100 points on the way do not spoil the
// tap.
TEST_F(ArmyFormationTest, TapUsesTheLastReportedPosition) {
  // A drag away and back: only where the finger was last counts.
  ArmyFormation* g = grid();
  Point home = g->place(0).home;
  auto press = touch.press(home);
  press.moveTo(home + Point(100, 0));
  press.moveTo(home + Point(5, 0));
  press.release();
  EXPECT_EQ(owner.taps, std::vector<int>{100});
}

TEST_F(ArmyFormationTest, DraggedCardFollowsTheFingerAbove) {
  ArmyFormation* g = grid();
  CardUI* card = g->place(0).card;
  Point home = g->place(0).home;
  auto press = touch.press(home + Point(20, 30));  // off centre, still on the card
  EXPECT_TRUE(g->place(0).dragging);
  EXPECT_EQ(card->zOrder(), ArmyFormation::kDragZ);
  press.moveTo(home + Point(60, 10));
  // The card keeps the offset at which it was grabbed: the finger is at (60, 10) from home, less
  // the grab point (20, 30), which gives (40, -20).
  EXPECT_EQ(card->position(), home + Point(40, -20));
  press.release();
  EXPECT_EQ(card->position(), home);
}

TEST_F(ArmyFormationTest, TouchesOffTheCardsFallThrough) {
  struct Below : trestle::Layer {
    // Counts the touch and then claims it, by way of the comma operator.
    bool touchBegan(trestle::Touch*) override { return ++began, true; }
    int began = 0;
  };
  auto* below = new Below;
  below->init();
  // A lower number is served first, so the grid with its 0 sees each touch before this layer does.
  below->setTouchPriority(1);
  below->setSwallowsTouches(true);
  below->setTouchEnabled(true);
  scene->addChild(below);
  below->release();
  ArmyFormation* g = grid();
  touch.tap(g->place(0).home);
  EXPECT_EQ(below->began, 0);  // claimed and swallowed by the grid
  touch.tap(Point(700, 20));   // on no card
  EXPECT_EQ(below->began, 1);
}

// The first drag would swap and the second would be a tap, so both outcomes are shown to be off.
// Turning touch on again revives the same grid without rebuilding it.
TEST_F(ArmyFormationTest, TouchOffIgnoresEveryTouch) {
  ArmyFormation* g = grid();
  g->setIsTouch(false);
  CardUI* card = g->place(0).card;
  drag(g, 0, Point(240, 0));
  drag(g, 0, Point(0, 0));
  EXPECT_EQ(card->position(), g->place(0).home);
  EXPECT_EQ(g->place(0).card, card);
  EXPECT_TRUE(owner.taps.empty());
  EXPECT_EQ(owner.orderChanges, 0);

  g->setIsTouch(true);
  drag(g, 0, Point(0, 0));
  EXPECT_EQ(owner.taps, std::vector<int>{100});
}

TEST_F(ArmyFormationTest, CancelledDragGoesHome) {
  ArmyFormation* g = grid();
  Point home = g->place(0).home;
  auto press = touch.press(home);
  // The card now lies right on place 1, where lifting the finger would have swapped. A cancel must
  // not count as a drop.
  press.moveTo(home + Point(240, 0));
  press.cancel();
  EXPECT_EQ(g->place(0).card->position(), home);
  EXPECT_FALSE(g->place(0).dragging);
  EXPECT_EQ(owner.orderChanges, 0);
}

// --- tutorial ----------------------------------------------------------------

class ArmyFormationTutorialTest : public ArmyFormationTest {
 protected:
  // The base SetUp has to run first, since it sets the opposite values for the finished tutorial.
  void SetUp() override {
    ArmyFormationTest::SetUp();
    user->bGuideOver = false;
    user->newStep = 1;
    user->bFormationTip = 0;
    setGuideOverlayMaker([] { return FakeOverlay::create(); });
  }
};

TEST_F(ArmyFormationTutorialTest, FirstOverlayOverPlaceOneOnce) {
  ArmyFormation* g = grid();
  auto* shown = dynamic_cast<FakeOverlay*>(overlay());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->zOrder(), IGuideOverlay::kSceneZ);
  EXPECT_EQ(shown->rect, (std::vector<int>{265, 582, 100, 165}));
  EXPECT_EQ(shown->key, (std::vector<int>{25, 1}));
  EXPECT_EQ(shown->arrow, 455);
  EXPECT_EQ(user->bFormationTip, 1);

  // bFormationTip is now 1 and belongs to the player state, not to the grid, so a new grid does
  // not show the overlay again.
  scene->removeChild(g);
  grid();
  EXPECT_EQ(FakeOverlay::made, 1);
}

TEST_F(ArmyFormationTutorialTest, NoFirstOverlayInTheScriptedFightOrOtherSteps) {
  user->bStoryIntro = true;
  grid();
  EXPECT_EQ(overlay(), nullptr);
  user->bStoryIntro = false;
  user->newStep = 2;
  grid();
  EXPECT_EQ(overlay(), nullptr);
  // The tip stays unspent when the overlay was held back, so it can still come in the right step.
  EXPECT_EQ(user->bFormationTip, 0);
}

// Both halves of the rule are tried alone first: the right card onto a wrong place, then a wrong
// card. Either one goes home without an order change and without a new overlay. The accepted drag
// then swaps ids 12 and 15 and brings up the second overlay.
TEST_F(ArmyFormationTutorialTest, OnlyCardOneOntoPlaceFourIsAccepted) {
  ArmyFormation* g = grid();
  CardUI* card1 = g->place(1).card;
  CardUI* card2 = g->place(2).card;
  drag(g, 1, Point(-240, 0));  // onto place 0
  EXPECT_EQ(card1->position(), g->place(1).home);
  drag(g, 2, Point(-240, 0));  // card 2 onto place 1
  EXPECT_EQ(card2->position(), g->place(2).home);
  EXPECT_EQ(g->place(1).card, card1);
  EXPECT_EQ(owner.orderChanges, 0);
  EXPECT_EQ(FakeOverlay::made, 1);

  drag(g, 1, Point(0, -1280 * 1.9f / 4));  // onto place 4
  EXPECT_EQ(g->place(4).card, card1);
  EXPECT_EQ(ids(), (std::vector<int32_t>{11, 15, 13, 14, 12, 16}));
  EXPECT_EQ(owner.orderChanges, 1);
  auto* next = dynamic_cast<FakeOverlay*>(overlay());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->rect, (std::vector<int>{246, 140, 227, 67}));
  EXPECT_EQ(next->key, (std::vector<int>{25, 0}));
  // overlay() returns a single node, so the children are counted to show that the second overlay
  // replaced the first and was not laid on top of it.
  int overlays = 0;
  for (trestle::Ref* r : scene->children())
    if (static_cast<trestle::Node*>(r)->tag() == IGuideOverlay::kSceneTag) ++overlays;
  EXPECT_EQ(overlays, 1);
}

// With no maker nothing can be shown, yet the tip is marked as spent and the limits on dragging
// stay in force.
TEST_F(ArmyFormationTutorialTest, RulesHoldWithoutAnOverlay) {
  setGuideOverlayMaker(nullptr);
  ArmyFormation* g = grid();
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_EQ(user->bFormationTip, 1);
  drag(g, 0, Point(240, 0));
  EXPECT_EQ(owner.orderChanges, 0);
  drag(g, 1, Point(0, -1280 * 1.9f / 4));
  EXPECT_EQ(owner.orderChanges, 1);
}

// During the tutorial the grid takes the overlay along when it leaves. Once the tutorial is over,
// a node with that tag is left alone, even though the grid finds it in the same scene.
TEST_F(ArmyFormationTutorialTest, LeavingRemovesTheOverlayUnlessTheTutorialIsOver) {
  ArmyFormation* g = grid();
  ASSERT_NE(overlay(), nullptr);
  scene->removeChild(g);
  EXPECT_EQ(overlay(), nullptr);

  user->bGuideOver = true;
  auto* kept = FakeOverlay::create();
  scene->addChild(kept, 1, IGuideOverlay::kSceneTag);
  ArmyFormation* later = grid();
  scene->removeChild(later);
  EXPECT_EQ(overlay(), kept);
}

}  // namespace
}  // namespace widgets_test
