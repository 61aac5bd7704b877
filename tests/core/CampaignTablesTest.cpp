/*
 * Loads small hand-written XML tables into CampaignTables and checks what its finders return. Each
 * fixture test puts its file first, then calls the matching loader, then queries by key; the
 * loader reads what is there at that moment. A scene finder that misses gives null, while the
 * title and level finders return a record by value, so a miss there is a record with -1 in its key
 * and a logged error.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "AssetDir.h"
#include "core/CampaignTables.h"
#include "trestle/testing/LogCapture.h"

namespace {

std::string doc(const std::string& rows) {
  return "<root>" + rows + "</root>";
}

class CampaignTablesTest : public ::testing::Test {
 protected:
  AssetDir assets;
  trestle::LogCapture log;
  std::unique_ptr<CampaignTables> tables = std::make_unique<CampaignTables>();
};

TEST_F(CampaignTablesTest, Stages) {
  assets.put(
      "data/Scene.xml",
      doc("<s id='10101'><n>山门</n><t>5</t><d>-1</d></s><s id='10102'><n>竹林</n><t>6</t><d>0</d></s>"));
  tables->setSceneMap();
  ASSERT_NE(tables->findSceneById(10101), nullptr);
  EXPECT_EQ(tables->findSceneById(10101)->name, "山门");
  EXPECT_EQ(tables->findSceneById(10101)->tiredPoint, 5);
  // Both -1 and 0 are stored as written, so the two stay distinct for whoever reads the daily
  // count.
  EXPECT_EQ(tables->findSceneById(10101)->dailyCount, -1);
  EXPECT_EQ(tables->findSceneById(10102)->dailyCount, 0);
  EXPECT_EQ(tables->findSceneById(1), nullptr);
}

TEST_F(CampaignTablesTest, ChapterNameFieldAndOptionalDescription) {
  const std::string name43(43, 'a');
  const std::string name44(44, 'b');
  const std::string cjk = "玄冥深渊十八层地狱玄冥深渊十八";  // 15 characters, 45 bytes
  assets.put("data/Copy.xml", doc("<c id='101'><n>" + name43 +
                                  "</n><m>1</m><l>1</l><d>青云山下</d></c>"
                                  "<c id='102'><n>" +
                                  name44 +
                                  "</n><m>2</m><l>8</l><d></d></c>"
                                  "<c id='103'><n>" +
                                  cjk +
                                  "</n><m>3</m><l>15</l></c>"
                                  "<c id='104'><n/><m>4</m><l>20</l><d>有</d></c>"));
  tables->setFBMap();
  const GameFB* a = tables->findGameFBById(101);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(std::string(a->name), name43);  // 43 bytes kept whole
  EXPECT_EQ(a->mapId, 1);
  EXPECT_EQ(a->needLevel, 1);
  EXPECT_TRUE(a->hasDis());
  EXPECT_EQ(a->dis, "青云山下");
  const GameFB* b = tables->findGameFBById(102);
  // Of 44 single-byte letters 43 remain: the last one is dropped and the text still ends with a
  // terminator.
  EXPECT_EQ(std::string(b->name), name44.substr(0, 43));
  EXPECT_FALSE(b->hasDis());  // an empty element: no description
  const GameFB* c = tables->findGameFBById(103);
  EXPECT_EQ(std::strlen(c->name), 42u);  // cut before the character that would cross byte 43
  EXPECT_FALSE(c->hasDis());             // no element at all
  EXPECT_EQ(tables->findGameFBById(104)->name[0], '\0');
}

TEST(GameFBTest, SetDisIgnoresEmptyAndReplaces) {
  GameFB f;
  f.setDis("一");
  // Neither an empty string nor null clears the text, so setDis can replace a description but not
  // remove it.
  f.setDis("");
  f.setDis(nullptr);
  EXPECT_EQ(f.dis, "一");
  f.setDis("二");
  EXPECT_EQ(f.dis, "二");
  GameFB copy = f;
  EXPECT_EQ(copy.dis, "二");
}

TEST_F(CampaignTablesTest, TitleValueNineIsAReal) {
  assets.put("data/CaptionInfo.xml",
             doc("<t id='2'><n>小有名气</n><v>4</v><v>4</v><v>4</v><v>2</v><v>10</v><v>20000</v><v>1000</v>"
                 "<v>9.75</v><v>2</v></t>"));
  tables->setCaptionInfoMap();
  CaptionInfo t = tables->findCaptionInfoMap(2);
  EXPECT_EQ(t.name, "小有名气");
  EXPECT_EQ(t.hpAdd, 4);
  EXPECT_EQ(t.dailyGold, 10);
  EXPECT_EQ(t.upgradeSilver, 20000);
  EXPECT_EQ(t.upgradePoints, 1000);
  // Counting the name, 9.75 is the ninth child of its row. Parsed as an integer it would become 9
  // and fail here.
  EXPECT_FLOAT_EQ(t.value9, 9.75f);
  EXPECT_EQ(t.speedAdd, 2);
  CaptionInfo miss = tables->findCaptionInfoMap(3);
  EXPECT_EQ(miss.id, -1);
  EXPECT_EQ(miss.name, "");
  EXPECT_TRUE(log.contains("error in LMMemData::findCaptionInfoMap(3)"));
}

TEST_F(CampaignTablesTest, PlayerLevels) {
  std::string vals;
  // Each value is its position times 100, so an expected number tells which element filled the
  // field: stamina 600 came from the sixth, speedAdd 1000 from the tenth. Swapping two columns in
  // the loader changes a checked result.
  for (int v = 1; v <= 10; ++v) vals += "<v>" + std::to_string(v * 100) + "</v>";
  assets.put("data/GradeInfo.xml", doc("<l lv='7'>" + vals + "</l>"));
  tables->setGradeInfoMap();
  GradeInfo g = tables->findGradeInfoMapbyLV(7);
  EXPECT_EQ(g.level, 7);
  EXPECT_EQ(g.needExp, 100);
  EXPECT_EQ(g.stamina, 600);
  EXPECT_EQ(g.attackAdd, 700);
  EXPECT_EQ(g.hpAdd, 800);
  EXPECT_EQ(g.powerAdd, 900);
  EXPECT_EQ(g.speedAdd, 1000);
  GradeInfo miss = tables->findGradeInfoMapbyLV(8);
  EXPECT_EQ(miss.level, -1);
  EXPECT_EQ(miss.needExp, 0);
  EXPECT_TRUE(log.contains("error in LMMemData::findGradeInfoMapbyLV(8)"));
}

}  // namespace
