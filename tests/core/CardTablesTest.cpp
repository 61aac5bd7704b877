/*
 * Feeds CardTables small XML files and checks how rows become records, which row wins when a key
 * repeats, and what a miss looks like. Data goes from AssetDir through a loader into a table, and
 * the finders answer from that table, so each test puts the file, loads, then asks. Some finders
 * return null on a miss, others a copy whose key is -1, and the decomposition finder plain 0. The
 * card looks and shown values are pure calculations and are tested without the fixture or files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AssetDir.h"
#include "core/CardLooks.h"
#include "core/CardTables.h"
#include "trestle/testing/LogCapture.h"

namespace {

std::string doc(const std::string& rows) {
  return "<?xml version=\"1.0\"?>\n<anything>" + rows + "</anything>";
}

class CardTablesTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the asset files and the log
  // capture exist before the tables and outlive them.
  AssetDir assets;
  trestle::LogCapture log;
  std::unique_ptr<CardTables> tables = std::make_unique<CardTables>();
};

TEST_F(CardTablesTest, BaseCardsReadByPositionKeepFirstOfRepeatedId) {
  // Element and attribute names are free; the second attribute is ignored;
  // the repeated id 7 keeps the first row; the second card has no memo.
  assets.put(
      "data/Card.xml",
      doc("<x id='7' extra='99'><a>剑客</a><b>700</b><c>3</c><d>75</d><e>4</e><f>2</f><g>12</g><h>8</h>"
          "<i>5</i><j>副本掉落</j></x>"
          "<y q='8'><n>无名</n><n>800</n><n>1</n><n>30</n><n>1</n><n>0</n><n>-1</n><n>0</n><n>6</n></y>"
          "<x id='7'><a>后来者</a></x>"
          "<z k='9'><a>空备注</a><b>1</b><c>1</c><d>1</d><e>1</e><f>1</f><g>1</g><h>1</h><i>1</i><j/></z>"));
  tables->setBaseCardMap();
  // Four rows go in and three come out, because the second row with id 7 is dropped. Had it
  // replaced the first, the name below would be the later one.
  ASSERT_EQ(tables->getBaseCardMap().size(), 3u);
  const LMCard* c = tables->findBaseCardById(7);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "剑客");
  EXPECT_EQ(c->ImageId, 700);
  EXPECT_EQ(c->classId, 3);
  EXPECT_EQ(c->star, 75);
  EXPECT_EQ(c->attackType, 4);
  EXPECT_EQ(c->castRange, 2);
  EXPECT_EQ(c->skillID, 12);
  EXPECT_EQ(c->value8, 8);
  EXPECT_EQ(c->cardIndex, 5);
  EXPECT_EQ(c->memo, "副本掉落");
  EXPECT_EQ(tables->findBaseCardById(8)->memo, "");  // tenth element missing
  EXPECT_EQ(tables->findBaseCardById(9)->memo, "");  // tenth element without text
  EXPECT_EQ(tables->findBaseCardById(9)->cardIndex, 1);

  // This miss returns null and logs the id, so callers have to check the pointer before using it.
  EXPECT_EQ(tables->findBaseCardById(404), nullptr);
  EXPECT_TRUE(log.contains("LMMemData::findBaseCardById error id=404"));
}

TEST_F(CardTablesTest, GradesByLevelAndStar) {
  // The second row repeats the pair 1, 30 with a single value of 999. The first row is kept whole,
  // so needExp stays 100 and the other three numbers are not lost.
  assets.put("data/CardGrade.xml", doc("<g a='1' b='30'><v>100</v><v>20</v><v>30</v><v>5</v></g>"
                                       "<g a='1' b='30'><v>999</v></g>"
                                       "<g a='2' b='30'><v>200</v><v>40</v><v>60</v><v>10</v></g>"));
  tables->setCardGradeMap();
  const CardGrade* g = tables->findCardGrade(1, 30);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->needExp, 100);
  EXPECT_EQ(g->sellPrice, 20);
  EXPECT_EQ(g->feedExp, 30);
  EXPECT_EQ(g->upCost, 5);
  EXPECT_EQ(tables->findCardGrade(30, 1), nullptr);  // the pair is ordered
  EXPECT_TRUE(log.contains("Error in findCardGrade:lv=30, star=1"));
}

TEST_F(CardTablesTest, PropertiesUseFirstSecondSecondToLastAndLastAttributes) {
  // Middle attributes are ignored; the third row repeats the first key.
  assets.put("data/CardProperty.xml",
             doc("<p s='30' l='1' junk='5' more='6' u='0' t='2'><v>1</v><v>1000</v><v>200</v><v>150</v>"
                 "<v>0</v><v>0</v><v>0</v><v>0</v><v>80</v><v>20</v></p>"
                 "<p s='30' l='2' u='0' t='2'><v>1</v><v>1100</v></p>"
                 "<p s='30' l='1' u='0' t='2'><v>9</v><v>9999</v></p>"));
  tables->setCardPropertymVtl();
  EXPECT_EQ(tables->cardPropertyTable().size(), 3u);  // a list keeps every row
  const CardProperty* p = tables->findCardProperty(30, 1, 0, 2);
  ASSERT_NE(p, nullptr);
  // The third row has the same key with 9999 in this place, so 1000 shows that the finder keeps
  // the first row although the list holds both. The values are read by position: hp is the second,
  // speed the ninth and maxLevel the tenth.
  EXPECT_EQ(p->hp, 1000);
  EXPECT_EQ(p->attack, 200);
  EXPECT_EQ(p->power, 150);
  EXPECT_EQ(p->speed, 80);
  EXPECT_EQ(p->maxLevel, 20);
  EXPECT_EQ(p->upgrade, 0);
  EXPECT_EQ(p->attackType, 2);
  EXPECT_EQ(tables->findCardProperty(30, 1, 5, 2), nullptr);  // "5" was a middle attribute
  EXPECT_TRUE(
      log.contains("LMMemData::findCardProperty error star=30, cardGrade=1, EntrainGrade=5, attackType=2"));
}

TEST_F(CardTablesTest, CombinationsByClassInFileOrderEachOnce) {
  const std::string longName(40, 'n');
  assets.put("data/CardContact.xml",
             doc("<c id='3'><n>" + longName +
                 "</n><m>7</m><m>7</m><m>0</m><m>0</m><d>太虚同阵</d></c>"
                 "<c id='1'><n>双剑</n><m>1</m><m>7</m><m>0</m><m>0</m><d>说明</d></c>"
                 "<c id='2'><n>无关</n><m>2</m><m>3</m><m>4</m><m>5</m><d/></c>"));
  tables->setCardContactVtl();
  // Class 7 sits in two slots of the first row and in the second slot of the next, and the third
  // row lacks it. The result is therefore two entries, not three.
  auto list = tables->getCardContactByClassID(7);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->id, 3);  // file order, and listed once although two slots hold class 7
  EXPECT_EQ(list[1]->id, 1);
  // The 40 single-byte letters can be cut at any byte, so the name fills the limit exactly.
  // Multi-byte text may end shorter, as the next test shows.
  EXPECT_EQ(list[0]->name.size(), CardContact::kNameMax);
  EXPECT_EQ(list[0]->description, "太虚同阵");
  // A class that no row mentions gives an empty list, so callers can loop over the result without
  // a check.
  EXPECT_TRUE(tables->getCardContactByClassID(9).empty());
}

TEST(CardContactTest, LongNameIsCutAtACharacterBoundary) {
  CardContact c;
  c.setName("组合名称很长很长很长很长很长");  // 14 characters of 3 bytes
  EXPECT_EQ(c.name.size(), 30u);              // 31 would split the eleventh character
}

TEST_F(CardTablesTest, DecompositionIsFirstMatchInFileOrderAndAlwaysLogsItsSearch) {
  assets.put("data/CardResolveInfo.xml",
             doc("<r a='30' b='0'><n>3</n></r><r a='30' b='1'><n>5</n></r><r a='30' b='0'><n>99</n></r>"));
  tables->setCardResolveMap();
  EXPECT_EQ(tables->cardResolveTable().size(), 3u);  // keyed by row number: every row kept
  // Two rows carry the pair 30, 0. The search ends at the first, so its 3 is returned and the
  // later 99 is never reached.
  EXPECT_EQ(tables->findCardResolveById(30, 0), 3);
  EXPECT_EQ(tables->findCardResolveById(30, 1), 5);
  log.clear();
  // A miss gives 0, the same answer a row with zero fragments would give, so the number alone does
  // not tell the two apart. The logged len is the row count, with the repeated pair included.
  EXPECT_EQ(tables->findCardResolveById(40, 0), 0);
  EXPECT_TRUE(log.contains("find star=40, EntrainGrade=0, len=3"));
}

TEST_F(CardTablesTest, SplitsFirstMatchAndMissRecord) {
  assets.put("data/CardSplit.xml", doc("<s a='60' b='1'><v>2</v><v>5</v><v>0</v><v>30</v></s>"
                                       "<s a='60' b='1'><v>9</v><v>9</v><v>9</v><v>9</v></s>"));
  tables->setCardSplit();
  CardSplit s = tables->findCardSplitBystarGrade(60, 1);
  EXPECT_EQ(s.star, 60);
  EXPECT_EQ(s.upgrade, 1);
  EXPECT_EQ(s.cardCount, 2);
  EXPECT_EQ(s.cardLevel, 5);
  // Gold is the fourth value of the row; the 0 in third place is not checked here. The later row
  // of nines must not show up in any field.
  EXPECT_EQ(s.gold, 30);
  CardSplit miss = tables->findCardSplitBystarGrade(60, 2);
  // The finder returns a copy, so a miss cannot be null. Both key fields are -1 and the amounts
  // are 0; test star or upgrade, since zero amounts could also be real data.
  EXPECT_EQ(miss.star, -1);
  EXPECT_EQ(miss.upgrade, -1);
  EXPECT_EQ(miss.cardCount, 0);
  EXPECT_EQ(miss.gold, 0);
}

TEST_F(CardTablesTest, CopyFindersMissWithIdMinusOne) {
  assets.put("data/CardIntroduce.xml", doc("<i id='5'><t>生平</t></i>"));
  assets.put("data/CardExt.xml", doc("<e id='2'><c>65280</c><b>15</b></e>"));
  assets.put("data/OrderSkill.xml", doc("<o id='4'><n>破军</n><t>5</t><v>12</v><e>攻击提高</e></o>"));
  tables->setCardIntroduce();
  tables->setCardExtMap();
  tables->setOrderSkillMap();

  EXPECT_EQ(tables->findCardIntroduce(5).text, "生平");
  EXPECT_EQ(tables->findCardIntroduce(6).id, -1);
  EXPECT_EQ(tables->findCardIntroduce(6).text, "");

  CardExt e = tables->findCardExtByID(2);
  // The file holds the colour in decimal: 65280 is 255 x 256, which is 0xFF00.
  EXPECT_EQ(e.colour, 0xFF00);
  EXPECT_EQ(e.bonus, 15);
  EXPECT_EQ(tables->findCardExtByID(3).id, -1);

  OrderSkill o = tables->findOrderSkillByID(4);
  EXPECT_EQ(o.name, "破军");
  EXPECT_EQ(o.type, 5);
  EXPECT_EQ(o.value, 12);
  EXPECT_EQ(o.effect, "攻击提高");
  OrderSkill miss = tables->findOrderSkillByID(1);
  EXPECT_EQ(miss.id, -1);
  EXPECT_EQ(miss.name, "");
  EXPECT_TRUE(log.contains("LMMemData::findOrderSkillByID(1)"));
}

TEST(CardExtTest, ShownValues) {
  // Hp and attack grow by a percentage while speed gets the bonus as a flat number. For hp, 1000 +
  // 1000 x 15 / 100 gives 1150. Speed 80 becomes 80 + 15 = 95; as a percentage it would be 92.
  struct Case {
    int id, bonus, slot, base, shown;
  } cases[] = {
      {1, 15, CardExt::kHp, 1000, 1150},
      {1, 15, CardExt::kAttack, 333, 382},  // 333 + 4995 / 100, integer division
      {1, 15, CardExt::kPower, 0, 0},
      {1, 15, CardExt::kSpeed, 80, 95},
      {-1, 15, CardExt::kHp, 1000, 1000},  // a slot whose id has no row shows the plain value
  };
  for (const Case& c : cases) {
    CardExt e;
    // The id matters to the result: with -1, the value a miss carries, the bonus of 15 is ignored
    // and 1000 stays 1000. A finder's miss record can therefore be used directly.
    e.id = c.id;
    e.bonus = c.bonus;
    EXPECT_EQ(e.shownValue(c.slot, c.base), c.shown) << "slot " << c.slot << " base " << c.base;
  }
}

TEST(CardLooksTest, QualityFrameAndBadgeFromStarCode) {
  // The frame does not simply rise with the star code: 69 gives Q6 but 70 gives Q4, so one
  // threshold cannot replace the rule. In these rows a badge goes with a last digit other than
  // zero, as in 75 and 41 against 70 and 30.
  struct Case {
    int star;
    const char* frame;
    bool badge;
  } cases[] = {
      {75, "card/Q4.png", true},  {70, "card/Q4.png", false}, {69, "card/Q6.png", true},
      {30, "card/Q3.png", false}, {41, "card/Q4.png", true},  {90, "card/Q6.png", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cardQualityFrame(c.star), c.frame) << c.star;
    if (c.badge) {
      EXPECT_STREQ(cardEliteBadge(c.star), "card/jy.png") << c.star;
    } else {
      // No badge is reported as null, not as an empty path, so callers must check before loading a
      // picture.
      EXPECT_EQ(cardEliteBadge(c.star), nullptr) << c.star;
    }
  }
  // In these cases false picks a picture under card/ and true one under ui/. Type 0 has no picture
  // and gives null.
  EXPECT_STREQ(attackTypeIcon(4, false), "card/li.png");
  EXPECT_STREQ(attackTypeIcon(5, true), "ui/shu.png");
  EXPECT_STREQ(attackTypeIcon(3, false), "card/xiu.png");
  EXPECT_EQ(attackTypeIcon(0, false), nullptr);
}

TEST_F(CardTablesTest, MissingFileLeavesOnlyItsTableEmpty) {
  // This row has a name and none of the other elements, yet it still loads and can be found by its
  // id.
  assets.put("data/Card.xml", doc("<c id='1'><n>甲</n></c>"));
  // no CardGrade.xml
  assets.put("data/CardExt.xml", doc("<e id='2'><c>1</c><b>2</b></e>"));
  tables->setBaseCardMap();
  tables->setCardGradeMap();
  tables->setCardExtMap();
  EXPECT_NE(tables->findBaseCardById(1), nullptr);
  // After a failed load the finder still works and reports an ordinary miss. The loader that ran
  // next was not affected, as the bonus of 2 below shows.
  EXPECT_EQ(tables->findCardGrade(1, 1), nullptr);
  EXPECT_EQ(tables->findCardExtByID(2).bonus, 2);
  EXPECT_TRUE(log.contains("error in RootElement"));
}

TEST_F(CardTablesTest, ReloadReplacesAndClearersEmpty) {
  assets.put("data/Card.xml", doc("<c id='1'><n>甲</n></c><c id='2'><n>乙</n></c>"));
  tables->setBaseCardMap();
  tables->setBaseCardMap();
  // Loading the same file twice must not add its rows again, so the count stays at 2.
  EXPECT_EQ(tables->getBaseCardMap().size(), 2u);
  assets.put("data/CardProperty.xml", doc("<p a='1' b='1' c='0' d='1'><v>1</v></p>"));
  tables->setCardPropertymVtl();
  tables->clearCardPropertyVtl();
  // Finders answer from the index, not from the list. An index left behind would still answer for
  // a row that the list no longer holds.
  EXPECT_EQ(tables->findCardProperty(1, 1, 0, 1), nullptr);  // the index is cleared with its list
  tables->clearCardTables();
  EXPECT_TRUE(tables->getBaseCardMap().empty());
}

}  // namespace
