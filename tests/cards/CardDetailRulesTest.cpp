// The card detail popups' rules: stars, casting ranges, the order-skill
// line, the split of introductions and descriptions, the growth refusals
// and the from-id handed to the growth panels.
#include <gtest/gtest.h>

#include "cards/CardDetailRules.h"
#include "core/CardRecords.h"

namespace {

using namespace carddetail;

// The tens digit gives the stars up to 6, so 45 shows 4 and 65 shows 6, but 70, 80 and 90 map back
// to 4, 5 and 6. Values outside the scale are pinned: -10 gives 0 and 250 gives 6.
TEST(CardDetailRulesTest, StarsOfAStarCode) {
  const std::pair<int, int> cases[] = {{0, 0},  {10, 1}, {30, 3}, {45, 4}, {55, 5},  {60, 6},
                                       {65, 6}, {70, 4}, {80, 5}, {90, 6}, {-10, 0}, {250, 6}};
  for (const auto& c : cases) EXPECT_EQ(shownStars(c.first), c.second) << c.first;
}

// Names exist for 1 to 7; the neighbours 0 and 8 and a negative range give an empty string.
TEST(CardDetailRulesTest, CastingRangeNames) {
  const char* names[] = {"", "单体", "前排", "后排", "随机2", "随机3", "竖排", "全员", ""};
  for (int range = 0; range <= 8; ++range) EXPECT_EQ(castRangeName(range), names[range]) << range;
  EXPECT_EQ(castRangeName(-1), "");
}

// Ids -1 and 0 win over the filled-in skill and give 无 in white. Id 9 joins name, effect, value
// and a percent sign; the type changes only the colour, and type 6 falls back to white.
TEST(CardDetailRulesTest, OrderSkillLineByIdAndType) {
  OrderSkill skill;
  skill.name = "疾风";
  skill.effect = "速度+";
  skill.value = 15;
  struct Case {
    int id, type;
    const char* text;
    trestle::Color3 colour;
  };
  const Case cases[] = {
      {-1, 1, "无", {255, 255, 255}},         {0, 1, "无", {255, 255, 255}},
      {9, 1, "疾风:速度+15%", {111, 205, 7}}, {9, 2, "疾风:速度+15%", {8, 160, 227}},
      {9, 3, "疾风:速度+15%", {195, 5, 242}}, {9, 4, "疾风:速度+15%", {236, 163, 7}},
      {9, 5, "疾风:速度+15%", {244, 7, 29}},  {9, 6, "疾风:速度+15%", {255, 255, 255}},
  };
  for (const Case& c : cases) {
    skill.type = c.type;
    const OrderSkillLine line = orderSkillLine(c.id, skill);
    EXPECT_EQ(line.text, c.text) << c.id << "/" << c.type;
    EXPECT_TRUE(line.colour.r == c.colour.r && line.colour.g == c.colour.g && line.colour.b == c.colour.b)
        << c.id << "/" << c.type;
  }
}

// One separator makes two pieces and two make three, even when a piece is empty, so an empty input
// still yields one empty piece.
TEST(CardDetailRulesTest, SplitKeepsEmptyAndTrailingPieces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(split("甲@乙", '@'), (V{"甲", "乙"}));
  EXPECT_EQ(split("a@@b", '@'), (V{"a", "", "b"}));
  EXPECT_EQ(split("a@", '@'), (V{"a", ""}));
  EXPECT_EQ(split("@a", '@'), (V{"", "a"}));
  EXPECT_EQ(split("", '@'), (V{""}));
  EXPECT_EQ(split("一,二,三", ','), (V{"一", "二", "三"}));
}

// Null means the growth is allowed. A missing target is checked first, so {-1, 6, 55} reports that
// and not the top grade. At grade 5 star code 55 is refused while 50 passes; grade 6 is refused
// even at 40.
TEST(CardDetailRulesTest, GrowthRefusals) {
  EXPECT_STREQ(upgradeRefusal(30, 30), kMaxLevelText);
  EXPECT_EQ(upgradeRefusal(29, 30), nullptr);
  struct Case {
    int target, upgrade, star;
    const char* refusal;
  };
  const Case cases[] = {
      {-1, 0, 30, kNoEvolveText}, {1002, 5, 55, kTopGradeText}, {1002, 6, 40, kTopGradeText},
      {1002, 5, 50, nullptr},     {1002, 4, 55, nullptr},       {-1, 6, 55, kNoEvolveText},
  };
  for (const Case& c : cases) {
    const char* got = evolveRefusal(c.target, c.upgrade, c.star);
    if (c.refusal) {
      EXPECT_STREQ(got, c.refusal) << c.target << "/" << c.upgrade << "/" << c.star;
    } else {
      EXPECT_EQ(got, nullptr) << c.target << "/" << c.upgrade << "/" << c.star;
    }
  }
}

// Only 22 is swapped for the reserved id here; 12 and 13 pass through unchanged.
TEST(CardDetailRulesTest, GrowthRecordsFromThePickerCarryTheReservedId) {
  EXPECT_EQ(growthFromId(22), 0xFFFFFF);
  EXPECT_EQ(growthFromId(12), 12);
  EXPECT_EQ(growthFromId(13), 13);
}

}  // namespace
