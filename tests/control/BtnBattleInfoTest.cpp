// The battle-record row: the date and the "name (result) VS name (result)"
// line out of the 122-byte record, the replay button by result, and the
// button's touch test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "control/BtnBattleInfo.h"
#include "control/CardUI.h"
#include "core/ArenaRecords.h"

namespace widgets_test {
namespace {

using trestle::Color3;
using trestle::Point;

const Color3 kWon(15, 255, 21), kLost(255, 0, 0), kWhite(255, 255, 255);

// Offsets of the battle-record record.
Bytes battleBytes(int win, const std::string& date) {
  // The date has the 20 bytes from 13 to 32 and the card id follows at 33. Each name has 28 bytes
  // with its colour straight after: 37 to 64 and 65, then 69 to 96 and 97.
  Bytes b(122);
  b.i32(0, 31).u8(12, static_cast<uint8_t>(win)).text(13, date).i32(33, 1003);
  b.text(37, "甲方").i32(65, 0x000000FF).text(69, "乙方").i32(97, 0x00FF0000).u8(101, 4);
  return b;
}

class BtnBattleInfoTest : public WidgetWorld {
 protected:
  BtnBattleInfo* row(RingBattleInfo* record, bool replay) {
    auto* r = new BtnBattleInfo(nullptr, "ui/listBG.png", nullptr, false);
    // The ranking is a member of the fixture, so the pointer stays good for the whole test. The
    // row is expected to hand back this same address.
    r->setUserCard(record, replay, &ranking);
    r->setPosition(kRowW / 2, 600);
    scene->addChild(r, 0, 100);
    r->release();
    return r;
  }
  // The labels of the result line (y = 0.4 h), left to right.
  static std::vector<trestle::TextLabel*> line(trestle::Node* row) {
    std::vector<trestle::TextLabel*> out;
    for (trestle::Ref* ref : row->children()) {
      auto* l = dynamic_cast<trestle::TextLabel*>(ref);
      // Both sides work out 0.4f * kRowH in the same way, so the exact comparison holds, and the
      // date label at 5/6 of the height is left out. Nothing is sorted: the labels come in child
      // order, which has to be their order on the line.
      if (l && l->position().y == 0.4f * kRowH) out.push_back(l);
    }
    return out;
  }
  RankInfo ranking;
};

// Texts and colours are matched by index, so both lists need the same length. The size check in
// the test looks only at the texts.
struct ResultCase {
  const char* name;
  int win;
  std::vector<std::string> texts;
  std::vector<Color3> colours;
  const char* button;
};

class BtnBattleInfoResultTest : public BtnBattleInfoTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(BtnBattleInfoResultTest, ResultLineAndButton) {
  const ResultCase& c = GetParam();
  RingBattleInfo record;
  battleBytes(c.win, "2014-05-06").into(record);
  BtnBattleInfo* r = row(&record, true);
  std::vector<trestle::TextLabel*> pieces = line(r);
  // A wrong number of labels has to stop the test here, because the loop indexes the expected
  // lists by label.
  ASSERT_EQ(pieces.size(), c.texts.size());
  float x = kRowW / 4;
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i]->string(), c.texts[i]);
    EXPECT_EQ(pieces[i]->color(), c.colours[i]) << c.texts[i];
    EXPECT_FLOAT_EQ(pieces[i]->position().x, x) << c.texts[i];
    EXPECT_EQ(pieces[i]->anchorPoint(), Point(0, 0.5f));
    // Each piece must start where the one before it ends. This works because the anchor is at the
    // left edge, so the position is the start of the text and adding the width gives the next
    // start.
    x += pieces[i]->contentSize().width;
  }
  ASSERT_NE(r->replayButton(), nullptr);
  EXPECT_EQ(image(r->replayButton()), c.button);
  EXPECT_EQ(r->replayButton()->position(), Point(kRowW - 0.6f * 120, kRowH / 2));
}

// The spaces are part of the texts and make the gaps around "VS". The name colours come from the
// record, lowest byte red: 0x000000FF is red and 0x00FF0000 blue. The result colours depend on who
// won, and 7 must give the same as 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BtnBattleInfoResultTest,
    ::testing::Values(ResultCase{"FirstLost",
                                 0,
                                 {"甲方", "(败)    ", "VS", "    乙方", "(胜)"},
                                 {Color3(255, 0, 0), kLost, kWhite, Color3(0, 0, 255), kWon},
                                 "ui/c_failBtn.png"},
                      ResultCase{"FirstWon",
                                 1,
                                 {"甲方", "(胜)    ", "VS", "    乙方", "(败)"},
                                 {Color3(255, 0, 0), kWon, kWhite, Color3(0, 0, 255), kLost},
                                 "ui/c_successBtn.png"},
                      ResultCase{"AnyNonZeroWins",
                                 7,
                                 {"甲方", "(胜)    ", "VS", "    乙方", "(败)"},
                                 {Color3(255, 0, 0), kWon, kWhite, Color3(0, 0, 255), kLost},
                                 "ui/c_successBtn.png"}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(BtnBattleInfoTest, DateAndCard) {
  RingBattleInfo record;
  // A date filling its 20 bytes has no closing 0: the card id follows it.
  battleBytes(0, "2014-05-06 12:30:45.").into(record);
  BtnBattleInfo* r = row(&record, false);
  // The time takes 19 characters and the final dot makes it 20, so the field is full. Reading on
  // to a closing 0 would add bytes of the card id, and this exact text would not be found.
  auto* date =
      dynamic_cast<trestle::TextLabel*>(trestle::NodeQuery::findText(r, "对战日期:2014-05-06 12:30:45."));
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->color(), kWon);
  EXPECT_EQ(date->position(), Point(kRowW / 4, 5 * kRowH / 6));
  ASSERT_NE(r->cardPicture(), nullptr);
  EXPECT_EQ(image(r->cardPicture()), "card/Q2.png");
  EXPECT_NE(r->cardPicture()->getChildByTag(100), nullptr);
  EXPECT_EQ(r->ranking(), &ranking);
}

TEST_F(BtnBattleInfoTest, ReplayButtonTouch) {
  RingBattleInfo record;
  battleBytes(1, "d").into(record);
  BtnBattleInfo* r = row(&record, true);
  trestle::Sprite* button = r->replayButton();
  // The touch test wants view coordinates, so the button's world centre is flipped first.
  Point onButton = trestle::TouchInjector::glToView(trestle::TouchInjector::worldCentre(button));
  EXPECT_TRUE(r->isTouchAttackBtn(onButton));
  EXPECT_EQ(button->runningActionCount(), 1u);
  Point onCard = trestle::TouchInjector::glToView(trestle::TouchInjector::worldCentre(r->cardPicture()));
  EXPECT_FALSE(r->isTouchAttackBtn(onCard));
}

TEST_F(BtnBattleInfoTest, WithoutReplayButtonNothingHitsOrBounces) {
  RingBattleInfo record;
  battleBytes(1, "d").into(record);
  BtnBattleInfo* r = row(&record, false);
  EXPECT_EQ(r->replayButton(), nullptr);
  // This is where the button would be: 0.6 of 120, 72, in from the right edge, and the row's
  // centre at y = 600 measured from the top of a 1280 high view, 680. The miss is therefore due to
  // the absent button and not to the point.
  EXPECT_FALSE(r->isTouchAttackBtn(Point(kRowW - 72, 1280 - 600)));
  for (trestle::Ref* ref : r->children())
    EXPECT_EQ(static_cast<trestle::Node*>(ref)->runningActionCount(), 0u);

  RingBattleInfo unknown;
  battleBytes(1, "d").into(unknown);
  // The card lookup decides before anything is built, so the replay button asked for in the next
  // call is not made either.
  unknown.nCardID = 4040;
  EXPECT_EQ(row(&unknown, true)->childCount(), 0u);
}

}  // namespace
}  // namespace widgets_test
