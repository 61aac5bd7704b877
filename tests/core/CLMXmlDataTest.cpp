/*
 * Checks lookups of skills and card evolution recipes in XML tables, against small tables written
 * to a temporary asset root. The fixture writes both files before each test body runs, and the
 * test then creates its reader and fills a record through the reference or the pointer form of a
 * call. Hits must fill the fields in table order. Misses return false and log a line, but a missed
 * skill leaves the record alone while a missed recipe still writes its four keys.
 */
#include "core/CLMXmlData.h"

#include <gtest/gtest.h>

#include <string>

#include "AssetDir.h"
#include "trestle/testing/LogCapture.h"

namespace {

// Makes a run of consecutive numbers, so a value read back shows its position: values(20, 10)
// gives 20 to 29, and the last of them is 29.
std::string values(int from, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "<v>" + std::to_string(from + i) + "</v>";
  return s;
}

class CLMXmlDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Id 7 occurs twice with different names and numbers, so a hit shows which of the two rows was
    // used.
    assets_.put("data/CardSkill.xml",
                "<skills>"
                "<s id='7'><n>\xE7\x81\xAB\xE7\x84\xB0</n>" + values(1, 10) + "<d>a,b,c</d></s>"
                "<s id='8'><n>eight</n>" + values(20, 10) + "<d>second</d></s>"
                "<s id='7'><n>later seven</n>" + values(0, 10) + "<d>x</d></s>"
                "</skills>");
    // Attributes by position: max level, star code, (ignored), upgrade, kind.
    assets_.put("data/CardEvolve.xml",
                "<evolve>"
                "<e max='30' star='40' pad='99' up='1' kind='2'>" + values(500, 17) + "</e>"
                "<e max='40' star='30' up='1' kind='2'>" + values(900, 17) + "</e>"
                "</evolve>");
  }
  // Owns the temporary files and the asset root setting; its destructor resets the file system, so
  // no test inherits these tables.
  AssetDir assets_;
};

TEST_F(CLMXmlDataTest, SkillHitFillsEveryField) {
  CLMXmlData data;
  SkillProperty skill;
  ASSERT_TRUE(data.getSkillById(7, skill));
  EXPECT_EQ(skill.id, 7);
  EXPECT_EQ(skill.name, "\xE7\x81\xAB\xE7\x84\xB0");  // first row of a repeated id
  for (int i = 0; i < SkillProperty::kValueCount; ++i) EXPECT_EQ(skill.values[i], i + 1);
  EXPECT_EQ(skill.description, "a,b,c");
  // The pointer form is called with the record already filled from skill 7, so the new values also
  // show that old ones are overwritten.
  ASSERT_TRUE(data.getSkillById(8, &skill));
  EXPECT_EQ(skill.name, "eight");
  EXPECT_EQ(skill.values[9], 29);
}

TEST_F(CLMXmlDataTest, SkillMissLeavesTheRecordUntouched) {
  CLMXmlData data;
  SkillProperty fresh;
  trestle::LogCapture log;
  EXPECT_FALSE(data.getSkillById(9, fresh));
  EXPECT_TRUE(log.contains("the getSkillById 9 is null  in CLMXmlData::getSkillById"));
  EXPECT_EQ(fresh.id, 0);
  EXPECT_TRUE(fresh.name.empty());
  EXPECT_TRUE(fresh.description.empty());

  // A second miss starts from a filled record, because a lookup that reset the record to its
  // defaults would pass the first half unnoticed.
  SkillProperty kept;
  kept.id = 3;
  kept.name = "kept";
  kept.values[4] = 44;
  EXPECT_FALSE(data.getSkillById(9, kept));
  EXPECT_EQ(kept.id, 3);
  EXPECT_EQ(kept.name, "kept");
  EXPECT_EQ(kept.values[4], 44);
  EXPECT_FALSE(data.getSkillById(9, static_cast<SkillProperty*>(nullptr)));
}

// The two rows mirror each other, max 30 with star 40 and max 40 with star 30. Swapped arguments
// would therefore still find a row, but with silver 900 in place of 500.
TEST_F(CLMXmlDataTest, EvolveArgumentsMapToTheAttributeOrder) {
  CLMXmlData data;
  CardEvolve recipe;
  // (star code, max level, upgrade, kind) finds the row whose first attribute
  // is the max level and second the star code.
  ASSERT_TRUE(data.getCardEvolve(40, 30, 1, 2, recipe));
  EXPECT_EQ(recipe.cbMaxLevel, 30);
  EXPECT_EQ(recipe.cbStarLevel, 40);
  EXPECT_EQ(recipe.cbExtraUpgrade, 1);
  EXPECT_EQ(recipe.evolveType, 2);
  EXPECT_EQ(recipe.nSilver, 500);
  EXPECT_EQ(recipe.nMaterialType, 501);
  // After silver and material type come five stages of three values each, so stage i starts at 502
  // + 3 * i. The last field of stage 4 is 502 + 12 + 2 = 516.
  EXPECT_EQ(recipe.EvolveStage[0].nID, 502);
  EXPECT_EQ(recipe.EvolveStage[0].ToolNum, 503);
  EXPECT_EQ(recipe.EvolveStage[0].nUpGrade, 504);
  EXPECT_EQ(recipe.EvolveStage[4].nUpGrade, 516);

  ASSERT_TRUE(data.getCardEvolve(30, 40, 1, 2, &recipe));
  EXPECT_EQ(recipe.nSilver, 900);
}

// No row has upgrade 2. The keys asked for are written to the record all the same, while the
// silver of 77 set beforehand stays, so callers must go by the return value.
TEST_F(CLMXmlDataTest, EvolveMissKeepsTheFourKeys) {
  CLMXmlData data;
  CardEvolve recipe;
  recipe.nSilver = 77;
  trestle::LogCapture log;
  EXPECT_FALSE(data.getCardEvolve(40, 30, 2, 2, recipe));
  EXPECT_TRUE(log.contains("the CardEvolve is null  in CLMXmlData::getCardEvolve"));
  EXPECT_EQ(recipe.cbMaxLevel, 30);
  EXPECT_EQ(recipe.cbStarLevel, 40);
  EXPECT_EQ(recipe.cbExtraUpgrade, 2);
  EXPECT_EQ(recipe.evolveType, 2);
  EXPECT_EQ(recipe.nSilver, 77);
}

TEST_F(CLMXmlDataTest, MissingTablesMissQuietly) {
  // Being constructed after the fixture's directory, this one replaces its root, and the tables
  // written in SetUp can no longer be found.
  AssetDir empty;  // a fresh asset root without the tables
  CLMXmlData data;
  SkillProperty skill;
  CardEvolve recipe;
  trestle::LogCapture log;
  EXPECT_FALSE(data.getSkillById(7, skill));
  EXPECT_FALSE(data.getCardEvolve(40, 30, 1, 2, recipe));
  // Each of the two lookups reports its own unreadable table once.
  EXPECT_EQ(log.count("error in RootElement"), 2u);
  // The recipe keys are written even when there is no table to search.
  EXPECT_EQ(recipe.cbStarLevel, 40);
}

}  // namespace
