// The ranking row: its texts from the 63-byte ranking record, the title
// lookup, the arena or cross-server points (the latter only from the
// 119-byte cross-server record), the challenge button, the panel's menu
// disabled inside the row, and the touch tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WidgetWorld.h"
#include "control/BtnAthletics.h"
#include "control/CardUI.h"
#include "core/ArenaRecords.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/MenuItem.h"

namespace widgets_test {
namespace {

using trestle::Color3;
using trestle::Point;

// Offsets of the ranking record; the cross-server record continues it.
Bytes rankBytes(std::size_t size, int caption) {
  // The size picks the record: the title byte at 62 is the last of the 63-byte ranking record, and
  // what follows belongs to the longer one. The name has the 28 bytes from 8 to 35, with its
  // colour at 36.
  Bytes b(size);
  b.i32(0, 3).i32(4, 4242).text(8, "Alice").i32(36, 0x0000FF00).i32(40, 1003).u8(45, 2);
  b.i32(50, 1234).i32(54, 5678).u8(62, static_cast<uint8_t>(caption));
  // The points at 95 end at 98, so they fit in 119 bytes but lie outside 63. The condition keeps
  // the writes inside the shorter record, for which 63 > 95 is false.
  if (size > 95) b.text(63, "一区").i32(95, 777);
  return b;
}

// Stands as the menu item's callback target, so that a press which gets through the menu can be
// counted.
class Owner : public trestle::Ref {
 public:
  void pressed(trestle::Ref*) { ++presses; }
  int presses = 0;
};

class BtnAthleticsTest : public WidgetWorld {
 protected:
  // The row goes into the scene still empty, and each test fills it through setUserCard
  // afterwards. The scene's reference keeps it alive once the caller's is released.
  BtnAthletics* row(const char* caption = nullptr) {
    auto* r = new BtnAthletics(nullptr, "ui/listBG.png", nullptr, false, caption);
    r->setPosition(kRowW / 2, 600);
    scene->addChild(r, 0, 100);
    r->release();
    return r;
  }
  // The yellow value shown after a caption.
  static std::string valueAfter(trestle::Node* row, const std::string& caption) {
    trestle::Node* c = trestle::NodeQuery::findText(row, caption);
    if (!c || c->childCount() != 1) return "<none>";
    return static_cast<trestle::Node*>(c->children().at(0))->displayedText();
  }
  // The row's touch tests take view coordinates, while a node's world centre is in GL coordinates
  // with y upwards, so points go through this flip first.
  static trestle::Point view(const trestle::Node* node) {
    return trestle::TouchInjector::glToView(trestle::TouchInjector::worldCentre(node));
  }
};

TEST_F(BtnAthleticsTest, TextsFromTheRankingRecord) {
  RankInfo record;
  rankBytes(sizeof(RankInfo), 2).into(record);
  BtnAthletics* r = row();
  r->setUserCard(&record, false, nullptr, false);
  ASSERT_NE(r->cardPicture(), nullptr);
  EXPECT_NE(r->cardPicture()->getChildByTag(100), nullptr);  // evolve grade 2
  // The text column starts 22 to the right of the picture. Taking the width from the picture
  // itself keeps the expected positions right if its scale changes.
  float cw = r->cardPicture()->getContentScaleSize().width;

  trestle::Node* rank = trestle::NodeQuery::findText(r, "排名:3");
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->position(), Point(cw + 22, 5 * kRowH / 6));
  auto* name = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(r, "Alice"));
  ASSERT_NE(name, nullptr);
  // In 0x0000FF00 only the second lowest byte is set, and that byte is green.
  EXPECT_EQ(name->color(), Color3(0, 255, 0));
  EXPECT_EQ(name->position(), Point(cw + 22, kRowH / 2));
  EXPECT_EQ(valueAfter(r, "战斗力:"), "5678");
  EXPECT_EQ(valueAfter(r, "称号:"), "小有名气");
  EXPECT_EQ(valueAfter(r, "拥有积分:"), "1234");
  auto* power = dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(r, "5678"));
  EXPECT_EQ(power->color(), Color3(255, 255, 0));
  EXPECT_EQ(r->challengeButton(), nullptr);
}

TEST_F(BtnAthleticsTest, UnknownTitleShowsEmptyAndCaptionIsShown) {
  RankInfo record;
  rankBytes(sizeof(RankInfo), 9).into(record);
  BtnAthletics* r = row("一区");
  r->setUserCard(&record, false, nullptr, false);
  EXPECT_EQ(valueAfter(r, "称号:"), "");
  trestle::Node* caption = trestle::NodeQuery::findText(r, "一区");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->position(), Point(kRowW / 2, 5 * kRowH / 6));
}

TEST_F(BtnAthleticsTest, UnknownCaptainShowsOnlyTheRow) {
  RankInfo record;
  rankBytes(sizeof(RankInfo), 2).into(record);
  // Only the card id is replaced, after the bytes are in place. The row finds no card and adds
  // nothing, not even the challenge button that the call below asks for.
  record.nCardID = 4040;
  BtnAthletics* r = row();
  r->setUserCard(&record, true, nullptr, false);
  EXPECT_EQ(r->childCount(), 0u);
  EXPECT_FALSE(r->isTouchAttackBtn(Point(10, 10)));
}

struct PointsCase {
  const char* name;
  bool cross;
  bool alternate;
  const char* shown;
};

class BtnAthleticsPointsTest : public BtnAthleticsTest, public ::testing::WithParamInterface<PointsCase> {};

// The flag alone does not tell the row which record it was given, so the two branches pass
// pointers of different types with otherwise equal arguments.
TEST_P(BtnAthleticsPointsTest, CrossPointsOnlyFromTheCrossRecord) {
  const PointsCase& c = GetParam();
  BtnAthletics* r = row();
  // Records on the heap at their exact sizes, so reading past one is caught.
  std::unique_ptr<RankInfo> plain;
  std::unique_ptr<CrossRankInfo> cross;
  if (c.cross) {
    cross = std::make_unique<CrossRankInfo>();
    rankBytes(sizeof(CrossRankInfo), 2).into(*cross);
    r->setUserCard(cross.get(), false, nullptr, c.alternate);
  } else {
    plain = std::make_unique<RankInfo>();
    rankBytes(sizeof(RankInfo), 2).into(*plain);
    r->setUserCard(plain.get(), false, nullptr, c.alternate);
  }
  EXPECT_EQ(valueAfter(r, "拥有积分:"), c.shown);
}

// Only the longer record together with the flag gives 777. With the flag set on the short record
// the row must still take 1234 from offset 50, because offset 95 is past its end.
INSTANTIATE_TEST_SUITE_P(Cases, BtnAthleticsPointsTest,
                         ::testing::Values(PointsCase{"Arena", false, false, "1234"},
                                           PointsCase{"ArenaRecordWithCrossFlag", false, true, "1234"},
                                           PointsCase{"CrossRecordArenaPoints", true, false, "1234"},
                                           PointsCase{"CrossRecordCrossPoints", true, true, "777"}),
                         [](const ::testing::TestParamInfo<PointsCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(BtnAthleticsTest, ChallengeButtonBouncesOnEveryTest) {
  RankInfo record;
  rankBytes(sizeof(RankInfo), 2).into(record);
  BtnAthletics* r = row();
  r->setUserCard(&record, true, nullptr, false);
  trestle::Node* button = r->challengeButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(image(button), "ui/challengeBtn.png");
  // The button's centre is 0.6 of its 120 width, 72, in from the right edge, which leaves a gap of
  // 12 beside it.
  EXPECT_EQ(button->position(), Point(kRowW - 0.6f * 120, kRowH / 2));

  EXPECT_TRUE(r->isTouchAttackBtn(view(button)));
  EXPECT_EQ(button->runningActionCount(), 1u);
  // Letting the first bounce run out matters for the count further down: the one action found
  // there was started by the second test, the one that misses.
  frames.advance(0.3);
  EXPECT_FLOAT_EQ(button->scale(), 1.0f);  // up by 1.2 and back
  // A tap on the card misses the button but bounces it all the same.
  EXPECT_TRUE(r->isTouchCard(view(r->cardPicture())));
  EXPECT_FALSE(r->isTouchAttackBtn(view(r->cardPicture())));
  EXPECT_EQ(button->runningActionCount(), 1u);
  EXPECT_FALSE(r->isTouchCard(view(button)));
}

TEST_F(BtnAthleticsTest, MenuIsDisabledAndItsItemIsTheButton) {
  auto* owner = new Owner;
  trestle::MenuItem* item = trestle::MenuItem::create(owner, trestle::item(&Owner::pressed));
  item->setContentSize(trestle::Size(100, 50));
  item->setTag(100);
  trestle::Menu* menu = trestle::Menu::create({item});

  RankInfo record;
  rankBytes(sizeof(RankInfo), 2).into(record);
  BtnAthletics* r = row();
  // The challenge flag is false here, so the button can only come from the menu. The row takes the
  // menu as its child, and the item's width of 100 puts it 60 in from the right edge.
  r->setUserCard(&record, false, menu, false);
  EXPECT_EQ(r->challengeButton(), item);
  EXPECT_EQ(menu->parent(), r);
  EXPECT_FALSE(menu->isEnabled());
  EXPECT_EQ(menu->position(), Point(kRowW - 0.6f * 100, kRowH / 2));

  // A real tap on the item does not reach the menu's callback ...
  touch.tap(trestle::TouchInjector::worldCentre(item));
  EXPECT_EQ(owner->presses, 0);
  // ... the panel learns of it through the row.
  EXPECT_TRUE(r->isTouchAttackBtn(view(item)));
  EXPECT_EQ(item->runningActionCount(), 1u);
  // The item was built with this owner as its target, so the test gives up its reference only
  // after the last touch.
  owner->release();
}

TEST_F(BtnAthleticsTest, NoButtonMeansNoHitAndNoBounce) {
  RankInfo record;
  rankBytes(sizeof(RankInfo), 2).into(record);
  BtnAthletics* r = row();
  r->setUserCard(&record, false, nullptr, false);
  // With no button there is nothing to hit or to scale. The counts below also check that the
  // bounce is not started on the picture or on the row instead.
  EXPECT_FALSE(r->isTouchAttackBtn(view(r)));
  EXPECT_EQ(r->cardPicture()->runningActionCount(), 0u);
  EXPECT_EQ(r->runningActionCount(), 0u);
}

}  // namespace
}  // namespace widgets_test
