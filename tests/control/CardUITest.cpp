// The card portrait: frames by star code, badge and kind icons, the ids
// below 1 and unknown ids, the evolve-grade mark, scales, grey tint and the
// seen flag of the handbook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "control/CardUI.h"
#include "core/GlobalUserData.h"
#include "core/LocalCard.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/AtlasLabel.h"

namespace widgets_test {
namespace {

using trestle::Point;
using trestle::Size;

// Builds portraits in the two ways CardUI offers, from a base card id or from a picture number
// with a star code, and checks the frame, which is the widget's own image, and the parts laid over
// it as children. Building from an id also marks that card as seen in the flag holder of
// GlobalUserData, which outlives a single portrait. Scale, tint, grade mark and actions are
// applied afterwards to the finished portrait.
class CardUITest : public WidgetWorld {
 protected:
  // A portrait held by the test, built from a base card id.
  trestle::RefPtr<CardUI> card(int cardId) {
    auto* c = new CardUI();
    c->createCardUI(cardId);
    // The RefPtr takes its own reference before the one from new is released; the other way round
    // the portrait would be gone before it was held.
    trestle::RefPtr<CardUI> held(c);
    c->release();
    return held;
  }
};

struct PortraitCase {
  const char* name;
  int cardId;
  const char* frame;               // "" = no frame
  std::vector<std::string> parts;  // child images in order
  // Says whether portrait() is set, which the list of parts alone does not show: the empty slot
  // has a child, the add icon, but no portrait.
  bool hasPortrait;
};

class CardUIPortraitTest : public CardUITest, public ::testing::WithParamInterface<PortraitCase> {};

TEST_P(CardUIPortraitTest, FrameAndParts) {
  const PortraitCase& c = GetParam();
  trestle::RefPtr<CardUI> ui = card(c.cardId);
  EXPECT_EQ(image(ui.get()), c.frame);
  EXPECT_EQ(childImages(ui.get()), c.parts) << trestle::NodeQuery::dump(ui.get());
  EXPECT_EQ(ui->portrait() != nullptr, c.hasPortrait);
  // An empty frame name means that nothing was built, and the size then stays zero.
  EXPECT_EQ(ui->getContentScaleSize(), *c.frame ? Size(kCardW, kCardH) : Size());
}

// The frame number is the tens digit of the star code, after 30 is taken off the codes in the
// seventies: 21 gives Q2, and 70 becomes 40 and gives Q4. Odd codes such as 21 and 75 add the
// elite badge, 20 and 70 do not. Of the ids below 1, only -1 is the empty slot; 0 and -2 show
// picture 0. A missing picture keeps the frame but drops all the parts, while an unknown id has no
// frame either.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardUIPortraitTest,
    ::testing::Values(
        // 75 is lowered by 30 to grade 4, and odd: the elite badge.
        PortraitCase{"Star75", 1001, "card/Q4.png", {"card/ka_4_11.png", "card/jy.png", "card/li.png"}, true},
        PortraitCase{
            "Star21Kind5", 1002, "card/Q2.png", {"card/ka_4_12.png", "card/jy.png", "card/shu.png"}, true},
        PortraitCase{"Star20Kind0", 1003, "card/Q2.png", {"card/ka_4_13.png", "card/li.png"}, true},
        PortraitCase{"Kind7", 1004, "card/Q3.png", {"card/ka_4_14.png", "card/li.png"}, true},
        PortraitCase{"Star70Kind3", 1006, "card/Q4.png", {"card/ka_4_16.png", "card/xiu.png"}, true},
        PortraitCase{"EmptySlot", -1, "card/Q1.png", {"ui/addIcon.png"}, false},
        PortraitCase{"Id0", 0, "card/Q1.png", {"card/ka_4_0.png"}, true},
        PortraitCase{"IdMinus2", -2, "card/Q1.png", {"card/ka_4_0.png"}, true},
        PortraitCase{"UnknownId", 4040, "", {}, false},
        PortraitCase{"MissingPicture", 1005, "card/Q4.png", {}, false}),
    [](const ::testing::TestParamInfo<PortraitCase>& info) { return std::string(info.param.name); });

TEST_F(CardUITest, PartsSitAtTheirPlacesInTheFrame) {
  trestle::RefPtr<CardUI> ui = card(1001);
  EXPECT_EQ(ui->portrait()->position(), Point(kCardW / 2 + 7, kPicH / 2 - 18));
  EXPECT_EQ(childShowing(ui.get(), "card/jy.png")->position(), Point(kCardW / 2, kCardH / 2 - 7));
  EXPECT_EQ(childShowing(ui.get(), "card/li.png")->position(),
            Point(kCardW * 0.79f + 5, kCardH * 0.183f - 8));

  trestle::RefPtr<CardUI> empty = card(-1);
  EXPECT_EQ(childShowing(empty.get(), "ui/addIcon.png")->position(), Point(kCardW * 0.8f, kCardH * 0.8f));
}

TEST_F(CardUITest, MissingPictureIsLogged) {
  trestle::RefPtr<CardUI> ui = card(1005);
  EXPECT_TRUE(logs().contains("no card card/ka_4_99.png"));
}

TEST_F(CardUITest, PictureNumberAndStarCode) {
  auto* ui = new CardUI();
  // Picture 11 with star code 75, which is lowered to 45 and so takes frame 4.
  ui->createCardUI(11, 75);
  EXPECT_EQ(image(ui), "card/Q4.png");
  EXPECT_EQ(ui->opacity(), 255);
  ASSERT_NE(ui->portrait(), nullptr);
  EXPECT_EQ(image(ui->portrait()), "card/ka_4_11.png");
  // This form centres the picture on the frame and lowers it by 20, whereas the id form places it
  // by the picture's own height.
  EXPECT_EQ(ui->portrait()->position(), Point(kCardW / 2, kCardH / 2 - 20));
  // Code 75 is odd, yet there is no elite badge: this form adds neither badge nor kind icon.
  EXPECT_EQ(childImages(ui), std::vector<std::string>{"card/ka_4_11.png"});
  ui->release();

  // A picture number below 1: the frame vanishes behind the add icon.
  ui = new CardUI();
  ui->createCardUI(0, 30);
  EXPECT_EQ(image(ui), "card/Q3.png");
  // The frame image is still set but fully transparent, so a check of the image name alone would
  // not notice that it is hidden.
  EXPECT_EQ(ui->opacity(), 0);
  EXPECT_EQ(childImages(ui), (std::vector<std::string>{"ui/addIcon.png", "card/ka_4_0.png"}));
  ui->release();
}

struct GradeCase {
  const char* name;
  int grade;
  const char* text;  // "" = no mark
};

class CardUIGradeTest : public CardUITest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(CardUIGradeTest, OnlyOneToNineAreMarked) {
  trestle::RefPtr<CardUI> ui = card(1003);
  ui->addUpGrade(GetParam().grade);
  auto* mark = dynamic_cast<trestle::AtlasLabel*>(ui->getChildByTag(100));
  if (!*GetParam().text) {
    EXPECT_EQ(mark, nullptr);
    // The picture and the kind icon of card 1003, and nothing more.
    EXPECT_EQ(ui->childCount(), 2u);
    return;
  }
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->string(), GetParam().text);
  EXPECT_EQ(mark->zOrder(), 10);
  // The slash comes right before '0' in ASCII, so a strip of glyphs that starts with it can go on
  // with the digits.
  EXPECT_EQ(mark->firstChar(), '/');
  EXPECT_EQ(mark->contentSize(), Size(2 * 43, 58));
  // 0.3 and 0.5 of the mark's own size, 86 x 58 for two glyphs of 43, which is (25.8, 29).
  EXPECT_EQ(mark->position(), Point(0.3f * 86, 0.5f * 58));
  EXPECT_EQ(ui->childCount(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardUIGradeTest,
                         ::testing::Values(GradeCase{"Zero", 0, ""}, GradeCase{"One", 1, "/1"},
                                           GradeCase{"Three", 3, "/3"}, GradeCase{"Nine", 9, "/9"},
                                           GradeCase{"Ten", 10, ""}, GradeCase{"Negative", -1, ""}),
                         [](const ::testing::TestParamInfo<GradeCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(CardUITest, ScaleIsRememberedForTheOnScreenSize) {
  auto* fresh = new CardUI();
  EXPECT_EQ(fresh->getContentScaleSize(), Size());  // no create operation yet
  fresh->release();

  trestle::RefPtr<CardUI> ui = card(1003);
  ui->setLittle();
  EXPECT_FLOAT_EQ(ui->scale(), 0.55f);
  EXPECT_FLOAT_EQ(ui->getContentScaleSize().width, kCardW * 0.55f);
  EXPECT_FLOAT_EQ(ui->getContentScaleSize().height, kCardH * 0.55f);
  // The new scale replaces the old one and is not multiplied with it: the result is 2, not 0.55 *
  // 2 = 1.1.
  ui->setScaleCard(2);
  EXPECT_EQ(ui->getContentScaleSize(), Size(2 * kCardW, 2 * kCardH));
  EXPECT_FLOAT_EQ(ui->scale(), 2);
}

TEST_F(CardUITest, GreyTintsFrameAndPictureOnly) {
  const trestle::Color3 grey(166, 166, 166), white(255, 255, 255);
  trestle::RefPtr<CardUI> ui = card(1001);
  ui->setGray();
  EXPECT_EQ(ui->color(), grey);
  EXPECT_EQ(ui->portrait()->color(), grey);
  // The tint does not pass down to the children; the picture is grey only because it is tinted
  // itself.
  EXPECT_EQ(childShowing(ui.get(), "card/jy.png")->color(), white);

  trestle::RefPtr<CardUI> empty = card(-1);
  // The empty slot has no portrait, so the tint must cope with a null picture and colour the frame
  // alone.
  empty->setGray();
  EXPECT_EQ(empty->color(), grey);
  EXPECT_EQ(childShowing(empty.get(), "ui/addIcon.png")->color(), white);
}

TEST_F(CardUITest, FragmentMarkAndPictureMoves) {
  trestle::RefPtr<CardUI> ui = card(1003);
  ui->addFrag();
  trestle::Sprite* frag = childShowing(ui.get(), "ui/Comm/fragmentIcon.png");
  ASSERT_NE(frag, nullptr);
  EXPECT_FLOAT_EQ(frag->scale(), 1.93f);
  EXPECT_EQ(frag->position(), Point(kCardW / 2, kCardH / 2));

  ui->setSpritePos(3, 4);
  EXPECT_EQ(ui->portrait()->position(), Point(3, 4));
  scene->addChild(ui.get());
  ui->CActionRun(trestle::MoveBy::create(0.1f, Point(10, 0)));
  // The action goes to the picture while the frame stays still, so a running move shows up on
  // portrait() and not on the widget.
  EXPECT_EQ(ui->portrait()->runningActionCount(), 1u);
  EXPECT_EQ(ui->runningActionCount(), 0u);

  // Without a picture both do nothing.
  trestle::RefPtr<CardUI> empty = card(-1);
  empty->setSpritePos(3, 4);
  empty->CActionRun(trestle::MoveBy::create(0.1f, Point(10, 0)));
  EXPECT_EQ(empty->runningActionCount(), 0u);
}

TEST_F(CardUITest, ShowingABaseCardMarksItSeen) {
  LocalCard* flags = GlobalUserData::getInstance()->localCard;
  ASSERT_NE(flags, nullptr);
  // Starts from fresh flags, since the checks below need 1001 to be unseen whatever was shown
  // before.
  flags->initData();
  card(1002);
  EXPECT_EQ(flags->getCardFlag(1002), LocalCard::kSeen);
  EXPECT_EQ(flags->getCardFlag(1001), LocalCard::kNotSeen);
  // A card whose picture is missing was still shown.
  card(1005);
  EXPECT_EQ(flags->getCardFlag(1005), LocalCard::kSeen);
  // The picture-number form names no base card.
  auto* ui = new CardUI();
  ui->createCardUI(11, 75);
  ui->release();
  // Picture 11 is the one card 1001 uses, and still that card does not count as seen.
  EXPECT_EQ(flags->getCardFlag(1001), LocalCard::kNotSeen);

  // Without the card-flag holder the portrait is shown all the same.
  delete flags;
  // Cleared together with the delete, because a dangling pointer would pass a null check and be
  // written through by the next portrait.
  GlobalUserData::getInstance()->localCard = nullptr;
  EXPECT_EQ(image(card(1003).get()), "card/Q2.png");
}

}  // namespace
}  // namespace widgets_test
