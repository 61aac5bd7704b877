// The helper row: friendship points and relation, the owner's name and its
// colour out of the 48-byte record, stats, and the card-picture touch test.
#include <gtest/gtest.h>

#include <string>

#include "WidgetWorld.h"
#include "control/AssistFriendData.h"
#include "control/BtnAssistCard.h"
#include "control/CardUI.h"
#include "trestle/testing/DeathWatch.h"

namespace widgets_test {
namespace {

using trestle::Color3;
using trestle::Point;
using trestle::Size;

// Offsets of the record the choice panel builds.
Bytes assistBytes(int cardId, int level, int helpCount, int grade, int isFriend, const std::string& name,
                  int32_t colour) {
  // The name field runs from 16 to 43, so at most 28 bytes fit before the colour at 44, and the
  // colour's four bytes end the record at 48. A changed offset here has to match the struct the
  // bytes are poured into.
  Bytes b(48);
  b.i32(0, 500).i32(4, 9001).i32(8, cardId).u8(12, level).u8(13, helpCount).u8(14, grade).u8(15, isFriend);
  b.text(16, name).i32(44, colour);
  return b;
}

class BtnAssistCardTest : public WidgetWorld {
 protected:
  BtnAssistCard* row(AssistFriendData* record) {
    auto* r = new BtnAssistCard(nullptr, "ui/listBG.png", nullptr, false);
    r->setUserCard(record);
    r->setPosition(kRowW / 2, 600);
    scene->addChild(r, 0, 100);
    // After new the caller holds one reference and addChild gives the scene another. Dropping the
    // first leaves the scene as the owner, so the returned pointer is good only while the row
    // stays in the scene, and removing the row there destroys it.
    r->release();
    return r;
  }
};

// The points text is looked for below the badge and the relation text below the row itself, so the
// two strings of a case are checked in different places.
struct PointsCase {
  const char* name;
  int isFriend;
  int helpCount;
  const char* points;
  const char* relation;
};

class BtnAssistCardPointsTest : public BtnAssistCardTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(BtnAssistCardPointsTest, PointsAndRelation) {
  const PointsCase& c = GetParam();
  AssistFriendData record;
  assistBytes(1003, 5, c.helpCount, 3, c.isFriend, "owner", 0).into(record);
  BtnAssistCard* r = row(&record);
  trestle::Sprite* badge = childShowing(r, "ui/assistFriendIcon.png");
  ASSERT_NE(badge, nullptr);
  // The badge's centre lies 0.65 of its 90 width, 58.5, in from the row's right edge. The points
  // label is placed in the badge's own coordinates: 45 is the middle of its width and 22.5 a
  // quarter of 90 up.
  EXPECT_EQ(badge->position(), Point(kRowW - 0.65f * 90, 0.3f * kRowH));
  // Searching from the badge means that a label with the same short text elsewhere in the row
  // cannot satisfy the check. The cast gives null for a node that is not a text label, and the
  // assertion then stops before it is used.
  auto* points = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(badge, c.points));
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->color(), Color3(0, 255, 0));
  EXPECT_EQ(points->position(), Point(45, 90 / 4.0f));
  EXPECT_NE(trestle::NodeQuery::findText(badge, "友情点"), nullptr);
  auto* relation = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(r, c.relation));
  ASSERT_NE(relation, nullptr);
  EXPECT_EQ(relation->color(), Color3(19, 249, 239));
  EXPECT_FLOAT_EQ(relation->fontSize(), 30);
  EXPECT_EQ(relation->position(), Point(kRowW - 60, 0.75f * kRowH));
}

// The first two cases differ only in the help count, 0 against 2, so the fall from 10 points to 0
// comes from it. The first and third differ only in the friend flag, which halves the points and
// changes the relation text.
INSTANTIATE_TEST_SUITE_P(Cases, BtnAssistCardPointsTest,
                         ::testing::Values(PointsCase{"FriendNotHelped", 1, 0, "10", "好友"},
                                           PointsCase{"FriendHelped", 1, 2, "0", "好友"},
                                           PointsCase{"Stranger", 0, 0, "5", "推荐"}),
                         [](const ::testing::TestParamInfo<PointsCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(BtnAssistCardTest, NameStopsBeforeItsColour) {
  // A name filling all 28 bytes has no closing 0; the colour follows it.
  const std::string full = "ABCDEFGHIJKLMNOPQRSTUVWXYZab";
  AssistFriendData record;
  // The name is 26 letters and "ab", 28 bytes, so it ends right where the colour starts at 44. The
  // colour is not zero, so a read that ran on to the next 0 would pull colour bytes into the name
  // and the search for the exact text would fail.
  assistBytes(1003, 5, 0, 3, 1, full, 0x00332211).into(record);
  EXPECT_EQ(record.nameColor(), 0x00332211);
  BtnAssistCard* r = row(&record);
  trestle::Sprite* plate = childShowing(r, "ui/nameBG.png");
  ASSERT_NE(plate, nullptr);
  auto* name = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(plate, full));
  ASSERT_NE(name, nullptr);
  // The lowest byte of the colour is red: 0x00332211 gives red 0x11, green 0x22 and blue 0x33.
  // Three different values make a swapped channel show up.
  EXPECT_EQ(name->color(), Color3(0x11, 0x22, 0x33));
  EXPECT_EQ(name->position(), Point(80, 18));
}

TEST_F(BtnAssistCardTest, StatsFromThePropertyRow) {
  AssistFriendData record;
  assistBytes(1003, 5, 0, 3, 1, "owner", 0).into(record);
  BtnAssistCard* r = row(&record);
  struct Stat {
    const char* text;
    Point at;
  };
  const Stat stats[] = {{"生命:900", Point(0.275f * kRowW, 0.55f * kRowH)},
                        {"攻击:300", Point(0.65f * kRowW, 0.55f * kRowH)},
                        {"速度:80", Point(0.65f * kRowW, 0.25f * kRowH)},
                        {"仙力:200", Point(0.275f * kRowW, 0.25f * kRowH)},
                        {"LV:5", Point(0.7f * kRowW, 0.8f * kRowH)}};
  for (const Stat& s : stats) {
    trestle::Node* label = trestle::NodeQuery::findText(r, s.text);
    ASSERT_NE(label, nullptr) << s.text;
    EXPECT_EQ(label->position(), s.at) << s.text;
  }
  // With the anchor at the left edge, x is where the text starts, so a longer number grows to the
  // right and does not move the caption.
  EXPECT_EQ(trestle::NodeQuery::findText(r, "生命:900")->anchorPoint(), Point(0, 0.5f));

  // Level 6 has no property row: no stats, the rest stays.
  AssistFriendData other;
  assistBytes(1003, 6, 0, 3, 1, "owner", 0).into(other);
  BtnAssistCard* r6 = row(&other);
  // Both rows are in the scene and the first still shows this text, so the search has to start
  // from the second row.
  EXPECT_EQ(trestle::NodeQuery::findText(r6, "生命:900"), nullptr);
  EXPECT_NE(trestle::NodeQuery::findText(r6, "LV:6"), nullptr);
  EXPECT_NE(r6->cardPicture(), nullptr);
}

TEST_F(BtnAssistCardTest, UnknownCardShowsOnlyTheRow) {
  AssistFriendData record;
  assistBytes(4040, 5, 0, 3, 1, "owner", 0).into(record);
  BtnAssistCard* r = row(&record);
  // Without a card there is no picture to test against, so the touch test has to answer false
  // instead of using a null picture.
  EXPECT_EQ(r->cardPicture(), nullptr);
  EXPECT_EQ(r->childCount(), 0u);
  EXPECT_FALSE(r->isTouchCard(Point(10, 10)));
}

TEST_F(BtnAssistCardTest, TouchCardInViewCoordinates) {
  AssistFriendData record;
  assistBytes(1003, 5, 0, 3, 1, "owner", 0).into(record);
  BtnAssistCard* r = row(&record);
  CardUI* picture = r->cardPicture();
  ASSERT_NE(picture, nullptr);
  // The picture is drawn at 0.55 of the card size and centred on this point, which leaves margins
  // of 6 to its left and 5 below it.
  EXPECT_EQ(picture->position(), Point(kCardW * 0.55f / 2 + 6, kCardH * 0.55f / 2 + 5));
  Point centre = trestle::TouchInjector::worldCentre(picture);
  EXPECT_TRUE(r->isTouchCard(trestle::TouchInjector::glToView(centre)));
  // The same point read as view coordinates without the flip misses.
  EXPECT_FALSE(r->isTouchCard(centre));
  // The picture ends half its scaled width from the centre. Moving by the full width puts the
  // point half a picture beyond the right edge.
  EXPECT_FALSE(r->isTouchCard(trestle::TouchInjector::glToView(centre + Point(kCardW * 0.55f, 0))));
}

TEST_F(BtnAssistCardTest, PictureGoesWithTheRow) {
  AssistFriendData record;
  assistBytes(1003, 5, 0, 3, 1, "owner", 0).into(record);
  BtnAssistCard* r = row(&record);
  // The watch is set up while the picture is alive, because after the removal neither the row nor
  // the picture may be touched and only the watch can be asked. A reference the row failed to give
  // back would keep the picture alive.
  trestle::DeathWatch watch(r->cardPicture());
  EXPECT_EQ(r->cardPicture()->refCount(), 2u);  // the row's child and the row's own reference
  scene->removeChild(r);
  EXPECT_TRUE(watch.destroyed());
}

}  // namespace
}  // namespace widgets_test
