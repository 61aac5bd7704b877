/*
 * Writes small XML documents into an asset directory, loads them through the setters of ItemTables
 * and checks what the finders return. A test has to put its files before it calls the matching
 * setter. When an id is repeated, the first row is kept. How a miss is told depends on the table:
 * a null pointer, a zero, an empty map or a record with class -1, and many misses also write a log
 * line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AssetDir.h"
#include "core/ItemTables.h"
#include "trestle/testing/LogCapture.h"

namespace {

std::string doc(const std::string& rows) {
  return "<root>" + rows + "</root>";
}

// Members are destroyed in reverse order, so the tables go before the log capture and the assets
// they were loaded from.
class ItemTablesTest : public ::testing::Test {
 protected:
  AssetDir assets;
  trestle::LogCapture log;
  std::unique_ptr<ItemTables> tables = std::make_unique<ItemTables>();
};

TEST_F(ItemTablesTest, WeaponsAndEffects) {
  std::string vals;
  // The values are read by position: class, name, stars, level, power, effect id, grade limit,
  // experience given, experience needed, price, getUpFree and anger cost. The 0 only holds the
  // place of the name.
  for (int v : {3, 0, 2, 4, 120, 6, 5, 50, 400, 800, 90, 25}) vals += "<v>" + std::to_string(v) + "</v>";
  // The search text includes the opening tag, so 50 or 120 cannot match; 8 is the length of the
  // replaced element.
  vals.replace(vals.find("<v>0</v>"), 8, "<name>昆仑镜</name>");
  // The second row repeats id 301 with class 9; reading back class 3 shows that the first row won.
  assets.put("data/Weapon.xml", doc("<w id='301' x='1'>" + vals + "</w><w id='301'><v>9</v></w>"));
  assets.put("data/WeaponEffect.xml",
             doc("<e id='6'><n>镜光</n><l>2</l><a>7</a><b>8</b><d>反射伤害</d></e>"));
  tables->setLMWeaponMap();
  tables->setWeaponEffectMap();
  const LMWeapon* w = tables->findLMWeaponById(301);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->getWeaponId(), 301);
  EXPECT_EQ(w->getClassId(), 3);
  EXPECT_STREQ(w->getName(), "昆仑镜");
  EXPECT_EQ(w->getStarLv(), 2);
  EXPECT_EQ(w->getLv(), 4);
  EXPECT_EQ(w->getPower(), 120);
  EXPECT_EQ(w->getEffectId(), 6);
  EXPECT_EQ(w->getGradeLimit(), 5);
  EXPECT_EQ(w->getAddExp(), 50);
  EXPECT_EQ(w->getNeedExp(), 400);
  EXPECT_EQ(w->getSellPrice(), 800);
  EXPECT_EQ(w->getUpFree(), 90);
  EXPECT_EQ(w->angerCost, 25);
  // A weapon carries only the id of its effect, so 6 is resolved through the other table.
  const WeaponEffect* e = tables->findWeaponEffectById(w->getEffectId());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->name, "镜光");
  EXPECT_EQ(e->level, 2);
  EXPECT_EQ(e->dis, "反射伤害");

  EXPECT_EQ(tables->findLMWeaponById(302), nullptr);
  EXPECT_EQ(tables->findWeaponEffectById(1), nullptr);
  EXPECT_TRUE(log.contains("LMMemData::findLMWeaponById error id=302"));
  EXPECT_TRUE(log.contains("error in LMMemData::findWeaponEffectById(1)"));
}

TEST_F(ItemTablesTest, WeaponCombinationAndDecomposition) {
  assets.put("data/WeaponContact.xml", doc("<c k='7'><w>3</w><n>昆仑镜</n><e>攻击提高</e></c>"));
  // Key 1 comes twice and keeps 2 rather than 9, which is why the log line below reports a size of
  // 2 for three rows.
  assets.put("data/WeaponResolveInfo.xml",
             doc("<r s='1'><n>2</n></r><r s='2'><n>4</n></r><r s='1'><n>9</n></r>"));
  tables->setWeaponContact();
  tables->setWeaponResolveInfoMap();
  WeaponContact c = tables->findWeaponContact(7);
  EXPECT_EQ(c.cardClass, 7);
  EXPECT_EQ(c.weaponClass, 3);
  EXPECT_EQ(c.WeaponName, "昆仑镜");
  EXPECT_EQ(c.effect, "攻击提高");
  // This finder returns a record by value and so cannot answer null; class -1 marks the miss.
  EXPECT_EQ(tables->findWeaponContact(8).cardClass, -1);
  EXPECT_EQ(tables->findWeaponResolveInfoById(1), 2);
  EXPECT_EQ(tables->findWeaponResolveInfoById(5), 0);
  EXPECT_TRUE(log.contains("error in LMMemData::findWeaponResolveInfoById(5), WeaponResolveInfoMap.size=2"));
}

TEST_F(ItemTablesTest, FragmentTablesLoadedTwiceHoldOneCopy) {
  // The first name has 40 characters and is cut to 31. The second row ends after its name and
  // still counts as a row.
  assets.put("data/CardFrag.xml", doc("<f id='1001'><n>" + std::string(40, 'x') +
                                      "</n><e>9</e><s>4500</s><t>40101</t></f><f id='1002'><n>乙</n></f>"));
  assets.put("data/WeaponFrag.xml", doc("<f id='2001'><n>青锋剑碎片</n><e>11</e><s>1000</s><t>101</t></f>"));
  tables->setCardFragMap();
  tables->setWeaponFragMap();
  tables->setCardFragMap();
  tables->setWeaponFragMap();
  EXPECT_EQ(tables->cardFragTable().size(), 2u);
  EXPECT_EQ(tables->weaponFragTable().size(), 1u);
  const Frag* f = tables->findGCardFragById(1001);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::string(f->name), std::string(31, 'x'));
  EXPECT_EQ(f->ExchangeNum, 9);
  EXPECT_EQ(f->silver, 4500);
  EXPECT_EQ(f->targetId, 40101);
  EXPECT_EQ(tables->findGWeaponFragById(2001)->targetId, 101);
  EXPECT_EQ(tables->findGCardFragById(2001), nullptr);  // the two tables are apart
  EXPECT_TRUE(log.contains("not findGCardFragById(id=2001)"));
  EXPECT_EQ(tables->findGWeaponFragById(1001), nullptr);
  EXPECT_TRUE(log.contains("not findGWeaponFragById(id=1001)"));
}

TEST(FragTest, ComposableNeedsHalfOwnedAndTheTotal) {
  // Owned fragments must make up at least half of the need, and both kinds together the whole. For
  // a need of 9, 5+4 passes, 4+5 fails because 4 is below 4.5, and 5+3 fails because 8 is too few.
  // For 10, exactly half is enough, and a need of 0 passes with nothing.
  struct Case {
    int need, owned, universal;
    bool ok;
  } cases[] = {
      {9, 5, 4, true}, {9, 4, 5, false}, {9, 9, 0, true}, {9, 5, 3, false}, {10, 5, 5, true}, {0, 0, 0, true},
  };
  for (const Case& c : cases) {
    Frag f;
    f.ExchangeNum = c.need;
    EXPECT_EQ(f.canCompose(c.owned, c.universal), c.ok) << c.owned << "+" << c.universal << " of " << c.need;
  }
}

TEST_F(ItemTablesTest, Goods) {
  assets.put("data/Goods.xml", doc("<g id='3'><n>渡劫丹</n><p>30</p></g><g id='3'><n>重复</n><p>1</p></g>"));
  tables->setGoodMap();
  ASSERT_NE(tables->findGoodById(3), nullptr);
  EXPECT_EQ(tables->findGoodById(3)->dis, "渡劫丹");
  EXPECT_EQ(tables->findGoodById(3)->sellPrice, 30);
  EXPECT_EQ(tables->findGoodById(4), nullptr);
  EXPECT_TRUE(log.contains("error in Goods *LMMemData::findGoodById(int 4)"));
}

TEST_F(ItemTablesTest, DropPlacesNestedRepeatedChapterKeepsFirst) {
  // The repeated block for chapter 101 is dropped whole, not merged, so scene 10105 never appears
  // and the chapter keeps two places. Item 6 has a chapter without scenes.
  assets.put("data/GoodsFromInfo.xml", doc("<g id='5'>"
                                           "<c id='101'><s id='10101'>250</s><s id='10103'>500</s></c>"
                                           "<c id='102'><s id='10202'>1250</s></c>"
                                           "<c id='101'><s id='10105'>9999</s></c>"
                                           "</g><g id='6'><c id='103'/></g>"));
  tables->setGoodsResource();
  ScenceGoodMap m = tables->findScenceBygoodID(5);
  // The size is checked before any indexing, because operator[] on a map would add an absent
  // chapter.
  ASSERT_EQ(m.size(), 2u);
  ASSERT_EQ(m[101].size(), 2u);
  EXPECT_EQ(m[101][0].sceneId, 10101);
  EXPECT_EQ(m[101][0].rate, 250);
  EXPECT_EQ(m[101][1].sceneId, 10103);
  EXPECT_EQ(m[102][0].rate, 1250);
  EXPECT_TRUE(tables->findScenceBygoodID(6)[103].empty());
  EXPECT_TRUE(tables->findScenceBygoodID(7).empty());
  EXPECT_TRUE(log.contains("error in findScenceBygoodID(7)"));
}

}  // namespace
