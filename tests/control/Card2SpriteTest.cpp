// The big card of the main page: frame, picture hanging from the top edge,
// the level text coloured by star code, the evolve-grade mark.
#include <gtest/gtest.h>

#include <string>

#include "WidgetWorld.h"
#include "control/Card2Sprite.h"
#include "core/UserCard_V5.h"
#include "trestle/nodes/AtlasLabel.h"

namespace widgets_test {
namespace {

using trestle::Color3;
using trestle::Point;

// Builds the large card from a UserCard_V5 and inspects what it is made of: the frame is the
// widget's own image, while the picture, the level text and the evolve-grade mark are its
// children. big() creates the widget, fills it with createCard2() and leaves it in the scene's
// hands. The card's id leads to a star code, and that code picks the colour of the level text.
class Card2SpriteTest : public WidgetWorld {
 protected:
  Card2Sprite* big(UserCard_V5* card) {
    auto* s = new Card2Sprite();
    s->createCard2(card);
    scene->addChild(s);
    s->release();
    return s;
  }
};

struct ColourCase {
  const char* name;
  int cardId;
  Color3 colour;
};

class Card2SpriteColourTest : public Card2SpriteTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(Card2SpriteColourTest, LevelColourByStarCode) {
  UserCard_V5 card;
  card.nCardID = GetParam().cardId;
  card.cbLevel = 37;
  Card2Sprite* s = big(&card);
  ASSERT_NE(s->levelLabel(), nullptr);
  EXPECT_EQ(s->levelLabel()->string(), "LV37");
  EXPECT_EQ(s->levelLabel()->color(), GetParam().colour);
}

// A star code outside the table and an id without a base card both fall back to white, so the
// level stays readable for each of them.
INSTANTIATE_TEST_SUITE_P(Cases, Card2SpriteColourTest,
                         ::testing::Values(ColourCase{"Star70", 1006, Color3(172, 77, 166)},
                                           ColourCase{"Star90", 1007, Color3(255, 255, 255)},
                                           ColourCase{"Star20", 1003, Color3(106, 240, 0)},
                                           ColourCase{"Star30", 1004, Color3(0, 139, 195)},
                                           ColourCase{"Star21NotInTable", 1002, Color3(255, 255, 255)},
                                           ColourCase{"UnknownCard", 4040, Color3(255, 255, 255)}),
                         [](const ::testing::TestParamInfo<ColourCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Card2SpriteTest, ColourTableRows) {
  struct Row {
    int star;
    Color3 colour;
  };
  // The colour cannot be worked out from the tens digit: 70 gives (172, 77, 166) in the cases
  // above, while 75 falls back to white.
  const Row rows[] = {{10, Color3(255, 255, 255)}, {15, Color3(255, 255, 255)}, {25, Color3(106, 240, 0)},
                      {35, Color3(0, 139, 195)},   {45, Color3(172, 77, 166)},  {50, Color3(255, 147, 0)},
                      {55, Color3(255, 147, 0)},   {80, Color3(255, 147, 0)},   {60, Color3(199, 16, 16)},
                      {65, Color3(199, 16, 16)},   {75, Color3(255, 255, 255)}, {0, Color3(255, 255, 255)}};
  for (const Row& r : rows) EXPECT_EQ(Card2Sprite::levelColor(r.star), r.colour) << "star " << r.star;
}

TEST_F(Card2SpriteTest, PictureHangsFromTheTopAndLevelSitsLow) {
  UserCard_V5 card;
  card.nCardID = 1001;
  card.cbLevel = 5;
  card.cbExtraUpgrade = 3;
  Card2Sprite* s = big(&card);
  EXPECT_EQ(image(s), "card/ka_2_0.png");
  // The widget keeps the pointer it was given and makes no copy, so the card has to live as long
  // as card() is used.
  EXPECT_EQ(s->card(), &card);
  EXPECT_TRUE(s->levelShown());
  trestle::Sprite* picture = childShowing(s, "card/ka_2_11.png");
  ASSERT_NE(picture, nullptr);
  // The centre lies at 400 - 150 = 250, so the 300 high picture ends exactly at the frame's top
  // edge of 400.
  EXPECT_EQ(picture->position(), Point(150, 400 - 300 / 2));
  trestle::TextLabel* level = s->levelLabel();
  EXPECT_EQ(level->fontName(), "Arial");
  EXPECT_FLOAT_EQ(level->fontSize(), 30);
  EXPECT_EQ(level->position(), Point(150, 0.6f * level->contentSize().height));
  auto* mark = dynamic_cast<trestle::AtlasLabel*>(s->getChildByTag(100));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->string(), "/3");
  EXPECT_EQ(mark->zOrder(), 10);
  // A quarter of the mark's width and 0.7 of its height, which is (21.5, 40.6).
  EXPECT_EQ(mark->position(), Point(0.25f * 86, 0.7f * 58));
}

TEST_F(Card2SpriteTest, NoCardGivesTheEmptyFrame) {
  Card2Sprite* s = big(nullptr);
  EXPECT_EQ(image(s), "card/ka_2_0.png");
  // The frame does not count as a child, so an empty card has none.
  EXPECT_EQ(s->childCount(), 0u);
  EXPECT_FALSE(s->levelShown());
  EXPECT_EQ(s->levelLabel(), nullptr);
}

TEST_F(Card2SpriteTest, UnknownBaseCardShowsOnlyTheLevel) {
  UserCard_V5 card;
  card.nCardID = 4040;
  card.cbLevel = 2;
  card.cbExtraUpgrade = 10;  // beyond one digit: no mark
  Card2Sprite* s = big(&card);
  // The one child is the level text: without a base card there is no picture to show, but the
  // level comes from the user's card.
  EXPECT_EQ(s->childCount(), 1u);
  EXPECT_EQ(s->levelLabel()->string(), "LV2");
  EXPECT_EQ(s->getChildByTag(100), nullptr);
}

}  // namespace
}  // namespace widgets_test
