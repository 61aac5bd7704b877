// The main hub: layout and the bottom bar it hides, the twelve buttons with
// their level gates and records, scrolling by arrows and drags, the money
// area and the header, the chat line and its badge, the ticker, and the
// tutorial and sign-in hooks after its entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneWorld.h"
#include "battle/GameCopyLayer.h"
#include "control/CCButton.h"
#include "control/ToastLayer.h"
#include "control/TransitionRecord.h"
#include "core/GameCopyData.h"
#include "hub/EveryDayLayer.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/NodeQuery.h"

namespace scenetest {
namespace {

using trestle::NodeQuery;
using trestle::Point;

// Runs the hub inside a complete in-game scene and checks it through its own accessors, through
// the panel that is current after a press, and through the player data it writes. A test fills in
// the user record and player fields first and then opens the hub, because the layout, badges,
// tutorial pointer and calendar are decided on entry. The hub is reached through panel 0, which
// passes on to panel 65, so showing panel 0 again is how the tests return to it. While another
// panel is current the hub accessor gives null, so pointers needed after leaving are taken
// beforehand. The gate, scroll and ticker tables run on fixtures derived from this one.
class MainMenuLayerTest : public SceneWorld {
 protected:
  // The hub of the log-in road, with the tutorial done unless asked.
  MainMenuLayer* openHub(bool guideOver = true) {
    player().bGuideOver = guideOver;
    // Created just when missing, so a test that opens the hub several times keeps the record it
    // already has.
    if (!player().gameCopyData) player().gameCopyData = new GameCopyData();
    openFromLogin();
    return hub();
  }
  // Calls the hub's handler with the button itself, without a touch. The hub must be showing, and
  // the panel switch is checked after a frame step.
  void press(int tag) { hub()->action(hub()->button(tag)); }
  ToastLayer* toast() { return NodeQuery::find<ToastLayer>(running()); }
  float panoramaX() { return hub()->panorama()->position().x; }
};

TEST_F(MainMenuLayerTest, TheHubStandsOverTheHiddenBottomBar) {
  user();
  MainMenuLayer* menu = openHub();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(running()->getChildByTag(888)->isVisible());
  EXPECT_FALSE(running()->getChildByTag(887)->isVisible());
  // Arrows, the panorama at a third of its width, the buttons on the picture.
  EXPECT_EQ(menu->leftArrow()->position(), Point(kArrowW, kH / 2 - 0.7f * kArrowH));
  // The left arrow is turned by half a circle; the right one stands as drawn.
  EXPECT_FLOAT_EQ(menu->leftArrow()->rotation(), 180);
  EXPECT_EQ(menu->rightArrow()->position(), Point(kW - kArrowW, kH / 2 - 0.7f * kArrowH));
  // A third of the 2160-point picture: the panorama starts at -720, the place from which the
  // scrolling tests count.
  EXPECT_FLOAT_EQ(panoramaX(), -kPanoramaW / 3);
  EXPECT_TRUE(menu->leftArrow()->isVisible());
  EXPECT_TRUE(menu->rightArrow()->isVisible());
  EXPECT_EQ(menu->background()->tag(), 20);
  for (int tag = 0; tag < 12; ++tag) {
    CCButton* b = menu->button(tag);
    ASSERT_NE(b, nullptr) << tag;
    EXPECT_EQ(b->parent(), menu->background());
    const MainMenuLayer::ButtonSpec& spec = MainMenuLayer::kButtons[tag];
    // Places are given as fractions of the picture and cut to whole points, so the expected values
    // need the same casts.
    EXPECT_EQ(b->position(),
              Point(static_cast<int>(spec.x * kPanoramaW), static_cast<int>(spec.y * kPanoramaH)));
  }
  // The header and its money area.
  EXPECT_EQ(menu->header()->position(), Point(360, kH - kHeadH - 10));
  // The area starts 0.17 of the header's width left of the middle and is 0.25 wide, so it ends
  // 0.08 to the right of it.
  EXPECT_EQ(menu->moneyArea(), trestle::Rect(360 - 0.17f * kHeadW, kH - kHeadH - 10, 0.25f * kHeadW, kHeadH));
  EXPECT_EQ(menu->levelLabel()->string(), "10");
  EXPECT_EQ(menu->nameLabel()->string(), "abc");
  EXPECT_EQ(menu->goldLabel()->string(), "56");
  EXPECT_EQ(menu->silverLabel()->string(), "1234");
  EXPECT_EQ(menu->staminaLabel()->string(), "50/60");
  EXPECT_EQ(menu->timeLabel()->string(), "120");
  EXPECT_FLOAT_EQ(menu->expBar()->percentage(), 20);
  EXPECT_NE(NodeQuery::findText(menu->header(), "剩余时间:"), nullptr);
  auto* badge = dynamic_cast<trestle::Sprite*>(menu->header()->getChildByTag(10));
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->displayFrameName(), "designation3.png");

  // Leaving brings the bottom bar back and empties the hub. The panel object itself stays in the
  // scene, so the pointer taken earlier is still good here.
  showPanel(1);
  EXPECT_TRUE(running()->getChildByTag(888)->isVisible());
  EXPECT_TRUE(running()->getChildByTag(887)->isVisible());
  EXPECT_EQ(menu->header(), nullptr);
  EXPECT_EQ(menu->childCount(), 0u);
}

// No user record is created here. The header node must still exist, but without labels, and a
// refresh must cope with their absence. The missing level counts as 0, so the practice gate of
// level 10 refuses.
TEST_F(MainMenuLayerTest, WithoutAUserRecordTheHeaderStandsEmpty) {
  MainMenuLayer* menu = openHub();
  ASSERT_NE(menu->header(), nullptr);
  EXPECT_EQ(menu->header()->childCount(), 0u);
  EXPECT_EQ(menu->levelLabel(), nullptr);
  menu->updateData();  // nothing to fill
  press(6);            // level 0: the gate refuses
  EXPECT_NE(NodeQuery::findText(running(), "10级开启修行,加油升级吧!"), nullptr);
}

TEST_F(MainMenuLayerTest, TheHeaderFollowsTheUserRecordWhileTheHubShows) {
  user();
  openHub();
  user().nGold = 999;
  user().nTired = 30;
  // Changing the record alone draws nothing; the scene's refresh carries the new values to the
  // hub's labels.
  running()->upDataUser();
  EXPECT_EQ(hub()->goldLabel()->string(), "999");
  EXPECT_EQ(hub()->staminaLabel()->string(), "30/60");
  // A remaining time of 0 hides the label, on the hub and on the bar alike.
  running()->setTimeLabel(0);
  EXPECT_FALSE(hub()->timeLabel()->isVisible());
  EXPECT_FALSE(running()->titleLayer()->timeLabel()->isVisible());
}

// --- buttons -------------------------------------------------------------------------

struct GateCase {
  const char* name;
  int tag;
  int level;
  int panel;          // -1: refused, the hub stays
  const char* toast;  // shown when refused
  int fightMode;      // after an accepted press; -1 unchanged
};

class GateTest : public MainMenuLayerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, GatedButtonsOpenFromTheirLevelAndToastBelowIt) {
  const GateCase& c = GetParam();
  user().cbLevel = static_cast<uint8_t>(c.level);
  // A value that no button in the table sets, so an unchanged mode can be told from a written one:
  // practice sets 1 and the arena 2.
  player().fightMode = 5;
  openHub();
  // Read before the press, because after an accepted one the hub is no longer showing and its
  // buttons cannot be reached.
  const bool tinted = hub()->button(c.tag)->color() == trestle::Color3(100, 100, 100);
  EXPECT_EQ(tinted, c.panel < 0);
  press(c.tag);
  frames.step();
  if (c.panel < 0) {
    EXPECT_EQ(currentPanelId(), 65);
    EXPECT_NE(NodeQuery::findText(running(), c.toast), nullptr);
    EXPECT_EQ(player().fightMode, 5);
    return;
  }
  EXPECT_EQ(currentPanelId(), c.panel);
  EXPECT_EQ(toast(), nullptr);
  EXPECT_EQ(player().fightMode, c.fightMode == -1 ? 5 : c.fightMode);
}

// Every gate is tried one level below and exactly at its level: 9 and 10, 11 and 12, 59 and 60.
// Ascension opens without touching the fight mode, hence its -1.
const GateCase kGateCases[] = {
    {"practice at 9", 6, 9, -1, "10级开启修行,加油升级吧!", -1},
    {"practice at 10", 6, 10, 2, nullptr, 1},
    {"arena at 11", 9, 11, -1, "12级开启竞技,加油升级吧!", -1},
    {"arena at 12", 9, 12, 37, nullptr, 2},
    {"ascension at 59", 11, 59, -1, "60级开启渡劫,加油升级吧!", -1},
    {"ascension at 60", 11, 60, 64, nullptr, -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, GateTest, ::testing::ValuesIn(kGateCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(MainMenuLayerTest, PracticeOpensTheChapterListOnItsActivityTab) {
  user();
  openHub();
  // Throws away what opening the hub sent, so the check below sees just the chapter list's own
  // request.
  sent();
  press(6);
  frames.step();
  ASSERT_EQ(currentPanelId(), 2);
  auto* chapters = dynamic_cast<GameCopyLayer*>(panels()->getNodeById(2));
  ASSERT_NE(chapters, nullptr);
  // The record {67, 2} opened the activity tab, which asks for the activity list.
  EXPECT_EQ(chapters->copyType(), 2);
  EXPECT_EQ(commands(sent()), std::vector<int>{40016});
  EXPECT_EQ(player().fightMode, 1);
  // The campaign: no record, fight mode 0, so the ordinary tab.
  showPanel(0);
  // Campaign and practice lead to the same panel. The tab tells them apart, so neither the record
  // nor the fight mode of the earlier practice visit may linger.
  press(7);
  frames.step();
  EXPECT_EQ(currentPanelId(), 2);
  EXPECT_EQ(chapters->copyType(), 1);
  EXPECT_EQ(player().fightMode, 0);
}

struct RecordCase {
  int tag;
  int panel;
  bool cleared;  // the hub's stored record is dropped, not handed on
};

TEST_F(MainMenuLayerTest, SomeButtonsDropTheHubsStoredRecordAndTheOthersHandItOn) {
  // Level 60 passes the highest gate in the list, that of button 11, so no press is refused for
  // its level.
  user().cbLevel = 60;
  const RecordCase cases[] = {{0, 54, false}, {1, 1, false}, {2, 3, false}, {8, 4, false},
                              {3, 12, true},  {4, 13, true}, {5, 15, true}, {11, 64, true}};
  openHub();
  for (const RecordCase& c : cases) {
    // Stored anew in each round, since the press before it has used up or dropped the last one.
    hub()->setOnEnterTransitionData(newTransitionRecord(65, 9));
    press(c.tag);
    frames.step();
    ASSERT_EQ(currentPanelId(), c.panel) << "button " << c.tag;
    // Null when the panel has a real class. A placeholder reports whether it was handed a record;
    // for a real panel the check after the branch must do, that the hub has kept none.
    PanelPlaceholder* target = placeholder(c.panel);
    if (target) {
      EXPECT_EQ(target->hadRecord(), !c.cleared) << "button " << c.tag;
    } else {
      // A real panel took (and freed) it; at least the hub keeps none.
      EXPECT_EQ(hub(), nullptr);
    }
    EXPECT_EQ(panels()->getNodeById(65)->getOnEnterTransitionData(), nullptr) << "button " << c.tag;
    showPanel(0);
  }
}

TEST_F(MainMenuLayerTest, TheTaskButtonClearsItsBadgeByteAndOpensTheTasks) {
  user();
  // Any non-zero value would do for the badge; the press must bring the byte back to 0.
  extra().cbNewTask = 3;
  openHub();
  ASSERT_EQ(hub()->button(10)->childCount(), 1u);  // the badge
  trestle::Node* badge = static_cast<trestle::Node*>(hub()->button(10)->children().at(0));
  EXPECT_EQ(badge->position(), Point(kBadge, 120 - kBadge));
  press(10);
  frames.step();
  EXPECT_EQ(currentPanelId(), 30);
  EXPECT_EQ(extra().cbNewTask, 0);
}

// The arena's badge is found by tag 10 and must have an action running on it. The task byte is not
// set here, so the task button must stay bare: the two badges do not share a source.
TEST_F(MainMenuLayerTest, TheArenaBadgeComesFromByteEleven) {
  user();
  extra().cbNewEntry9 = 1;
  openHub();
  trestle::Node* badge = hub()->button(9)->getChildByTag(10);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->position(), Point(1.5f * kBadge, 120 - kBadge));
  EXPECT_NE(badge->getActionByTag(10), nullptr);
  EXPECT_EQ(hub()->button(10)->childCount(), 0u);
}

// --- scrolling ----------------------------------------------------------------------

struct ScrollCase {
  const char* name;
  float from, dx;
  float x;
  bool left, right;
};

class ScrollTest : public MainMenuLayerTest, public ::testing::WithParamInterface<ScrollCase> {};

// The place is kept between -1440 and 0: -100 + 300 = 200 becomes 0, and -1400 - 200 = -1600
// becomes -1440. An arrow already goes out close to its end, at -120 on the left and at -1200 on
// the right. The place stored with the player must be the limited one.
TEST_P(ScrollTest, TheArrowsFollowThePanoramasPlace) {
  const ScrollCase& c = GetParam();
  openHub();
  hub()->panorama()->setPosition(c.from, 0);
  hub()->arrowMoveLayer(c.dx, true);
  EXPECT_FLOAT_EQ(panoramaX(), c.x);
  EXPECT_EQ(hub()->leftArrow()->isVisible(), c.left);
  EXPECT_EQ(hub()->rightArrow()->isVisible(), c.right);
  EXPECT_FLOAT_EQ(player().hubTotalMoveX, c.x);
  EXPECT_TRUE(player().hubMove);
}

// Window 720, panorama 2160: the right end is at -1440.
const ScrollCase kScrollCases[] = {
    {"past the left end", -100, 300, 0, false, true},
    {"near the left end", -720, 600, -120, false, true},
    {"middle", -720, -280, -1000, true, true},
    {"near the right end", -720, -480, -1200, true, false},
    {"past the right end", -1400, -200, -1440, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScrollTest, ::testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return caseName(info.param.name); });

// Ten frames at 20 points take the picture from -720 to -920, and three frames back take it to
// -860. The five frames after the release must not move it. State 1 is the left arrow and 2 the
// right.
TEST_F(MainMenuLayerTest, HoldingAnArrowScrollsTwentyPointsAFrame) {
  openHub(false);  // the arrows scroll even before the tutorial is done
  auto right = touch.press(Point(kW - kArrowW / 2, kH / 2 - 0.7f * kArrowH));
  EXPECT_EQ(hub()->arrowState(), 2);
  frames.step(10);
  EXPECT_FLOAT_EQ(panoramaX(), -720 - 200);
  right.release();
  frames.step(5);
  EXPECT_FLOAT_EQ(panoramaX(), -920);
  auto left = touch.press(Point(kArrowW / 2, kH / 2 - 0.7f * kArrowH));
  EXPECT_EQ(hub()->arrowState(), 1);
  frames.step(3);
  EXPECT_FLOAT_EQ(panoramaX(), -860);
  left.release();
  EXPECT_TRUE(player().hubMove);
}

TEST_F(MainMenuLayerTest, DraggingScrollsOnlyOnceTheTutorialIsDone) {
  openHub(false);
  touch.drag(Point(400, 600), Point(100, 600), 6, 0.2);
  EXPECT_FLOAT_EQ(panoramaX(), -720);
  EXPECT_FALSE(player().hubMove);
  // Set while the hub is open and without entering it again, so the flag has to be read when the
  // drag happens. The 300 points dragged then count in full: -720 - 300 = -1020.
  player().bGuideOver = true;
  touch.drag(Point(400, 600), Point(100, 600), 6, 0.2);
  EXPECT_FLOAT_EQ(panoramaX(), -1020);
  EXPECT_EQ(currentPanelId(), 65);  // a drag over a button presses nothing
}

TEST_F(MainMenuLayerTest, TheHubReopensWhereItWasLeftAlsoInANewScene) {
  openHub();
  // -720 - 500 = -1220. The place is kept with the player and not in the panel, which is why it
  // also survives the new scene.
  hub()->arrowMoveLayer(-500, true);
  showPanel(1);
  showPanel(0);
  EXPECT_FLOAT_EQ(panoramaX(), -1220);
  openAfterFight(0);
  EXPECT_FLOAT_EQ(panoramaX(), -1220);
  EXPECT_FALSE(hub()->rightArrow()->isVisible());  // 1220 + 720 is within 286 of the end
  // The way back to the log-in screen forgets it.
  LifecycleHooks::hubDragReset();
  // After the reset the hub opens at its starting place again, a third of the picture.
  openAfterFight(0);
  EXPECT_FLOAT_EQ(panoramaX(), -720);
}

// --- the money area and the header -----------------------------------------------------

TEST_F(MainMenuLayerTest, TheMoneyAreaOpensTheMallOnTheTouchsBeginning) {
  user();
  openHub();
  trestle::RefPtr<trestle::Sprite> hubGold(hub()->goldIcon());  // kept past the hub's leaving
  ASSERT_NE(hubGold->getActionByTag(10), nullptr);
  // The gold icon of the bottom bar is reached through a static member. It and the hub's icon both
  // run an action until the money area is first touched, and the one touch must stop both.
  trestle::Sprite* barGold = TitleLayer::m_yuanbaoSp;
  ASSERT_NE(barGold->getActionByTag(10), nullptr);
  hub()->setOnEnterTransitionData(newTransitionRecord(65, 3));  // would pick a mall category
  // Held down while the checks run: the mall must open on the press itself, without waiting for
  // the release.
  auto finger = touch.press(Point(300, kH - kHeadH / 2 - 10));
  EXPECT_EQ(currentPanelId(), 35);
  // A placeholder must not have received the hub's record. Where panel 35 has a real class the
  // lookup gives null and this check passes by itself.
  EXPECT_FALSE(placeholder(35) && placeholder(35)->hadRecord());
  EXPECT_EQ(hubGold->getActionByTag(10), nullptr);
  EXPECT_EQ(barGold->runningActionCount(), 0u);
  // The flag is written to the key-value store, which is how the icon knows to stay still when the
  // hub is opened again.
  EXPECT_TRUE(store().getBool("TiSpAction_7001", false));
  finger.release();
  showPanel(0);
  EXPECT_EQ(hub()->goldIcon()->getActionByTag(10), nullptr);  // for good
}

// The press lies left of the money area. The details, tagged 101, live as long as the finger is
// down, and the panel does not change.
TEST_F(MainMenuLayerTest, ATouchOnTheRestOfTheHeaderShowsTheDetails) {
  user();
  openHub();
  auto finger = touch.press(Point(100, kH - kHeadH / 2 - 10));
  EXPECT_NE(running()->getChildByTag(101), nullptr);
  EXPECT_EQ(currentPanelId(), 65);
  finger.release();
  EXPECT_EQ(running()->getChildByTag(101), nullptr);
}

// --- the chat line and the ticker -------------------------------------------------------

TEST_F(MainMenuLayerTest, NewChatLinesLeaveOneBadgeThatTheNextTapRemoves) {
  user();
  openHub();
  trestle::MenuItem* line = hub()->chatLine();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->position(), Point(360, 0.025f * kH));
  EXPECT_TRUE(line->isEnabled());
  player().bNewChat = true;
  hub()->freshNewNtoChat();
  hub()->freshNewNtoChat();
  // Counted by hand, because a lookup by tag returns one child and would not notice a second
  // badge.
  int badges = 0;
  for (trestle::Ref* r : line->children()) badges += static_cast<trestle::Node*>(r)->tag() == 10;
  EXPECT_EQ(badges, 1);
  trestle::Node* badge = line->getChildByTag(10);
  EXPECT_EQ(badge->position(), Point(1.5f * kBadge, 0.7f * kChatH));
  touch.tap(Point(100, 0.025f * kH));
  EXPECT_EQ(line->getChildByTag(10), nullptr);
  EXPECT_FALSE(player().bNewChat);
  EXPECT_NE(dynamic_cast<ChatLayerReplies*>(hub()->getChildByTag(MainMenuLayer::kChatPopupTag)), nullptr)
      << "the chat popup opens on the hub";
}

// The badge depends on the unread flag and the tap on the tutorial. While the line is disabled the
// flag must stay set, so the news is not lost before the player can open the chat.
TEST_F(MainMenuLayerTest, BeforeTheTutorialIsDoneTheChatLineIsOff) {
  player().bNewChat = true;
  openHub(false);
  EXPECT_FALSE(hub()->chatLine()->isEnabled());
  EXPECT_NE(hub()->chatLine()->getChildByTag(10), nullptr);  // the badge still shows
  touch.tap(Point(100, 0.025f * kH));
  EXPECT_TRUE(player().bNewChat);
}

struct TickerCase {
  const char* name;
  std::vector<std::string> messages;
  // With several messages the first cycle shows the second one, and the order then wraps: m1, m2,
  // m0, m1. A single message follows itself.
  std::vector<std::string> shown;  // the text moving in, cycle by cycle
};

class TickerTest : public MainMenuLayerTest, public ::testing::WithParamInterface<TickerCase> {};

TEST_P(TickerTest, EachCycleShowsTheMessageAfterTheLastOne) {
  const TickerCase& c = GetParam();
  user();
  player().systemMessages = c.messages;
  openHub();
  MarkupLabel* label = hub()->tickerLabel();
  ASSERT_NE(label, nullptr);
  // Non-zero while the ticker runs; without messages it is 0.
  EXPECT_NE(hub()->tickerMarker(), 0);
  // A cycle: 1 s in, 5 s still, 1 s fading. Look in the middle of each.
  frames.advance(3.5);
  for (size_t i = 0; i < c.shown.size(); ++i) {
    EXPECT_EQ(label->string(), c.shown[i]) << "cycle " << i;
    EXPECT_EQ(label->position(), Point((kChatW - 120) / 2, kChatH / 2)) << "cycle " << i;
    EXPECT_EQ(label->opacity(), 255);
    hub()->startBroadCastTime();  // a push while it runs starts nothing new
    // One full cycle, 1 + 5 + 1 seconds, so each round looks at the same moment, 2.5 seconds into
    // the still part.
    frames.advance(7.0);
  }
}

const TickerCase kTickerCases[] = {
    {"one message", {"m0"}, {"m0", "m0", "m0"}},
    {"three messages", {"m0", "m1", "m2"}, {"m1", "m2", "m0", "m1"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TickerTest, ::testing::ValuesIn(kTickerCases),
                         [](const auto& info) { return caseName(info.param.name); });

// The pushed texts carry the servers' colour markup: it is drawn, not shown
// as text, and a long message wraps inside the ticker's window.
TEST_F(MainMenuLayerTest, TheTickerDrawsTheMarkupInColourAndWrapsAtItsWindow) {
  user();
  // GBK as pushed: a long plain message, then "[c=255]" 红 "[/c]" 白.
  player().systemMessages = {std::string(120, 'w'), "[c=255]\xBA\xEC[/c]\xB0\xD7"};
  openHub();
  MarkupLabel* ticker = hub()->tickerLabel();
  ASSERT_NE(ticker, nullptr);
  frames.advance(3.5);  // the first cycle moves message 1 in
  EXPECT_EQ(ticker->string(), "红白") << "without its tags";
  std::vector<trestle::TextLabel*> runs = NodeQuery::findAll<trestle::TextLabel>(ticker);
  // The markup is split into one label per colour, here the red character and the white one after
  // it.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0]->string(), "红");
  // 255 is 0x0000FF, so the lowest byte of the colour number is the red part.
  EXPECT_EQ(runs[0]->color(), trestle::Color3(255, 0, 0));
  EXPECT_EQ(runs[1]->color(), trestle::Color3(255, 255, 255));
  EXPECT_EQ(runs[0]->position().y, runs[1]->position().y) << "one line";

  frames.advance(7.0);  // the next cycle: message 0
  ASSERT_EQ(ticker->string(), std::string(120, 'w'));
  runs = NodeQuery::findAll<trestle::TextLabel>(ticker);
  ASSERT_GT(runs.size(), 1u) << "120 letters of 11.5 points do not fit one line";
  // A run's x is its left edge, so x plus width is where it ends, and that may not pass the window
  // of the chat line's width less 120.
  for (trestle::TextLabel* run : runs) EXPECT_LE(run->position().x + run->contentSize().width, kChatW - 120);
  EXPECT_LE(ticker->contentSize().width, kChatW - 120);
  EXPECT_GT(runs.front()->position().y, runs.back()->position().y) << "the first line on top";
  EXPECT_EQ(ticker->position(), Point((kChatW - 120) / 2, kChatH / 2)) << "placed as one piece";
  // 13.5 seconds in all. The second cycle began at 7 and stands still until 13, so this is halfway
  // through its fade.
  frames.advance(3.0);  // fading: every run with it
  EXPECT_LT(ticker->opacity(), 255);
  for (trestle::TextLabel* run : NodeQuery::findAll<trestle::TextLabel>(ticker))
    EXPECT_EQ(run->opacity(), ticker->opacity());
}

// An empty list leaves the marker at 0 and the label blank. The push must then start the ticker by
// itself; two seconds later the message has finished moving in.
TEST_F(MainMenuLayerTest, WithoutMessagesTheTickerWaitsForThePush) {
  user();
  openHub();
  EXPECT_EQ(hub()->tickerMarker(), 0);
  EXPECT_EQ(hub()->tickerLabel()->string(), "");
  player().systemMessages = {"news"};
  hub()->startBroadCastTime();
  frames.advance(2.0);
  EXPECT_EQ(hub()->tickerLabel()->string(), "news");
  EXPECT_NE(hub()->tickerMarker(), 0);
}

// --- tutorial and sign-in -----------------------------------------------------------------

TEST_F(MainMenuLayerTest, AtStepOneThePointerOnTheCampaignButtonIsTheHubsOwn) {
  // Set before the hub opens, because the pointer is placed on entry.
  player().newStep = 1;
  openHub(false);
  auto* guide = dynamic_cast<GuideLayer*>(hub()->getChildByTag(0xFFFFFF));
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->zOrder(), 1);
  EXPECT_EQ(guide->screenId(), 0);
  EXPECT_EQ(guide->textStep(), 1);
  // At this step the pointer must be a child of the hub and not of the scene; both places use the
  // same tag, so both are checked.
  EXPECT_EQ(running()->getChildByTag(0xFFFFFF), nullptr);
}

TEST_F(MainMenuLayerTest, AtStepsThreeAndFiveThePointerOnTheTeamButtonIsOnTheScene) {
  for (int step : {3, 5}) {
    player().newStep = step;
    // Opens a new scene for each step, so the pointer of step 3 cannot be mistaken for that of
    // step 5.
    openHub(false);
    auto* guide = dynamic_cast<GuideLayer*>(running()->getChildByTag(0xFFFFFF));
    ASSERT_NE(guide, nullptr) << "step " << step;
    EXPECT_EQ(guide->textStep(), 0);
    EXPECT_EQ(hub()->getChildByTag(0xFFFFFF), nullptr);
    // Leaving the hub before the tutorial is done takes it away.
    showPanel(1);
    EXPECT_EQ(running()->getChildByTag(0xFFFFFF), nullptr) << "step " << step;
  }
}

// Step 2 lies between the steps that have a pointer, so neither the hub nor the scene may hold
// one.
TEST_F(MainMenuLayerTest, OtherStepsAndTheDoneTutorialPlaceNoPointer) {
  player().newStep = 2;
  openHub(false);
  EXPECT_EQ(running()->getChildByTag(0xFFFFFF), nullptr);
  EXPECT_EQ(hub()->getChildByTag(0xFFFFFF), nullptr);
}

// The check is tied to step 7. With an empty list the step stays 7 and the check is made again on
// the next entry; once there are days the calendar opens and the step becomes 8, so later entries
// leave it closed.
TEST_F(MainMenuLayerTest, AfterTheTutorialTheCalendarOpensOnceWhenThereAreDays) {
  user();
  player().newStep = 7;
  openHub();
  EXPECT_EQ(NodeQuery::find<EveryDayLayer>(running()), nullptr);  // no days: the check waits
  EXPECT_EQ(player().newStep, 7);

  player().signInList.resize(3);
  showPanel(0);
  EXPECT_NE(NodeQuery::find<EveryDayLayer>(running()), nullptr);
  EXPECT_EQ(player().newStep, 8);
  // Taken away by hand, so that the last search could find nothing but a calendar opened anew.
  running()->removeChild(NodeQuery::find<EveryDayLayer>(running()));
  showPanel(0);
  EXPECT_EQ(NodeQuery::find<EveryDayLayer>(running()), nullptr);
}

}  // namespace
}  // namespace scenetest
