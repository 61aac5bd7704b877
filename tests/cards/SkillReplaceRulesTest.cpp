// Order-skill rules: the price from the buy limits, the roll and publish
// check chains, the texts of a skill column and the reply texts.
#include <gtest/gtest.h>

#include "cards/SkillReplaceRules.h"
#include "core/CapacityInfo.h"
#include "core/CardRecords.h"

namespace {

using namespace orderskill;

// Exercises the order-skill rules as plain functions on hand-built records, with no panel or
// server behind them. The records come from one helper that varies only id and type; value, name
// and effect stay fixed, so the text test can name its exact strings. The chain tests make several
// conditions fail at once, and the answer then shows which check is asked first.
OrderSkill skill(int id, int type) {
  OrderSkill s;
  s.id = id;
  s.type = type;
  s.name = "天罚";
  s.value = 50;
  s.effect = "全体伤害";
  return s;
}

TEST(SkillReplaceRulesTest, ThePriceIsValueFourteenAndAbsentWithoutTheBuyLimits) {
  CapacityInfo limits;
  limits.nValue[14] = 30;
  // The neighbouring index holds 99, so reading the wrong entry would show up as a wrong price.
  limits.nValue[13] = 99;
  int price = -1;
  EXPECT_TRUE(orderskill::price(&limits, &price));
  EXPECT_EQ(price, 30);
  price = -1;
  EXPECT_FALSE(orderskill::price(nullptr, &price));
  // On failure the output is left untouched, so callers must look at the returned flag before
  // using the number.
  EXPECT_EQ(price, -1);
}

TEST(SkillReplaceRulesTest, TheRollChecksRunInOrder) {
  CapacityInfo limits;
  limits.nValue[14] = 30;
  const OrderSkill none = skill(-1, 5);  // a missing row is never red
  EXPECT_EQ(rollStep(true, &limits, 30, none), RollStep::Send) << "exactly the price is enough";
  EXPECT_EQ(rollStep(true, &limits, 30, skill(2, 4)), RollStep::Send);
  EXPECT_EQ(rollStep(true, &limits, 30, skill(5, 5)), RollStep::AskRed);
  // The skill is red as well, but 29 gold against a price of 30 wins: the question waits until the
  // roll can be paid.
  EXPECT_EQ(rollStep(true, &limits, 29, skill(5, 5)), RollStep::NoGold);
  EXPECT_EQ(rollStep(true, nullptr, 1000, skill(5, 5)), RollStep::NoPrice);
  // Card and buy limits are both missing here; the card is reported, so it is checked first.
  EXPECT_EQ(rollStep(false, nullptr, 1000, none), RollStep::NoCard);
}

TEST(SkillReplaceRulesTest, ThePublishChecksRunInOrder) {
  EXPECT_EQ(publishStep(true, 1, skill(2, 1)), PublishStep::Send);
  EXPECT_EQ(publishStep(true, 1, skill(5, 5)), PublishStep::AskRed);
  EXPECT_EQ(publishStep(true, kNoSkill, skill(5, 5)), PublishStep::NoOffer);
  EXPECT_EQ(publishStep(false, 1, skill(5, 5)), PublishStep::NoCard);
}

TEST(SkillReplaceRulesTest, ASkillColumnShowsRateNameWithGradeAndDescription) {
  const SkillTexts red = skillTexts(skill(5, 5));
  EXPECT_EQ(red.rate, "50%");
  EXPECT_EQ(red.name, "天罚5级");
  EXPECT_EQ(red.description, "全体伤害");
  EXPECT_TRUE(red.coloured);
  EXPECT_EQ(red.colour, trestle::Color3(244, 7, 29));
  EXPECT_EQ(skillTexts(skill(2, 1)).colour, trestle::Color3(111, 205, 7));
  // Type 9 has no colour of its own; read the colour only when this flag is set.
  EXPECT_FALSE(skillTexts(skill(2, 9)).coloured);
  // The record still carries a name, value and effect, yet an id of 0 or -1 blanks all three
  // texts.
  for (int id : {0, -1}) {
    const SkillTexts empty = skillTexts(skill(id, 5));
    EXPECT_TRUE(empty.rate.empty() && empty.name.empty() && empty.description.empty());
  }
}

TEST(SkillReplaceRulesTest, ReplyTexts) {
  EXPECT_EQ(rollReplyText(1), nullptr);
  EXPECT_STREQ(rollReplyText(11), "元宝不足,请及时充值");
  EXPECT_STREQ(rollReplyText(12), "卡牌不存在");
  EXPECT_STREQ(rollReplyText(13), "只有6星卡才能学习军令技能");
  EXPECT_STREQ(rollReplyText(0), "服务器运行出错");
  EXPECT_EQ(publishReplyText(1), nullptr);
  EXPECT_STREQ(publishReplyText(11), "军令不存在");
  EXPECT_STREQ(publishReplyText(2), "服务器运行出错");
}

}  // namespace
