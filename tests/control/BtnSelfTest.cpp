// Pick-list buttons from a picture or from a base card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlWorld.h"
#include "control/BtnSelf.h"

namespace control_test {
namespace {

using trestle::Point;
using trestle::Rect;

// Texture names of a node's child sprites, in child order.
std::vector<std::string> pictures(const trestle::Node* node) {
  // A sprite without a texture adds an empty string instead of being skipped, so the later entries
  // keep their places. Children that are not sprites are left out.
  std::vector<std::string> out;
  for (trestle::Ref* r : node->children())
    if (auto* s = dynamic_cast<trestle::Sprite*>(r)) out.push_back(s->texture() ? s->texture()->name() : "");
  return out;
}

class BtnSelfTest : public ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    assets()
        .images({"card/Q1.png", "card/Q3.png", "card/Q4.png"}, 80, 100)
        .images({"card/ka_4_0.png", "card/ka_4_700.png", "card/ka_4_701.png"}, 60, 70)
        .images({"card/jy.png", "card/li.png", "card/shu.png", "card/xiu.png"}, 20, 20)
        .image("pick.png", 90, 40);
    // Base cards: id, then name, image id, class id, star code, attack type.
    auto card = [](int id, int image, int star, int attack) {
      // Only the image, star code and attack type vary between the cards. The values are written
      // by position, so their order has to stay the one listed above.
      return "<c k='" + std::to_string(id) + "'><v>n</v><v>" + std::to_string(image) + "</v><v>1</v><v>" +
             std::to_string(star) + "</v><v>" + std::to_string(attack) + "</v></c>";
    };
    // Card 5 names image 999, which has no picture file here, and no card has the id 404 that a
    // case below asks for. The table has to be in place before setBaseCardMap is called.
    assets().file("data/Card.xml", "<?xml version=\"1.0\"?><cards>" + card(1, 700, 75, 2) +
                                       card(2, 700, 40, 1) + card(3, 701, 31, 6) + card(4, 700, 40, 7) +
                                       card(5, 999, 40, 1) + "</cards>");
    LMMemData::GetInstance()->setBaseCardMap();
  }
};

// The list starts with the button's own texture and goes on with its child pictures in the order
// they were added, so a case checks the stacking as well as the choice of pictures.
struct CardCase {
  const char* what;
  int cardId;
  std::vector<std::string> frameAndPictures;  // the button's own picture, then its children
  bool reacts;
};

class CardButton : public BtnSelfTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardButton, FramePortraitBadgeAndClassIcon) {
  const CardCase& c = GetParam();
  auto* b = new BtnSelf(c.cardId, nullptr, false);
  std::vector<std::string> shown = {b->texture() ? b->texture()->name() : ""};
  for (const std::string& p : pictures(b)) shown.push_back(p);
  EXPECT_EQ(shown, c.frameAndPictures);
  // A button that reacts has a hit area the size of its frame, 80 by 100, measured from its own
  // corner. One that does not has the empty default rectangle.
  EXPECT_EQ(b->hitRect(), c.reacts ? Rect(0, 0, 80, 100) : Rect());
  if (b->childCount()) {
    auto* portrait = static_cast<trestle::Node*>(b->children().at(0));
    // The two terms have different sources: x is half the frame's width plus 7, 47, while y is
    // half the portrait's height less 18, 17.
    EXPECT_EQ(portrait->position(), Point(80 / 2 + 7, 70 / 2 - 18));
  }
  b->release();
}

// Code 75 less 30 is 45, which shows frame 4 and, being odd, the jy badge. Code 40 shows the same
// frame without the badge, and 31 shows frame 3 with it. Attack types 1, 2 and 6 pick li, shu and
// xiu, while 7 adds no icon.
INSTANTIATE_TEST_SUITE_P(
    Table, CardButton,
    ::testing::Values(
        CardCase{"ascended elite: quality 75 less 30",
                 1,
                 {"card/Q4.png", "card/ka_4_700.png", "card/jy.png", "card/shu.png"},
                 true},
        CardCase{"plain card", 2, {"card/Q4.png", "card/ka_4_700.png", "card/li.png"}, true},
        CardCase{"odd quality badge",
                 3,
                 {"card/Q3.png", "card/ka_4_701.png", "card/jy.png", "card/xiu.png"},
                 true},
        CardCase{"class outside 1 to 6 has no icon", 4, {"card/Q4.png", "card/ka_4_700.png"}, true},
        CardCase{"missing card: empty frame and portrait 0", 404, {"card/Q1.png", "card/ka_4_0.png"}, false},
        CardCase{"missing portrait", 5, {"card/Q4.png"}, false}),
    [](const auto& info) { return caseName(info.param.what); });

TEST_F(BtnSelfTest, MissingPortraitIsLogged) {
  auto* b = new BtnSelf(5, nullptr, false);
  EXPECT_TRUE(logs().contains("error in cardData->ImageId=999"));
  b->release();
}

TEST_F(BtnSelfTest, GreyCardHasAGreyPortrait) {
  auto* b = new BtnSelf(2, nullptr, true);
  // The portrait is the first child, as in the cases above, and it is the node that carries the
  // grey tint.
  auto* portrait = static_cast<trestle::Node*>(b->children().at(0));
  EXPECT_EQ(portrait->color(), trestle::Color3(166, 166, 166));
  b->release();
}

// Keeps every pointer it is called with, so a test can check how often the callback ran as well as
// what it was given.
class Picker : public trestle::Ref {
 public:
  void picked(void* data) { got.push_back(data); }
  std::vector<void*> got;
};

TEST_F(BtnSelfTest, PressAndReleaseOnTheButtonCallsBackWithTheUserData) {
  auto* picker = new Picker;
  auto* b = new BtnSelf("pick.png", btnCall(&Picker::picked));
  int data = 0;
  b->setTagData(&data, picker);
  // With the anchor at the lower left corner the position is that corner. The hit area stays in
  // the button's own coordinates, while the points given to onSelect and onCheck are in the
  // scene's.
  b->setAnchorPoint(Point(0, 0));
  b->setPosition(100, 100);  // covers (100..190, 100..140)
  scene->addChild(b);
  EXPECT_EQ(b->hitRect(), Rect(0, 0, 90, 40));

  EXPECT_FALSE(b->onSelect(Point(50, 50)));
  EXPECT_TRUE(b->onSelect(Point(150, 120)));
  EXPECT_FALSE(b->onSelect(Point(150, 120))) << "already pressed";
  // A release always ends the press, inside or outside. That is why the next release fails even
  // though it is on the button.
  EXPECT_FALSE(b->onCheck(Point(300, 300)));  // released elsewhere: press cleared, no call
  EXPECT_FALSE(b->isPressed());
  EXPECT_FALSE(b->onCheck(Point(150, 120))) << "not pressed any more";
  EXPECT_TRUE(picker->got.empty());

  EXPECT_TRUE(b->onSelect(Point(150, 120)));
  // The release need not be at the pressed point, only on the button: (180, 130) is still within
  // 100 to 190 and 100 to 140. The user data must arrive exactly once.
  EXPECT_TRUE(b->onCheck(Point(180, 130)));
  EXPECT_EQ(picker->got, (std::vector<void*>{&data}));
  b->release();
  picker->release();
}

TEST_F(BtnSelfTest, MissingPictureNeverReacts) {
  auto* b = new BtnSelf("none.png", nullptr);
  EXPECT_EQ(b->hitRect(), Rect());
  // The point is the origin, the corner of the empty rectangle, so this also checks that an empty
  // hit area does not count its own corner as a hit.
  EXPECT_FALSE(b->onSelect(Point(0, 0)));
  b->release();
}

}  // namespace
}  // namespace control_test
