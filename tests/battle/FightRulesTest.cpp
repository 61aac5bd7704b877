// The card's bookkeeping and number looks, and the fixed tables' lookups
// for bytes outside them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "FightWorld.h"
#include "battle/FightRules.h"
#include "battle/FightTables.h"

namespace fighttest {
namespace {

// Runs the fight's number rules and table lookups as plain functions, without playing a fight. Hp,
// anger and number looks each have a table of cases fed to one parameterized test; the damage
// tally and the fixed tables use loops inside a single test. The hp and anger tests pass the
// already limited value on to the percent function, so the bar is checked for values the limiting
// rule can really produce.
struct HpCase {
  const char* name;
  int hp, delta, start;
  int after;
  float percent;
};

class HpRuleTest : public ::testing::TestWithParam<HpCase> {};

// Hp is held between 0 and start - 1, and the percent drops its fraction: 900 + 500 is held to 999
// of 1000, which shows 99. A rest of 5 would be half a percent and shows 1. A start of zero or
// less gives hp 0 with the bar still at 1.
TEST_P(HpRuleTest, HpStaysOneBelowTheStartAndTheBarAtOnePercentAtLeast) {
  const HpCase& c = GetParam();
  const int after = fight::hpAfter(c.hp, c.delta, c.start);
  EXPECT_EQ(after, c.after);
  EXPECT_FLOAT_EQ(fight::hpPercent(after, c.start), c.percent);
}

const HpCase kHp[] = {
    {"FullShows99", 1000, 0, 1000, 999, 99},        {"HealPastTheTop", 900, 500, 1000, 999, 99},
    {"Damage", 1000, -300, 1000, 700, 70},          {"BelowZeroIsZero", 100, -5000, 1000, 0, 1},
    {"TinyRestShowsOne", 1000, -995, 1000, 5, 1},   {"ZeroStartIsDead", 0, 100, 0, 0, 1},
    {"NegativeStartIsDead", 50, -10, -7, 0, 1},     {"HugeDamageNoOverflow", 10, INT32_MIN, 1000, 0, 1},
};
INSTANTIATE_TEST_SUITE_P(Table, HpRuleTest, ::testing::ValuesIn(kHp), named<HpCase>);

struct AngerCase {
  const char* name;
  int anger, delta;
  int after;
  float percent;
};

class AngerRuleTest : public ::testing::TestWithParam<AngerCase> {};

// The bar fits a full scale of 70 with the fraction dropped: 10 + 25 is 35 and shows 50, while 60
// + 30 is held to 69 and shows 98. Anger itself may fall to -30, but the bar stays at 1.
TEST_P(AngerRuleTest, AngerStopsAt69AndMayGoNegative) {
  const AngerCase& c = GetParam();
  EXPECT_EQ(fight::angerAfter(c.anger, c.delta), c.after);
  EXPECT_FLOAT_EQ(fight::angerPercent(fight::angerAfter(c.anger, c.delta)), c.percent);
}

const AngerCase kAnger[] = {
    {"Gain", 10, 25, 35, 50},     {"CappedAt69", 60, 30, 69, 98},
    {"Negative", 10, -40, -30, 1}, {"Zero", 0, 0, 0, 1},
};
INSTANTIATE_TEST_SUITE_P(Table, AngerRuleTest, ::testing::ValuesIn(kAnger), named<AngerCase>);

// Damage adds up as a negative 64-bit total and is shown with its sign turned, so -150 shows 150.
// INT64_MIN has no positive counterpart in 64 bits, so the limit has to act before the sign is
// turned. A total above zero shows as negative, down to INT32_MIN.
TEST(DamageTallyRuleTest, ShownAsMinusTheTotalHeldToAnInt) {
  struct Case {
    int64_t total;
    int shown;
  } cases[] = {
      {0, 0},
      {-150, 150},
      {-4000000000LL, INT32_MAX},  // two hits of two thousand million
      {INT64_MIN, INT32_MAX},
      {5000000000LL, INT32_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(fight::shownDamage(c.total), c.shown) << c.total;
}

struct NumberCase {
  const char* name;
  int value;
  fight::NumberStyle style;
  const char* text;
  const char* font;
  const char* badge;
  bool criticalFloat;
};

class NumberLookTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberLookTest, TextFontBadgeAndFloat) {
  const NumberCase& c = GetParam();
  const fight::NumberLook look = fight::numberLook(c.value, c.style);
  EXPECT_EQ(look.text, c.text);
  EXPECT_STREQ(look.font, c.font);
  // A look without a badge has a null pointer, which EXPECT_STREQ does not treat as equal to "",
  // so it is mapped to the empty text the table uses.
  EXPECT_STREQ(look.badge ? look.badge : "", c.badge);
  EXPECT_EQ(look.criticalFloat, c.criticalFloat);
  EXPECT_FLOAT_EQ(look.scale, look.badge ? 0.7f : 1.0f);
}

using fight::NumberStyle;
// The text is a slash and the value without its sign. A value above zero takes the heal font and
// ignores Critical; zero counts as damage, and a critical zero keeps font and badge but loses the
// critical float. INT32_MIN needs care because 2147483648 does not fit an int.
const NumberCase kNumbers[] = {
    {"PlainDamage", -120, NumberStyle::Plain, "/120", fight::kBleedFont, "", false},
    {"CriticalDamage", -120, NumberStyle::Critical, "/120", fight::kCritFont, "ui/Comm/crit.png", true},
    {"CriticalZeroPlainFloat", 0, NumberStyle::Critical, "/0", fight::kCritFont, "ui/Comm/crit.png", false},
    {"Miss", 0, NumberStyle::Miss, "/0", fight::kBleedFont, "ui/Comm/miss.png", false},
    {"PlainZero", 0, NumberStyle::Plain, "/0", fight::kBleedFont, "", false},
    {"Heal", 45, NumberStyle::Plain, "/45", fight::kHealFont, "", false},
    {"HealOnCriticalTarget", 45, NumberStyle::Critical, "/45", fight::kHealFont, "", false},
    {"MostNegative", INT32_MIN, NumberStyle::Plain, "/2147483648", fight::kBleedFont, "", false},
};
INSTANTIATE_TEST_SUITE_P(Table, NumberLookTest, ::testing::ValuesIn(kNumbers), named<NumberCase>);

TEST(FightTablesTest, BytesOutsideTheTablesFindNothing) {
  for (int id : {0, 36, 200, 255, -1}) {
    EXPECT_EQ(fight::effectInfo(id), nullptr) << id;
    EXPECT_FALSE(fight::effectHasFrames(id)) << id;
  }
  // These ids lie within the range but have no frames, so callers must ask effectHasFrames and not
  // judge by the id alone.
  for (int id : {17, 18, 23, 24, 25}) EXPECT_FALSE(fight::effectHasFrames(id)) << id;
  EXPECT_EQ(fight::effectInfo(21)->followUp, 14);
  EXPECT_TRUE(fight::effectInfo(11)->onActor);
  // An attack type outside the table falls back to type 1 for frames and sound alike, whereas an
  // unknown effect or status gives null that the caller must check.
  for (int type : {0, 4, 6, 255}) {
    EXPECT_EQ(fight::attackTypeOrDefault(type), 1) << type;
    EXPECT_STREQ(fight::attackFrames(type).name, "attack1_");
    EXPECT_STREQ(fight::defendSound(type), "music/effect_Defend1.OGG");
  }
  EXPECT_STREQ(fight::attackFrames(3).name, "attack3_");
  EXPECT_EQ(fight::statusPicture(1), nullptr);
  EXPECT_EQ(fight::statusPicture(6), nullptr);
  EXPECT_STREQ(fight::statusPicture(10), "ui/Comm/immune.png");
}

}  // namespace
}  // namespace fighttest
