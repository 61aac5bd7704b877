// The sign-in calendar as reply 14001 opens it: check marks, today's frame
// and text, rows of four, the tutorial condition and the no-activity toast;
// then touches on days, on the close button and outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HubWorld.h"
#include "control/CCButton.h"
#include "control/PageTableView.h"
#include "hub/EveryDayLayer.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace hubtest {
namespace {

using trestle::NodeQuery;

// GBK spellings of the texts (written out by hand).
const Bytes kGbkSignInWeek = bytes({0xC7, 0xA9, 0xB5, 0xBD, 0xC6, 0xDF, 0xCC, 0xEC});  // 签到七天
// Two bytes stand for each of the three characters. The label is compared with the ordinary
// literal "第三天", so a day 3 that shows correctly also proves the conversion from GBK.
const Bytes kGbkDayThree = bytes({0xB5, 0xDA, 0xC8, 0xFD, 0xCC, 0xEC});                // 第三天

struct Day {
  int number;
  int icon;
  int amount;
  Bytes text;
};

// Day n: icon n, amount 100 n, text "day n" (day 3: "第三天" in GBK).
std::vector<Day> week(int count) {
  std::vector<Day> days;
  for (int n = 1; n <= count; ++n) {
    std::string text = "day " + std::to_string(n);
    // Icons wrap after 12: day 12 has icon 12 and day 13 has icon 1 again. Day 3 alone carries the
    // GBK text, so choosing three signed days also exercises the conversion.
    days.push_back({n, (n - 1) % 12 + 1, 100 * n, n == 3 ? kGbkDayThree : Bytes(text.begin(), text.end())});
  }
  return days;
}

// Reply 14001: the 134-byte header, then the 84-byte day entries. The
// header's day count is `announced`, or the number of entries.
Bytes signInReply(int flag, int signedDays, const std::vector<Day>& days, int announced = -1) {
  PayloadWriter w(14001);
  // Three 16-bit values and the 128-byte title make up the 134 bytes. `announced` can differ from
  // the entries that follow, to test a count that promises more than was sent.
  w.u16(flag).u16(signedDays).u16(announced < 0 ? static_cast<unsigned>(days.size()) : announced);
  w.raw(field(kGbkSignInWeek, 128));
  for (const Day& d : days) {
    // An entry is 2 + 2 + 4 + 6 + 4 + 2 + 64 = 84 bytes. The 0xEE bytes fill places that hold none
    // of Day's values, so a reader at a wrong offset shows nonsense and not a harmless 0.
    w.u16(0xEEEE).u16(d.number).i32(d.icon).raw(bytes({0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})).i32(d.amount);
    w.u16(0xEEEE).raw(field(d.text, 64));
  }
  return w;
}

class EveryDayLayerTest : public HubWorld {
 protected:
  // Searches the scene afresh each time and gives null when no calendar is open, which is how the
  // tests see that it has closed.
  EveryDayLayer* popup() const { return NodeQuery::find<EveryDayLayer>(scene); }

  // The day buttons of each row shown, top row first.
  static std::vector<std::vector<CCButton*>> dayRows(EveryDayLayer* p) {
    std::vector<std::vector<CCButton*>> out;
    if (!p || !p->table() || !p->table()->rows()) return out;
    for (trestle::Ref* r : *p->table()->rows()) {
      std::vector<CCButton*> row;
      // A row may hold other children too; only the buttons are days.
      for (trestle::Ref* c : static_cast<trestle::Node*>(r)->children())
        if (auto* b = dynamic_cast<CCButton*>(c)) row.push_back(b);
      out.push_back(row);
    }
    return out;
  }
  static std::vector<CCButton*> dayButtons(EveryDayLayer* p) {
    std::vector<CCButton*> all;
    for (const auto& row : dayRows(p)) all.insert(all.end(), row.begin(), row.end());
    return all;
  }
  // Returns the first match in reading order. When a number occurs twice, the second button has to
  // be collected by hand.
  static CCButton* dayButton(EveryDayLayer* p, int number) {
    for (CCButton* b : dayButtons(p))
      if (b->tag() == number) return b;
    return nullptr;
  }
  // Needs both the check image and the grey tint. A button that is tinted but lacks the image
  // counts as unmarked, and the calendar test then catches it by expecting white.
  static bool marked(const CCButton* b) {
    return hasChildImage(b, EveryDayLayer::kCheckImage) && b->color() == trestle::Color3(100, 100, 100);
  }
  static std::string dayText(EveryDayLayer* p) { return p->dayLabel()->string(); }

  EveryDayLayer* open(int signedDays, const std::vector<Day>& days) {
    // The popup opens only once the tutorial is over, so the flag must be set before the reply
    // arrives. The result may be null, which callers assert on first.
    g->bGuideOver = true;
    EXPECT_TRUE(deliver(signInReply(1, signedDays, days)));
    frames.step();
    return popup();
  }
};

// --- the calendar as a reply opens it -----------------------------------------------

struct CalendarCase {
  const char* what;
  int signedDays;
  int entries;
  int announced;  // -1: as many as sent
  std::vector<int> marked;
  int today;  // framed, with its text shown; 0 = none
  std::vector<size_t> rowSizes;
};

class CalendarFromReply : public EveryDayLayerTest, public ::testing::WithParamInterface<CalendarCase> {};

TEST_P(CalendarFromReply, MarksSignedDaysFramesTodayAndLaysOutRowsOfFour) {
  const CalendarCase& c = GetParam();
  g->bGuideOver = true;
  // Delivers the reply itself instead of calling open(), which has no way to pass a different
  // announced count.
  ASSERT_TRUE(deliver(signInReply(1, c.signedDays, week(c.entries), c.announced)));
  frames.step();
  EveryDayLayer* p = popup();
  ASSERT_NE(p, nullptr) << NodeQuery::dump(scene);

  std::vector<size_t> sizes;
  for (const auto& row : dayRows(p)) sizes.push_back(row.size());
  EXPECT_EQ(sizes, c.rowSizes);

  std::vector<int> marks;
  for (CCButton* b : dayButtons(p))
    if (marked(b)) marks.push_back(b->tag());
  EXPECT_EQ(marks, c.marked);
  for (CCButton* b : dayButtons(p))
    if (!marked(b)) {
      EXPECT_EQ(b->color(), trestle::Color3(255, 255, 255)) << "day " << b->tag();
    }

  // Today is the last signed day: with 3 signed, day 3 has the frame and its text is shown. With
  // none signed there is neither a frame nor a text.
  if (c.today) {
    ASSERT_NE(p->frame(), nullptr);
    // The frame is a child of the day's button, so its parent tells which day is framed.
    EXPECT_EQ(p->frame()->parent(), dayButton(p, c.today));
    EXPECT_EQ(dayText(p), c.today == 3 ? "第三天" : "day " + std::to_string(c.today));
  } else {
    EXPECT_EQ(p->frame(), nullptr);
    EXPECT_EQ(dayText(p), "");
  }
  EXPECT_EQ(p->headerLabel()->string(), "签到七天");
  // Each day shows its number and its amount.
  CCButton* first = dayButton(p, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(NodeQuery::findText(first, "1"), nullptr);
  EXPECT_NE(NodeQuery::findText(first, "100"), nullptr);
  EXPECT_EQ(imageOf(first), "taskIcon/taskIcon1.png");
}

// Seven days give rows of 4 and 3. Nine announced with seven sent shows only the seven received,
// and 45 days are cut to 40, ten full rows.
INSTANTIATE_TEST_SUITE_P(
    Table, CalendarFromReply,
    ::testing::Values(CalendarCase{"three of seven signed", 3, 7, -1, {1, 2, 3}, 3, {4, 3}},
                      CalendarCase{"none signed", 0, 7, -1, {}, 0, {4, 3}},
                      CalendarCase{"all seven signed", 7, 7, -1, {1, 2, 3, 4, 5, 6, 7}, 7, {4, 3}},
                      CalendarCase{"more days announced than sent", 3, 7, 9, {1, 2, 3}, 3, {4, 3}},
                      CalendarCase{"forty five days show the first forty", 3, 45, -1, {1, 2, 3}, 3,
                                   std::vector<size_t>(10, 4)}),
    [](const auto& info) { return caseName(info.param.what); });

TEST_F(EveryDayLayerTest, NoPopupBeforeTheTutorialEndsButTheDataAreStored) {
  g->bGuideOver = false;
  ASSERT_TRUE(deliver(signInReply(1, 3, week(7))));
  frames.step();
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(g->signInInfo.nSignedDays.get(), 3);
  EXPECT_EQ(g->signInList.size(), 7u);

  // The hub opens it later from the stored data, the same way.
  ASSERT_TRUE(EveryDayLayer::showOnRunningScene(g->signInInfo, g->signInList));
  frames.step();
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(dayButtons(popup()).size(), 7u);
}

TEST_F(EveryDayLayerTest, AnActivityWithoutDaysOpensNothing) {
  g->bGuideOver = true;
  // The first count is 1, so this is not the case of both being zero that puts up the toast. The
  // empty day list alone keeps the calendar shut, and the direct call reports it by returning
  // false.
  ASSERT_TRUE(deliver(signInReply(1, 0, {})));
  frames.step();
  EXPECT_EQ(popup(), nullptr);
  EXPECT_FALSE(EveryDayLayer::showOnRunningScene(g->signInInfo, {}));
}

TEST_F(EveryDayLayerTest, BothFirstCountsZeroToastsAndKeepsTheStoredCalendar) {
  // The first reply comes while the tutorial runs, so it stores seven days without opening
  // anything. The flag is then set, so that only the two zeros can explain why no calendar
  // appears.
  g->bGuideOver = false;
  ASSERT_TRUE(deliver(signInReply(1, 3, week(7))));
  g->bGuideOver = true;
  // Two day entries come along with the zero counts. The list must still hold the earlier seven
  // afterwards, so the entries of such a reply are ignored.
  ASSERT_TRUE(deliver(signInReply(0, 0, week(2))));
  frames.step();
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(netToasts(), std::vector<std::string>{"目前没有相关活动"});
  EXPECT_EQ(g->signInInfo.nSignedDays.get(), 3);
  EXPECT_EQ(g->signInList.size(), 7u);
}

TEST_F(EveryDayLayerTest, TheTwelfthDayOfThePageSparkles) {
  EveryDayLayer* p = open(0, week(12));
  ASSERT_NE(p, nullptr);
  for (CCButton* b : dayButtons(p)) {
    bool sparkles = hasChildImage(b, "newGuide/q_01.png");
    EXPECT_EQ(sparkles, b->tag() == 12) << "day " << b->tag();
  }
}

TEST_F(EveryDayLayerTest, TodayPulsesOnce) {
  EveryDayLayer* p = open(3, week(7));
  ASSERT_NE(p, nullptr);
  CCButton* today = dayButton(p, 3);
  // Half a second in, the button is near its largest size, 1.2; after about 1.05 seconds it is
  // back at 1. No action may still be running then, which rules out a repeating pulse.
  frames.advance(0.5);
  EXPECT_NEAR(today->scale(), 1.2f, 0.02f);
  frames.advance(0.55);
  EXPECT_FLOAT_EQ(today->scale(), 1.0f);
  EXPECT_EQ(today->runningActionCount(), 0u);
  EXPECT_FLOAT_EQ(dayButton(p, 2)->scale(), 1.0f);
}

// --- touches ------------------------------------------------------------------------

TEST_F(EveryDayLayerTest, TouchingADayShowsItsTextAndMovesTheFrame) {
  EveryDayLayer* p = open(0, week(7));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(dayText(p), "");
  touch.tapNode(dayButton(p, 5));
  frames.advance(0.3);  // the button's pulse, then it fires
  EXPECT_EQ(dayText(p), "day 5");
  ASSERT_NE(p->frame(), nullptr);
  EXPECT_EQ(p->frame()->parent(), dayButton(p, 5));

  touch.tapNode(dayButton(p, 3));
  frames.advance(0.3);
  EXPECT_EQ(dayText(p), "第三天");
  EXPECT_EQ(p->frame()->parent(), dayButton(p, 3));
  // The earlier day must lose the frame image as well, so the frame moves and no second one is
  // left behind.
  EXPECT_FALSE(hasChildImage(dayButton(p, 5), EveryDayLayer::kFrameImage));
  EXPECT_EQ(popup(), p);
}

TEST_F(EveryDayLayerTest, ADayNumberGivenTwiceShowsTheFirstText) {
  std::vector<Day> days = week(4);
  // The numbers become 1, 2, 3, 2. The text is looked up by day number and so finds the first
  // entry, "day 2" and not "later", while the frame goes to the very button that was touched.
  days[3].number = 2;
  days[3].text = bytes({'l', 'a', 't', 'e', 'r'});
  EveryDayLayer* p = open(0, days);
  ASSERT_NE(p, nullptr);
  std::vector<CCButton*> twos;
  for (CCButton* b : dayButtons(p))
    if (b->tag() == 2) twos.push_back(b);
  ASSERT_EQ(twos.size(), 2u);
  touch.tapNode(twos[1]);
  frames.advance(0.3);
  EXPECT_EQ(dayText(p), "day 2");
  EXPECT_EQ(p->frame()->parent(), twos[1]);
}

TEST_F(EveryDayLayerTest, ATextFillingItsFieldIsReadNoFurther) {
  std::vector<Day> days = week(1);
  days[0].text = Bytes(64, 'x');  // no closing 0 within the record
  // One signed day makes day 1 today, so its text shows on opening without a touch. Exactly 64
  // characters are expected; reading past the field would make the label longer.
  EveryDayLayer* p = open(1, days);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(dayText(p), std::string(64, 'x'));
}

struct CloseCase {
  const char* what;
  bool onCloseButton;
};

class CalendarCloses : public EveryDayLayerTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CalendarCloses, AndFreesItself) {
  EveryDayLayer* p = open(3, week(7));
  ASSERT_NE(p, nullptr);
  if (GetParam().onCloseButton) {
    auto* close = dynamic_cast<CCButton*>(p->background()->getChildByTag(EveryDayLayer::kCloseTag));
    ASSERT_NE(close, nullptr);
    touch.tapNode(close);
  } else {
    touch.tap(trestle::Point(20, 20));  // the background spans 60..660 x 190..1090
  }
  // Gives the close button time for its pulse, after which it fires. The touch outside is given
  // the same wait.
  frames.advance(0.3);
  // Looks in the scene and leaves p alone, since the layer it points to may already be freed.
  EXPECT_EQ(popup(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, CalendarCloses,
                         ::testing::Values(CloseCase{"close button", true}, CloseCase{"touch outside", false}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST_F(EveryDayLayerTest, ATouchOnTheBackgroundKeepsItOpen) {
  EveryDayLayer* p = open(3, week(7));
  ASSERT_NE(p, nullptr);
  // Lies within the background's 60..660 by 190..1090, so it must neither close the calendar nor
  // change the text of day 3.
  touch.tap(trestle::Point(360, 1000));  // inside the background, on no day
  frames.advance(0.3);
  EXPECT_EQ(popup(), p);
  EXPECT_EQ(dayText(p), "第三天");
}

}  // namespace
}  // namespace hubtest
