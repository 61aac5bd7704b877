// The card rows: stat colours by extra attribute, the in-battle badge, the
// row's layout, the leadership badge and the order-skill name.
#include <gtest/gtest.h>

#include <string>

#include "WidgetWorld.h"
#include "control/CardUI.h"
#include "control/GodsCard.h"
#include "control/LMSelCard.h"
#include "core/BattleCardID.h"
#include "core/GlobalUserData.h"
#include "core/UserCard_V5.h"
#include "trestle/nodes/AtlasLabel.h"

namespace widgets_test {
namespace {

using trestle::Color3;
using trestle::Point;
using trestle::Size;

// A value shows this colour when its attribute is 0 or has no table row, as the first two colour
// cases check.
const Color3 kGreen(0, 255, 0);

// Card 1003 (star 20, kind 0) at level 5, grade 3: the one card-property row.
// Offsets of the 81-byte card record.
Bytes cardBytes(int itemId, int ext0, int ext1, int ext2, int ext3) {
  // Each field is written at a fixed offset, so a moved field shifts nothing else. The last
  // attribute starts at 77 and takes four bytes, which ends the record exactly at 81.
  Bytes b(81);
  b.i32(0, itemId).i32(4, 1003).u8(8, 20).u8(10, 3).u8(11, 5);
  b.i32(14, 1500).i32(18, 410).i32(22, 260).i32(57, 95);  // HP, attack, power, speed
  // LeadershipBadge looks for this 12 as text, and the order-skill test starts from skill 3.
  b.u8(52, 12).i32(61, 3);                                // leadership, order skill
  b.i32(65, ext0).i32(69, ext1).i32(73, ext2).i32(77, ext3);
  return b;
}

class LMSelCardTest : public WidgetWorld {
 protected:
  // Builds a row for the card and puts it in the scene. After release() the scene holds the
  // reference, so the returned pointer is borrowed. The row keeps the card's address, so the
  // record must outlive every use of the row. Row is a template parameter so that GodsCard rows
  // are built by the same steps.
  template <class Row = LMSelCard>
  Row* row(UserCard_V5* card) {
    auto* r = new Row("ui/Comm/check.png", "ui/listBG.png", nullptr, false);
    r->setUserCard(card);
    scene->addChild(r);
    r->release();
    return r;
  }
  UserCard_V5 card(int itemId = 77, int ext0 = 0, int ext1 = 0, int ext2 = 0, int ext3 = 0) {
    UserCard_V5 c;
    cardBytes(itemId, ext0, ext1, ext2, ext3).into(c);
    return c;
  }
};

// The two arrays are ordered differently: power is ext[2] but colours[3], and speed is ext[3] but
// colours[2]. In PowerRedSpeedBlue, ext {0, 0, 7, 8} therefore expects blue in slot 2 and red in
// slot 3.
struct ColourCase {
  // Becomes part of the test's name, so it must be unique among the cases and hold no spaces or
  // punctuation.
  const char* name;
  int ext[4];         // HP, attack, power, speed, as the record keeps them
  Color3 colours[4];  // HP, attack, speed, power, as the row shows them
};

// The parameter comes through WithParamInterface because LMSelCardTest already brings in
// testing::Test, and TestWithParam would bring in a second one.
class LMSelCardColourTest : public LMSelCardTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(LMSelCardColourTest, EachStatTakesItsAttributesColour) {
  const ColourCase& c = GetParam();
  UserCard_V5 record = card(77, c.ext[0], c.ext[1], c.ext[2], c.ext[3]);
  LMSelCard* r = row(&record);
  // Indexed by the row's slots, not by the record: slot 2 is speed (95) and slot 3 is power (260).
  const char* texts[4] = {"1500", "410", "95", "260"};
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(r->statValue(i), nullptr);
    EXPECT_EQ(r->statValue(i)->string(), texts[i]);
    EXPECT_EQ(r->statValue(i)->color(), c.colours[i]) << "stat " << i;
  }
}

// In the cases below, attribute 7 gives red and attribute 8 gives blue.
const Color3 kRed(255, 0, 0), kBlue(0, 0, 255);
INSTANTIATE_TEST_SUITE_P(
    Cases, LMSelCardColourTest,
    ::testing::Values(ColourCase{"NoAttributes", {0, 0, 0, 0}, {kGreen, kGreen, kGreen, kGreen}},
                      ColourCase{"HpNotInTable", {99, 0, 0, 0}, {kGreen, kGreen, kGreen, kGreen}},
                      ColourCase{"HpRed", {7, 0, 0, 0}, {kRed, kGreen, kGreen, kGreen}},
                      // The third attribute colours power, the fourth speed.
                      ColourCase{"PowerRedSpeedBlue", {0, 0, 7, 8}, {kGreen, kGreen, kBlue, kRed}},
                      ColourCase{"AttackBlue", {0, 8, 0, 0}, {kGreen, kBlue, kGreen, kGreen}}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

TEST_F(LMSelCardTest, Layout) {
  UserCard_V5 record = card();
  LMSelCard* r = row(&record);
  // Compares addresses: the row must refer to the caller's record, not to a copy.
  EXPECT_EQ(r->userCard(), &record);
  CardUI* picture = r->cardPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(image(picture), "card/Q2.png");
  EXPECT_FLOAT_EQ(picture->scale(), 0.55f);
  Size cs = picture->getContentScaleSize();
  // The place follows from the picture's own size, so the check does not depend on the test
  // image's dimensions.
  EXPECT_EQ(picture->position(), Point(cs.width / 2 + 6, cs.height / 2 + 5));
  ASSERT_NE(picture->getChildByTag(100), nullptr);
  EXPECT_EQ(static_cast<trestle::AtlasLabel*>(picture->getChildByTag(100))->string(), "/3");

  trestle::Sprite* plate = childShowing(r, "ui/nameBG.png");
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->position(), Point(0.35f * kRowW, 0.8f * kRowH));
  EXPECT_NE(trestle::NodeQuery::findText(plate, "卡1003"), nullptr);

  EXPECT_EQ(r->levelLabel()->string(), "LV:5");
  EXPECT_EQ(r->levelLabel()->position(), Point(0.6f * kRowW, 0.8f * kRowH));

  // A value sits 10 points right of its caption, centred.
  auto* caption = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(r, "生命:"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->anchorPoint(), Point(0, 0.5f));
  EXPECT_EQ(caption->position(), Point(0.275f * kRowW, 0.55f * kRowH));
  trestle::TextLabel* hp = r->statValue(0);
  // The caption is anchored at its left edge and the value at its centre, so half the value's
  // width is added to the gap. With a caption 60 wide and a value 40 wide, the centre lies 60 + 20
  // + 10 = 90 points right of the caption's x.
  EXPECT_FLOAT_EQ(hp->position().x,
                  0.275f * kRowW + caption->contentSize().width + hp->contentSize().width / 2 + 10);
  EXPECT_FLOAT_EQ(hp->position().y, 0.55f * kRowH);
  EXPECT_EQ(r->statValue(2)->position().y, 0.25f * kRowH);  // speed on the lower line
}

TEST_F(LMSelCardTest, MissingTableRowsLeaveOnlyTheImage) {
  UserCard_V5 noProperty = card();
  noProperty.cbLevel = 6;  // no card-property row for level 6
  LMSelCard* r = row(&noProperty);
  EXPECT_EQ(r->cardPicture(), nullptr);
  // The whole list is compared, so a background or name plate built before the failed lookup would
  // show up here.
  EXPECT_EQ(childImages(r), std::vector<std::string>{"ui/Comm/bgCheck.png"});  // the check box only

  UserCard_V5 noBase = card();
  // Here the level is valid again and only the card id lacks a table row; the null card below must
  // give the same result.
  noBase.nCardID = 4040;
  EXPECT_EQ(row(&noBase)->cardPicture(), nullptr);
  EXPECT_EQ(row(nullptr)->cardPicture(), nullptr);
}

TEST_F(LMSelCardTest, InBattleBadgeFollowsTheBattleSlots) {
  UserCard_V5 record = card(77);
  // The slots have not arrived yet: no badge.
  EXPECT_EQ(row(&record)->inBattleBadge(), nullptr);

  auto* slots = new BattleCardID();
  GlobalUserData::getInstance()->battleCardId = slots;
  // The slots hold item ids, so the match is with the record's 77 and not with card id 1003.
  slots->battleCard[3] = 77;
  LMSelCard* inBattle = row(&record);
  ASSERT_NE(inBattle->inBattleBadge(), nullptr);
  EXPECT_EQ(image(inBattle->inBattleBadge()), "ui/HadFight.png");
  Size cs = inBattle->cardPicture()->getContentScaleSize();
  // For a picture size of 100 by 200 this gives (100, 85).
  EXPECT_EQ(inBattle->inBattleBadge()->position(), Point(cs.width, 0.4f * cs.height + 5));

  // Rebuilt after the card left the slots.
  slots->battleCard[3] = -1;
  // A new row is made because this test covers only what a row shows when built; the earlier row
  // is not looked at again.
  EXPECT_EQ(row(&record)->inBattleBadge(), nullptr);
}

TEST_F(LMSelCardTest, LeadershipBadge) {
  UserCard_V5 record = card();
  GodsCard* r = row<GodsCard>(&record);
  r->createGodStru();
  trestle::Sprite* badge = childShowing(r, "ui/LeaderPower.png");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->position(), Point(0.9f * kRowW, 0.4f * kRowH));
  auto* caption = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(badge, "领导力"));
  ASSERT_NE(caption, nullptr);
  // Both heights depend on the caption's measured height: at 20 points, the caption sits at y = 80
  // - 16 = 64 and the value at y = 10.
  EXPECT_FLOAT_EQ(caption->position().y, 80 - 0.8f * caption->contentSize().height);
  auto* value = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(badge, "12"));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->position(), Point(40, caption->contentSize().height / 2));
}

TEST_F(LMSelCardTest, OrderSkillNameColouredByType) {
  UserCard_V5 record = card();
  GodsCard* r = row<GodsCard>(&record);
  r->showOrderSkill();
  auto* name = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(r, "破军"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->color(), Color3(8, 160, 227));
  EXPECT_FLOAT_EQ(name->fontSize(), 30);
  EXPECT_EQ(name->position(), Point(0.85f * kRowW, 0.4f * kRowH));

  // Type 6 keeps the label's default colour; a missing skill shows nothing.
  record.nOrderSkillID = 4;
  // The skill id is changed before this row is built. The first row still points to the same
  // record, but it has already been checked.
  GodsCard* other = row<GodsCard>(&record);
  other->showOrderSkill();
  auto* plain = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(other, "异术"));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->color(), Color3());  // labels start white
  record.nOrderSkillID = 404;
  GodsCard* none = row<GodsCard>(&record);
  // The row already has other children, so only an unchanged count shows that the missing skill
  // added nothing.
  unsigned before = none->childCount();
  none->showOrderSkill();
  EXPECT_EQ(none->childCount(), before);
}

}  // namespace
}  // namespace widgets_test
