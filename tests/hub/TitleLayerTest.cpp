// The status bar: labels and bars from the user record, the name width
// rule, the stamina clock it starts, the details popup and the gold area.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "SceneWorld.h"
#include "core/GameCopyData.h"
#include "trestle/nodes/ProgressBar.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/testing/NodeQuery.h"

namespace scenetest {
namespace {

using trestle::NodeQuery;
using trestle::Point;

class TitleLayerTest : public SceneWorld {
 protected:
  // The in-game scene showing a placeholder panel, so the status bar is
  // the only header on the screen.
  TitleLayer* bar() {
    // The first call opens the scene and later calls return the bar of the running one. A test
    // therefore has to fill the user record before its first bar(), or the bar is built from the
    // defaults.
    if (!running()) {
      player().gameCopyData = new GameCopyData();
      openFromLogin();
      showPanel(40);
    }
    return running()->titleLayer();
  }
  // A point of the header, in fractions of its size.
  Point onHeader(float fx, float fy) {
    // The rectangle is in world coordinates, as touches are, so the point holds wherever the
    // header is placed. onHeader(0.2f, 0.5f) is a fifth of the width from the left, at half
    // height.
    trestle::Rect box = NodeQuery::worldRect(bar()->header());
    return Point(box.origin.x + fx * box.size.width, box.origin.y + fy * box.size.height);
  }
  // The details hang on the scene and not on the bar. Null means that they are not showing; the
  // scene has to be open before this is called.
  trestle::Node* popup() { return running()->getChildByTag(101); }
};

TEST_F(TitleLayerTest, TheLabelsShowTheUserRecord) {
  user();
  TitleLayer* title = bar();
  trestle::Sprite* header = title->header();
  ASSERT_NE(header, nullptr);
  // The header is placed by its centre, so half its height below the top edge puts it flush with
  // the top of the screen.
  EXPECT_EQ(header->position(), Point(360, kH - kTitleH / 2));
  EXPECT_EQ(header->zOrder(), 111);
  EXPECT_EQ(title->nameLabel()->string(), "abc");
  EXPECT_EQ(title->nameLabel()->color(), trestle::Color3(255, 0, 0));
  EXPECT_EQ(title->levelLabel()->string(), "10");
  EXPECT_EQ(title->goldLabel()->string(), "56");
  EXPECT_EQ(title->silverLabel()->string(), "1234");
  EXPECT_EQ(title->goldLabel()->anchorPoint(), Point(1, 0.5f));
  EXPECT_EQ(title->staminaLabel()->string(), "50/60");
  EXPECT_EQ(title->timeLabel()->string(), "120");
  EXPECT_TRUE(title->timeLabel()->isVisible());
  EXPECT_FLOAT_EQ(title->expBar()->percentage(), 20);      // 40 x 100 / 200
  EXPECT_FLOAT_EQ(title->staminaBar()->percentage(), 83);  // 50 x 100 / 60, whole percent
  EXPECT_EQ(title->expBar()->position(), Point(0.392f * kTitleW, 0.413f * kTitleH));
  auto* badge = dynamic_cast<trestle::Sprite*>(header->getChildByTag(10));
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->displayFrameName(), "designation3.png");
  EXPECT_EQ(badge->position(), Point(0.12f * kTitleW, 0.76f * kTitleH));

  // A new title replaces the badge.
  user().cbCaption = 4;
  // Changing the record alone changes nothing on the screen; this call carries the new title over
  // to the header.
  running()->upDataUser();
  badge = dynamic_cast<trestle::Sprite*>(header->getChildByTag(10));
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->displayFrameName(), "designation4.png");
  // getChildByTag hands back a single match and would hide an old badge left under the new one, so
  // the children are counted.
  int badges = 0;
  for (trestle::Ref* r : header->children()) badges += static_cast<trestle::Node*>(r)->tag() == 10;
  EXPECT_EQ(badges, 1);

  // The old badge has to go even when no new one can be made, or the bar would go on showing title
  // 4 for a user who has title 9.
  user().cbCaption = 9;  // no such frame
  running()->upDataUser();
  EXPECT_EQ(header->getChildByTag(10), nullptr);
  EXPECT_TRUE(logs().contains("error chSp"));
}

struct NameCase {
  const char* name;
  const char* text;
  bool cut;
};

// Built on the fixture above so that each name is in the record before bar() lays it out.
class NameWidthTest : public TitleLayerTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameWidthTest, TheNameIsLaidOutInOrCutToOneHundredSixtyPoints) {
  const NameCase& c = GetParam();
  // strncpy writes no zero when the text fills the field. The longest name here has 24 bytes,
  // which leaves room for it in the 28.
  std::strncpy(user().szName, c.text, sizeof user().szName);
  trestle::TextLabel* label = bar()->nameLabel();
  EXPECT_EQ(label->string(), c.text);
  EXPECT_EQ(label->contentSize(), trestle::Size(160, 45));
  // Both ways end at a content size of 160 x 45. A name that fits gets a layout box of that size;
  // a wider one has no box and shows the first 160 points of its texture.
  if (c.cut) {
    EXPECT_EQ(label->textureRect(), trestle::Rect(0, 0, 160, 45));
    EXPECT_EQ(label->dimensions(), trestle::Size());
  } else {
    EXPECT_EQ(label->dimensions(), trestle::Size(160, 45));
  }
}

// At size 22 an ASCII character is 11 points wide, any other 22.
const NameCase kNameCases[] = {
    {"short", "abc", false},
    {"just under", "abcdefghijklmn", false},        // 154 points
    {"just over", "abcdefghijklmnop", true},        // 176 points
    {"wide characters", "逍遥剑仙李逍遥剑", true},  // 8 x 22 = 176 points, 24 bytes
};

// The case names contain spaces, which GoogleTest does not accept in a test name, hence caseName.
INSTANTIATE_TEST_SUITE_P(Cases, NameWidthTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return caseName(info.param.name); });

// The short name leaves a layout box of 160 x 45 on the label. Measured inside that box, the new
// name could pass for 160 wide and escape the cut, although its 18 characters need 198 points.
// Empty dimensions afterwards show that the box was dropped.
TEST_F(TitleLayerTest, ALongNameAfterAShortOneIsMeasuredAgain) {
  user();
  TitleLayer* title = bar();
  std::strncpy(user().szName, "abcdefghijklmnopqr", sizeof user().szName);
  title->IniDataLable();
  EXPECT_EQ(title->nameLabel()->dimensions(), trestle::Size());
  EXPECT_EQ(title->nameLabel()->textureRect(), trestle::Rect(0, 0, 160, 45));
}

TEST_F(TitleLayerTest, ANameFillingAllTwentyEightBytesIsReadWithinThem) {
  // The name now has no closing zero, so its end can be told from the size of the field alone.
  std::memset(user().szName, 'x', sizeof user().szName);
  // A nonzero byte right behind the name makes a read past byte 28 show up as an extra character.
  // With a zero there, such a read would go unnoticed.
  user().nNameColor = 0x7F;  // the colour follows the name directly
  EXPECT_EQ(bar()->nameLabel()->string(), std::string(28, 'x'));
}

// --- the stamina clock ---------------------------------------------------------

TEST_F(TitleLayerTest, TheCountdownReachesZeroThenAPointComesAndItRestartsAtThreeHundred) {
  // Set before bar(), so that the clock starts from 2 and each advance of one second is one tick.
  user().nTiredSecond = 2;
  TitleLayer* title = bar();
  frames.advance(1.0);  // 2 -> 1
  EXPECT_EQ(user().nTiredSecond, 1);
  EXPECT_EQ(title->timeLabel()->string(), "1");
  frames.advance(1.0);  // 1 -> 0: the label hides, no point yet
  EXPECT_EQ(user().nTiredSecond, 0);
  EXPECT_FALSE(title->timeLabel()->isVisible());
  EXPECT_EQ(user().nTired, 50);
  // A tick that finds the countdown at 0 gives the point, so a countdown of 2 takes three ticks.
  // The same tick sets it back to 300 and refreshes label and bar: 51 x 100 / 60 = 85.
  frames.advance(1.0);  // the point
  EXPECT_EQ(user().nTired, 51);
  EXPECT_EQ(user().nTiredSecond, 300);
  EXPECT_EQ(title->staminaLabel()->string(), "51/60");
  EXPECT_FLOAT_EQ(title->staminaBar()->percentage(), 85);
  frames.advance(1.0);
  EXPECT_EQ(user().nTiredSecond, 299);
  EXPECT_EQ(title->timeLabel()->string(), "299");
  EXPECT_TRUE(title->timeLabel()->isVisible());
}

TEST_F(TitleLayerTest, FullStaminaKeepsTheCountdownAtZeroAndHidden) {
  user().nTired = 60;
  user().nTiredSecond = 0;
  TitleLayer* title = bar();
  EXPECT_FALSE(title->timeLabel()->isVisible());
  // Five ticks all find the countdown at 0. At the maximum none of them may add a point or start
  // the 300 seconds again.
  frames.advance(5.0);
  EXPECT_EQ(user().nTired, 60);
  EXPECT_EQ(user().nTiredSecond, 0);
  EXPECT_FALSE(title->timeLabel()->isVisible());
  EXPECT_EQ(title->staminaLabel()->string(), "60/60");
}

// The clock has to be shared between scenes. If each of the three bars ran its own, one second
// would take the countdown from 100 to 97.
TEST_F(TitleLayerTest, OneClockRunsHoweverManyBarsWereMade) {
  user().nTiredSecond = 100;
  bar();
  openAfterFight(29);
  openAfterFight(57);
  frames.advance(1.0);
  EXPECT_EQ(user().nTiredSecond, 99);
}

TEST_F(TitleLayerTest, WithoutTheLevelsRowTheBarsKeepWhatTheyShowed) {
  user();
  TitleLayer* title = bar();
  // With no row there is no maximum to measure experience against, and the call leaves everything
  // as it was, stamina included. Had it gone on, the label would read 10/60, and the bar 95
  // percent with the old maximum of 200.
  user().cbLevel = 13;  // no row
  user().nTired = 10;
  user().nExp = 190;
  title->setExpAndBloodLine();
  EXPECT_EQ(title->staminaLabel()->string(), "50/60");
  EXPECT_FLOAT_EQ(title->expBar()->percentage(), 20);
}

// Both maxima are divisors, so a zero has to be caught before the percentage is worked out. The
// label divides nothing and shows the zero as it is.
TEST_F(TitleLayerTest, ARowWithoutExperienceShowsAnEmptyBarAndAZeroMaximumAnEmptyStaminaBar) {
  levels({{10, 0}});
  user().cbMaxTired = 0;
  TitleLayer* title = bar();
  EXPECT_FLOAT_EQ(title->expBar()->percentage(), 0);
  EXPECT_FLOAT_EQ(title->staminaBar()->percentage(), 0);
  EXPECT_EQ(title->staminaLabel()->string(), "50/0");
}

// --- touches -----------------------------------------------------------------------

TEST_F(TitleLayerTest, AHoldOnTheHeaderShowsTheDetailsUntilTheFingerGoes) {
  // The remaining experience comes from this row: 200 less the 40 the user has gives the 160
  // expected below.
  levels({{10, 200}});
  clock().setSeconds(trestle::ManualClock::kDefaultStartSeconds + 7 * 60 + 3);
  // The expected text is made from the same local time the clock gives, so the test does not
  // depend on the time zone it runs in.
  const std::tm now = clock().localTime();
  char phoneTime[64];
  std::snprintf(phoneTime, sizeof phoneTime, "%d时%02d分%02d秒", now.tm_hour, now.tm_min, now.tm_sec);
  user();
  bar();
  // The press is kept in a variable because the details last as long as the finger is down; they
  // are examined before it is released.
  auto press = touch.press(onHeader(0.2f, 0.5f));
  trestle::Node* shown = popup();
  ASSERT_NE(shown, nullptr);
  EXPECT_FLOAT_EQ(shown->scale(), 0.5f);
  EXPECT_EQ(shown->anchorPoint(), Point(0.5f, 0));
  EXPECT_EQ(shown->position(), Point(360, kH - kTitleH - kPopupH / 2));
  // Captions and values alternate in the order they were added, so the values sit at the odd
  // places. Child 3 is thus the value of the second row.
  const std::vector<std::string> texts = NodeQuery::texts(shown);
  const std::vector<std::string> expected = {
      "称号:",     "",          "等级:",        "10",          "下级还需经验:", "160",         "玩家ID:",
      "7001",      "等级加成:", "(90级后才有)", "攻击力加成:", "15%",           "生命值加成:", "25%",
      "仙力加成:", "35%",       "速度增加:",    "4",           "手机时间:",     phoneTime};
  EXPECT_EQ(texts, expected);
  // First row at 1.75 x the scaled height, 60 lower each.
  auto* first = static_cast<trestle::Node*>(shown->children().at(0));
  EXPECT_EQ(first->position(), Point(60, 700));
  auto* secondValue = static_cast<trestle::Node*>(shown->children().at(3));
  EXPECT_FLOAT_EQ(secondValue->position().y, 640);
  // The finger is lifted far from the header. The details have to close all the same, and no panel
  // may open.
  press.moveTo(Point(100, 100));
  press.release();
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(currentPanelId(), 40);
}

TEST_F(TitleLayerTest, AReleaseOnTheHeadersGoldAreaOpensTheMallAndStopsTheBobbing) {
  user();
  TitleLayer* title = bar();
  trestle::Sprite* gold = TitleLayer::m_yuanbaoSp;
  ASSERT_NE(gold, nullptr);
  // The bobbing is an action on the gold icon, found by its tag; without it at the start, the
  // check after the tap would prove nothing.
  EXPECT_NE(gold->getActionByTag(10), nullptr);
  // Top right: inside the header and the 200 x 90 corner.
  touch.tap(Point(kW - 20, kH - 20));
  EXPECT_EQ(currentPanelId(), 35);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(gold->getActionByTag(10), nullptr);
  // The key ends in the player id, so the icon stops bobbing for this player and not for others on
  // the same device.
  EXPECT_TRUE(store().getBool("TiSpAction_7001", false));
  (void)title;

  // The next bar does not bob.
  openAfterFight(40);
  // The icon is read from the static again, since the new scene has a bar and an icon of its own.
  // Its missing action comes from the stored flag.
  EXPECT_EQ(TitleLayer::m_yuanbaoSp->getActionByTag(10), nullptr);
}

// A tap on the header alone is not enough: the release also has to be in the corner. The flag
// stays unset too, so the icon keeps bobbing.
TEST_F(TitleLayerTest, AReleaseOnTheHeaderOutsideTheCornerOpensNothing) {
  user();
  bar();
  touch.tap(onHeader(0.3f, 0.5f));
  EXPECT_EQ(currentPanelId(), 40);
  EXPECT_FALSE(store().getBool("TiSpAction_7001", false));
}

TEST_F(TitleLayerTest, WithTouchOffTheHeaderShowsAndOpensNothing) {
  user();
  bar();
  // Despite the name, false here switches the header's touch off. The press goes to the very point
  // that opens the mall in the test above, so nothing but the switch can hold it back.
  running()->setHideHeadIcon(false);
  auto press = touch.press(Point(kW - 20, kH - 20));
  EXPECT_EQ(popup(), nullptr);
  press.release();
  EXPECT_EQ(currentPanelId(), 40);
}

TEST_F(TitleLayerTest, TheGoldIconIsForgottenWithItsBar) {
  user();
  bar();
  EXPECT_NE(TitleLayer::m_yuanbaoSp, nullptr);
  // Purging destroys the scene with its bar. The static pointer outlives both and has to be
  // cleared with them, or the call below would use a freed sprite.
  trestle::Director::instance().purge();
  EXPECT_EQ(TitleLayer::m_yuanbaoSp, nullptr);
  TitleLayer::stopActionSpMoeny();  // nothing to stop, nothing freed touched
}

// Passing true stores the flag and flushes; passing false leaves it alone and returns what is
// stored, so the last call still gives true. With no user there is no id for the key: even true
// returns false, and nothing is written.
TEST_F(TitleLayerTest, TheMallFlagNeedsAUserRecord) {
  EXPECT_FALSE(TitleLayer::moenySpActionOpenOrClose(true));
  EXPECT_EQ(store().flushCount(), 0);
  user();
  EXPECT_FALSE(TitleLayer::moenySpActionOpenOrClose(false));
  EXPECT_TRUE(TitleLayer::moenySpActionOpenOrClose(true));
  EXPECT_EQ(store().flushCount(), 1);
  EXPECT_TRUE(TitleLayer::moenySpActionOpenOrClose(false));
}

}  // namespace
}  // namespace scenetest
