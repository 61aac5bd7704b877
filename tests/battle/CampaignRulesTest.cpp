// The chapter list's rules: which kind an entry shows, the right button's
// cycle, the rows of a page and the texts of an activity chapter's opening.
#include <gtest/gtest.h>

#include "battle/CampaignRules.h"

namespace {

using namespace campaign;

struct KindCase {
  bool record;
  int recordKind, remembered, fightMode;
  int shown;
};

TEST(CampaignRulesTest, EntryKindFromTheRecordOrTheRememberedKind) {
  const KindCase cases[] = {
      {true, 2, 1, 0, 2},    // the hub's activity entry
      {true, 3, 1, 1, 3},    // the record wins over the remembered kind
      {false, 0, 2, 0, 1},   // after a campaign fight the activity tab is left
      {false, 0, 2, 1, 2},   // after an activity fight it is shown again
      {false, 0, 5, 0, 5},   // a campaign kind is kept
      {false, 0, 7, 1, 1},   // out of range
      {false, 0, 0, 1, 1},   // out of range
      {true, 9, 3, 1, 1},    // a record out of range too
  };
  for (const KindCase& c : cases)
    EXPECT_EQ(kindOnEntry(c.record, c.recordKind, c.remembered, c.fightMode), c.shown)
        << c.record << " " << c.recordKind << " " << c.remembered << " " << c.fightMode;
}

TEST(CampaignRulesTest, TheRightButtonCyclesTheThreeCampaignKinds) {
  EXPECT_EQ(nextKind(kOrdinary), kElite);
  EXPECT_EQ(nextKind(kElite), kHell);
  EXPECT_EQ(nextKind(kHell), kOrdinary);
  EXPECT_STREQ(captionsOf(kElite).mid, "eliteCopyStr");
  EXPECT_STREQ(captionsOf(kHell).right, "ordinaryFBBtnStr");
  EXPECT_EQ(captionsOf(kActivity).right, nullptr);
}

TEST(CampaignRulesTest, RowsOnAPage) {
  const int cases[][3] = {{13, 1, 10}, {13, 2, 3}, {20, 2, 10}, {10, 2, 0}, {0, 1, 0}, {13, 3, 0}};
  for (const auto& c : cases) EXPECT_EQ(rowsOnPage(c[0], c[1]), c[2]) << c[0] << " rows, page " << c[1];
}

TEST(CampaignRulesTest, OpeningTexts) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {
      {0, "新开启"},           {-1, "未开启"},          {90, "1分钟后开启"},  {30, "1分钟后开启"},
      {7260, "2时1分钟后开启"}, {3600, "1时0分钟后开启"}, {600, "10分钟后开启"},
  };
  for (const auto& c : cases) EXPECT_EQ(openingText(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(levelGateText(25), "25级才能挑战,加油升级吧!");
}

}  // namespace
