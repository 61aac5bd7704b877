// The activities hub's countdown texts, each condition and its boundaries,
// and the rows the list shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/ListVisitRules.h"
#include "trestle/testing/CaseName.h"

namespace {

using trestle::caseName;

// what is turned into the test's name by caseName; text and open are compared separately, so a
// wrong flag fails even where the text is right.
struct OpeningCase {
  const char* what;
  int seconds;
  const char* text;
  bool open;
};

class OpeningText : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningText, TakesTheFirstConditionThatHolds) {
  const OpeningCase& c = GetParam();
  const visit::CountdownText t = visit::openingText(c.seconds);
  EXPECT_EQ(t.text, c.text);
  EXPECT_EQ(t.open, c.open);
}

// Opening minutes drop their remainder: 59 s gives 0 and 3599 s gives 59. From 3600 s the text
// changes to days and two-digit hours. A day and 1800 s has no full hour left over but still shows
// 01, the same text as 90000 s, a day and 3600 s. With no seconds left over after whole days, as
// at 86400 and 172800, the text is empty while open stays false, so an empty text must not be
// taken for an open activity.
INSTANTIATE_TEST_SUITE_P(
    Table, OpeningText,
    ::testing::Values(OpeningCase{"zero is open", 0, "已经开启", true},
                      OpeningCase{"negative is open", -5, "已经开启", true},
                      OpeningCase{"59 s shows 0 minutes", 59, "0分钟后开启", false},
                      OpeningCase{"3599 s shows 59 minutes", 3599, "59分钟后开启", false},
                      OpeningCase{"3600 s shows 0 days 1 hour", 3600, "0天01小时后开启", false},
                      OpeningCase{"one whole day shows nothing", 86400, "", false},
                      OpeningCase{"a day and half an hour", 86400 + 1800, "1天01小时后开启", false},
                      OpeningCase{"90000 s shows 1 day 1 hour", 90000, "1天01小时后开启", false},
                      OpeningCase{"two whole days show nothing", 2 * 86400, "", false},
                      OpeningCase{"a day and ten hours", 86400 + 36000, "1天10小时后开启", false}),
    [](const auto& info) { return caseName(info.param.what); });

struct ClosingCase {
  const char* what;
  int seconds;
  const char* text;
};

class ClosingText : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingText, TakesTheFirstConditionThatHolds) {
  EXPECT_EQ(visit::closingText(GetParam().seconds), GetParam().text);
}

// Closing never shows 0 minutes here: 1 s and 59 s give 1 just as 60 s does, where the opening
// text says 0 for 59 s. This is a lower bound and not rounding up, since 3599 s still gives 59.
INSTANTIATE_TEST_SUITE_P(Table, ClosingText,
                         ::testing::Values(ClosingCase{"59 s is one minute", 59, "1分钟后关闭"},
                                           ClosingCase{"1 s is one minute", 1, "1分钟后关闭"},
                                           ClosingCase{"60 s", 60, "1分钟后关闭"},
                                           ClosingCase{"3599 s", 3599, "59分钟后关闭"},
                                           ClosingCase{"90000 s", 90000, "1天01小时后关闭"},
                                           ClosingCase{"a day and half an hour", 86400 + 1800, "1天01小时后关闭"},
                                           ClosingCase{"a whole day", 86400, ""}),
                         [](const auto& info) { return caseName(info.param.what); });

// Tags 0 and 1 stand in every list. A first argument above zero adds 2 and a second above zero
// adds 3, independently of each other. Comparing vectors also fixes the ascending order.
TEST(ListVisitRows, TheExchangeWhileItRunsAndTheBannerWhileTheEventRuns) {
  using visit::rowTags;
  EXPECT_EQ(rowTags(0, 0), (std::vector<int>{0, 1}));
  // A negative number counts as not running, the same as zero.
  EXPECT_EQ(rowTags(-1, 0), (std::vector<int>{0, 1}));
  EXPECT_EQ(rowTags(0, 1), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(rowTags(1, 0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(rowTags(500, 2), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
