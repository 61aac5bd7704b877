// The in-game scene: the requests of the arrival from the log-in screen and
// the screen lock, the music, the bottom bar's layout, buttons and badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneWorld.h"
#include "core/GameCopyData.h"
#include "control/CardFlyLayerSelection.h"
#include "hub/MainPageLayer.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/NodeQuery.h"

namespace scenetest {
namespace {

using trestle::NodeQuery;

constexpr const char* kGameClass = "com/Halvermoor/Loremantle/kx/Game";

class BaseSceneTest : public SceneWorld {
 protected:
  void SetUp() override {
    SceneWorld::SetUp();
    // The signature takes one int and returns nothing, which is what lets wakeLockCalls read
    // args.at(0).intValue. The method is defined before a test opens a scene, because the arrival
    // itself calls it.
    java().define(kGameClass, "wakeLockCloseOrOpen", "(I)V");
  }
  // The chapter list is there already, so panel 0 asks for nothing.
  void haveChapters() { player().gameCopyData = new GameCopyData(); }
  // Gives the int argument of each recorded call in call order. Tests compare the whole vector, so
  // a call made twice fails just as a wrong value does, and an empty vector means the method was
  // not called.
  std::vector<int> wakeLockCalls() {
    std::vector<int> out;
    for (const auto& call : java().calls("wakeLockCloseOrOpen")) out.push_back(call.args.at(0).intValue);
    return out;
  }
  // Walks from the running scene to the bar (888), its menu (889) and the button, looking the node
  // up again on each call, so it stays right after a scene is replaced. A path that leads nowhere
  // gives null.
  trestle::Node* barButton(int tag) { return NodeQuery::byTagPath(running(), {888, 889, tag}); }
};

// --- the arrival ----------------------------------------------------------------

TEST_F(BaseSceneTest, TheArrivalFromTheLogInAsksForTheRestOfThePlayerStateOnce) {
  user();
  haveChapters();
  openFromLogin(true);
  // Reading sent() also empties it, so the list is kept in a variable for the checks below. The
  // later sent().empty() then speaks only of what the panel switches added.
  std::vector<Sent> asked = sent();
  EXPECT_EQ(commands(asked), (std::vector<int>{11002, 60000, 20040, 20026, 20024, 50000}));
  // Stops the test here on a wrong count, since the lines below index up to asked[5].
  ASSERT_EQ(asked.size(), 6u);
  EXPECT_EQ(asked[1].body, (std::vector<uint8_t>{1, 20}));   // mail page 1, 20 mails
  EXPECT_EQ(asked[5].body, (std::vector<uint8_t>{0, 255}));  // friends 0 to 255
  for (int i : {0, 2, 3, 4}) EXPECT_TRUE(asked[i].body.empty()) << asked[i].command;
  EXPECT_FALSE(player().bLoginUI);

  // The hub and back, and another bottom-bar visit: nothing more.
  showPanel(1);
  showPanel(0);
  EXPECT_TRUE(sent().empty());
}

// haveChapters() is left out on purpose. The same six arrival requests go first and 40000 comes
// last, so the order is checked as well as the extra request.
TEST_F(BaseSceneTest, WithoutTheChapterListPanelZeroAsksForItAfterTheArrival) {
  user();
  openFromLogin(true);
  EXPECT_EQ(commands(sent()), (std::vector<int>{11002, 60000, 20040, 20026, 20024, 50000, 40000}));
}

struct LockCase {
  const char* name;
  // Null leaves the key out of the store altogether, which is a different case from the stored
  // text "false", though both are expected to give 1.
  const char* stored;  // null: never chosen
  int expected;
};

class ScreenLockTest : public BaseSceneTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ScreenLockTest, TheStoredLockDecidesTheWakeLock) {
  const LockCase& c = GetParam();
  user();
  haveChapters();
  // The lock must be in the store before the scene opens, because the arrival reads it and calls
  // Java at once. For "true" the one recorded call carries 0; for "false" or no key it carries 1.
  if (c.stored) store().seed({{"lock_7001", c.stored}});
  openFromLogin();
  EXPECT_EQ(wakeLockCalls(), (std::vector<int>{c.expected}));
}

const LockCase kLockCases[] = {
    {"missing", nullptr, 1},
    {"locked", "true", 0},
    {"unlocked", "false", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScreenLockTest, ::testing::ValuesIn(kLockCases),
                         [](const auto& info) { return caseName(info.param.name); });

// user() is not called here. The chapter list is present, so 40000 stays out and the count is six,
// not seven; the wake lock alone depends on the user record.
TEST_F(BaseSceneTest, WithoutAUserRecordTheRequestsGoButNoLockIsApplied) {
  haveChapters();
  openFromLogin(true);
  EXPECT_EQ(sent().size(), 6u);
  EXPECT_TRUE(wakeLockCalls().empty());
}

TEST_F(BaseSceneTest, TheSceneRebuiltAfterAFightSendsNothing) {
  user();
  haveChapters();
  openFromLogin();
  // Drops the wake lock call made by the first arrival. Without this the check below would find
  // that old call and fail, although the rebuilt scene made none.
  java().clearCalls();
  openAfterFight(57);  // (the result panel 29 would ask for the fight's result itself)
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(wakeLockCalls().empty());
  EXPECT_NE(running()->titleLayer(), nullptr);
  EXPECT_NE(running()->getChildByTag(888), nullptr);
}

TEST_F(BaseSceneTest, TheMusicStartsAgainOnEveryEntryWhenSwitchedOn) {
  user();
  haveChapters();
  openFromLogin();
  EXPECT_EQ(audio.music(), "music/backMusic2.OGG");
  EXPECT_TRUE(audio.musicLoop());
  EXPECT_TRUE(audio.musicPlaying());

  player().musicOn = false;
  // Cleared after the first entry, so the list holds only what the second one does. With musicOn
  // false that must be nothing at all: no start event, and no stop event either.
  audio.clearEvents();
  openAfterFight(29);
  EXPECT_TRUE(audio.events().empty());
}

// --- the bottom bar -------------------------------------------------------------

TEST_F(BaseSceneTest, TheBarsStandWhereTheirPicturesSay) {
  user();
  haveChapters();
  BaseScene* scene = openFromLogin();
  trestle::Node* band = scene->getChildByTag(887);
  ASSERT_NE(band, nullptr);
  // Heights count up from the bottom edge. Read as centres, these positions put the band's top 164
  // below kH and the bar's bottom at 0, so a picture of another height moves the expected value
  // with it.
  EXPECT_EQ(band->position(), trestle::Point(360, kH - kBandH / 2 - 164));
  trestle::Node* bar = scene->getChildByTag(888);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->position(), trestle::Point(360, kBarH / 2));
  trestle::Node* menu = bar->getChildByTag(889);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->position(), trestle::Point(0, 0));
  ASSERT_EQ(menu->childCount(), 6u);
  // Child order and tag must agree, as the other tests reach buttons by tag. The x values run 60,
  // 180, 300, 420, 540, 660: six columns of 120, each button in the middle of its own.
  for (int i = 0; i < 6; ++i) {
    trestle::Node* button = static_cast<trestle::Node*>(menu->children().at(i));
    EXPECT_EQ(button->tag(), i);
    EXPECT_EQ(button->position(), trestle::Point(60 + 120 * i, kBarH / 2)) << "button " << i;
  }
  EXPECT_EQ(scene->titleLayer()->zOrder(), -1);
  EXPECT_EQ(scene->titleLayer()->position(), trestle::Point(0, 0));
  // Hidden while the hub shows.
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(band->isVisible());
  // The same bar and band pointers are checked again after the switch: the panel change shows the
  // existing nodes and does not build new ones.
  showPanel(1);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(band->isVisible());
}

struct ButtonCase {
  int tag;
  int panel;  // the panel showing after the press
};

TEST_F(BaseSceneTest, EachButtonOpensItsPanelWithoutARecordAndClicks) {
  user();
  haveChapters();
  openFromLogin();
  // Tag and panel differ for two buttons: 2 opens 54 and 0 opens 65. The other four open the panel
  // with their own number.
  const ButtonCase cases[] = {{1, 1}, {2, 54}, {3, 3}, {4, 4}, {5, 5}, {0, 65}};
  int effects = 0;
  for (const ButtonCase& c : cases) {
    // Panel 40 is the target of no button, so returning to it makes each press a real switch. It
    // also shows the bar, which is hidden on the hub.
    showPanel(40);
    ASSERT_TRUE(barButton(c.tag));
    touch.tapNode(barButton(c.tag));
    frames.step();
    EXPECT_EQ(currentPanelId(), c.panel) << "button " << c.tag;
    // The record check applies only where the target panel is a placeholder that can tell; for
    // other panels placeholder() gives null and the check is passed over.
    if (auto* target = placeholder(c.panel)) {
      EXPECT_FALSE(target->hadRecord()) << "button " << c.tag;
    }
    // The expected total rises by one with each press, so a press that clicks twice or not at all
    // fails on its own button. After the loop it stands at 6, and the silent press below must
    // leave it there.
    EXPECT_EQ(static_cast<int>(audio.effects().size()), ++effects);
    EXPECT_EQ(audio.effects().back(), "music/effect_SurBtn.OGG");
  }
  player().effectOn = false;
  showPanel(40);
  touch.tapNode(barButton(1));
  EXPECT_EQ(static_cast<int>(audio.effects().size()), effects);
}

TEST_F(BaseSceneTest, APressClosesTheWeaponPopupAndSwitchesInTheSamePress) {
  user();
  haveChapters();
  BaseScene* scene = openFromLogin();
  showPanel(40);
  // A plain layer can play the popup because the press finds it by its tag, 1111111. No frame is
  // stepped between the tap and the checks, so both the removal and the switch must happen within
  // the press.
  scene->addChild(trestle::Layer::create(), 5, 1111111);
  touch.tapNode(barButton(4));
  EXPECT_EQ(scene->getChildByTag(1111111), nullptr);
  EXPECT_EQ(currentPanelId(), 4);
}

// A case reports only when step is 4 and done is false; each of the other two breaks one of these
// conditions.
struct GuideCase {
  const char* name;
  int step;
  bool done;
  bool reports;
};

class HomeButtonGuideTest : public BaseSceneTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(HomeButtonGuideTest, TheHomeButtonReportsStepFiveOnlyAtStepFour) {
  const GuideCase& c = GetParam();
  user();
  haveChapters();
  BaseScene* scene = openFromLogin();
  player().newStep = c.step;
  player().bGuideOver = c.done;
  showPanel(40);
  // Reads the entry request away, so that the list taken after the press holds only what the home
  // button sent.
  sent();  // the friend list the panel asks for on entry
  scene->addChild(trestle::Layer::create(), 0, 1);  // the pointer at the home button
  touch.tapNode(barButton(0));
  frames.step();
  std::vector<Sent> asked = sent();
  if (c.reports) {
    ASSERT_EQ(commands(asked), (std::vector<int>{10011}));
    EXPECT_EQ(asked[0].body, (std::vector<uint8_t>{5}));
    // No reply is delivered in this test, so the move from 4 to 5 happens on the client as the
    // request goes out. The pointer layer with tag 1 is removed in the same case and stays in the
    // others.
    EXPECT_EQ(player().newStep, 5);
    EXPECT_EQ(scene->getChildByTag(1), nullptr);
  } else {
    EXPECT_TRUE(asked.empty());
    EXPECT_NE(scene->getChildByTag(1), nullptr);
  }
  // The guide only adds the report: panel 65 opens in all three cases.
  EXPECT_EQ(currentPanelId(), 65);
}

const GuideCase kGuideCases[] = {
    {"step 4", 4, false, true},
    {"step 3", 3, false, false},
    {"step 4 done", 4, true, false},
};

// gtest accepts only letters, digits and underscores in a parameter name, so names with spaces
// such as "step 4 done" go through caseName first.
INSTANTIATE_TEST_SUITE_P(Cases, HomeButtonGuideTest, ::testing::ValuesIn(kGuideCases),
                         [](const auto& info) { return caseName(info.param.name); });

// --- the red dot ------------------------------------------------------------------

TEST_F(BaseSceneTest, TheRedDotFollowsTheFriendAndMailBytes) {
  user();
  haveChapters();
  // Set before the scene opens, because the first dot must come from building the bar; upSysIcon
  // is not called by the test until later.
  extra().cbNewMail = 1;
  BaseScene* scene = openFromLogin();
  trestle::Node* dot = NodeQuery::byTagPath(scene, {888, 889, 5, 891});
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->anchorPoint(), trestle::Point(0, 0));
  // With the anchor at (0, 0) the position is the dot's lower left corner: kBadge to the left of x
  // 100 and two thirds of kBadge below y 100.
  EXPECT_EQ(dot->position(), trestle::Point(100 - kBadge, 100 - 2 * kBadge / 3));
  EXPECT_NE(dot->getActionByTag(10), nullptr);

  extra().cbNewMail = 0;
  scene->upSysIcon();
  EXPECT_EQ(NodeQuery::byTagPath(scene, {888, 889, 5, 891}), nullptr);

  extra().cbNewFriend = 1;
  scene->upSysIcon();
  // The second call meets a button that already has its dot. Counting the children tagged 891
  // shows that it adds no second one, which a lookup by tag alone would not reveal.
  scene->upSysIcon();
  trestle::Node* button = NodeQuery::byTagPath(scene, {888, 889, 5});
  int dots = 0;
  for (trestle::Ref* r : button->children()) dots += static_cast<trestle::Node*>(r)->tag() == 891;
  EXPECT_EQ(dots, 1);

  extra().cbNewFriend = 2;  // only 1 means news
  scene->upSysIcon();
  EXPECT_EQ(NodeQuery::byTagPath(scene, {888, 889, 5, 891}), nullptr);
}

// extra() is not called, so there is no record to read. The dot is looked for after the three
// occasions in turn: the building of the bar, a direct upSysIcon, and a button press.
TEST_F(BaseSceneTest, WithoutTheExtraInfoRecordNoDotIsEverShown) {
  user();
  haveChapters();
  BaseScene* scene = openFromLogin();
  EXPECT_EQ(NodeQuery::byTagPath(scene, {888, 889, 5, 891}), nullptr);
  scene->upSysIcon();
  showPanel(40);
  touch.tapNode(barButton(3));
  EXPECT_EQ(NodeQuery::byTagPath(scene, {888, 889, 5, 891}), nullptr);
}

// --- panel 64 and the status bar's switch ------------------------------------------

class AscensionStandIn : public trestle::Layer, public CardFlyLayerSelection {
 public:
  AscensionStandIn() { init(); }
  void resetSelCard() override { ++resets; }
  int resets = 0;
};

TEST_F(BaseSceneTest, LeavingTheAscensionPanelByTheBarForgetsItsChosenCards) {
  user();
  haveChapters();
  // A scene built by hand, with a stand-in that counts at 64.
  auto* scene = new BaseScene();
  auto* home = new MainPageLayer();
  trestle::LayerMultiplexer* mux = trestle::LayerMultiplexer::create(home);
  home->release();
  auto* ascension = new AscensionStandIn();
  // The multiplexer numbers its layers by the order they are added. The hub is already number 0,
  // so adding 1 to 66 in order makes each index equal its panel id.
  for (int id = 1; id < 67; ++id) {
    trestle::Layer* layer =
        id == 64 ? static_cast<trestle::Layer*>(ascension) : PanelPlaceholder::make(id, "x");
    mux->addLayer(layer);
    if (id != 64) layer->release();
  }
  scene->addChild(mux, 0, 0);
  trestle::Director::instance().replaceScene(scene);
  scene->release();
  frames.step();
  showPanel(64);
  touch.tapNode(barButton(1));
  EXPECT_EQ(ascension->resets, 1);
  EXPECT_EQ(currentPanelId(), 1);
  touch.tapNode(barButton(2));
  EXPECT_EQ(ascension->resets, 1);  // only while 64 shows
  ascension->release();
}

// The touch flag takes the value passed in, so false and then true are tried to see it move both
// ways.
TEST_F(BaseSceneTest, TheStatusBarsTouchesFollowSetHideHeadIcon) {
  user();
  haveChapters();
  BaseScene* scene = openFromLogin();
  scene->setHideHeadIcon(false);
  EXPECT_FALSE(scene->titleLayer()->isTouchBack());
  scene->setHideHeadIcon(true);
  EXPECT_TRUE(scene->titleLayer()->isTouchBack());
}

}  // namespace
}  // namespace scenetest
