// The hero leaderboards' title frames and row lines by board kind.
#include <gtest/gtest.h>

#include <string>

#include "social/RankHeroRules.h"

namespace {

TEST(RankHeroRules, EachKindNamesItsTitleAndCaptions) {
  struct Case {
    int kind;
    const char* title;  // null: the title stays
    const char* place;
    const char* value;
  };
  for (const Case& c : {Case{1, "yinLiangRankStr", "银两排名: 3", "拥有银两: 5000"},
                        Case{2, "picRankStr", "图鉴收集排名: 3", "图鉴收集数量: 5000"},
                        Case{3, "chengHaoRankStr", "称号排名: 3", "当前称号:小有名气"},
                        Case{0, nullptr, ": 3", ": 5000"}, Case{4, nullptr, ": 3", ": 5000"}}) {
    const char* title = board::titleFrame(c.kind);
    EXPECT_EQ(title ? std::string(title) : "(none)", c.title ? std::string(c.title) : "(none)") << c.kind;
    const board::RowLines lines = board::rowLines(c.kind, 3, 5000, "小有名气");
    EXPECT_EQ(lines.place, c.place) << c.kind;
    EXPECT_EQ(lines.value, c.value) << c.kind;
  }
  // A title id the table lacks: an empty name after the colon.
  EXPECT_EQ(board::rowLines(3, 1, 99, "").value, "当前称号:");
}

}  // namespace
