// The arena title ladder: the two cards from the title table (the next
// never above 30), the values, nothing sent on entry, the daily pay and
// the raise with their replies, and the screen without a ring record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaWorld.h"
#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/UserInfoRecords.h"
#include "social/TitleUpGradeView.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace arenatest {
namespace {

using trestle::NodeQuery;

// The tint of the pay button once the day's pay is taken, met both on entry with dailyPayTaken set
// and after an 80013 reply with result 1.
const trestle::Color3 kGrey(166, 166, 166);

class TitleUpGradeViewTest : public ArenaWorld {
 protected:
  TitleUpGradeView* titles() const { return panelAs<TitleUpGradeView>(PanelId::TitleUpGradeView); }
  // The title and the optional ring record go into the player state before the panel shows, so the
  // screen is built from held data. Passing no ring leaves the record absent, which is a case of
  // its own below.
  void open(int title, const Ring* ring = nullptr) {
    user().cbCaption = static_cast<uint8_t>(title);
    if (ring) {
      // A failed assert returns from this helper alone: the panel is then not shown, but the
      // calling test carries on.
      ASSERT_TRUE(deliver(ringReply(*ring)));
    }
    show(PanelId::TitleUpGradeView);
    EXPECT_TRUE(sent().empty()) << "the screen shows what is held";
  }
  trestle::MenuItem* button(int tag) const { return titles()->buttons()->getItemByTag(tag); }
  std::string toastText() const {
    ToastLayer* t = titles()->toast();
    std::vector<std::string> texts = t ? NodeQuery::texts(t) : std::vector<std::string>();
    return texts.empty() ? "<none>" : texts.front();
  }
};

TEST_F(TitleUpGradeViewTest, CardsShowTheCurrentAndNextTitleWithTheirValues) {
  Ring ring;
  ring.points = 345;
  open(kTitle, &ring);
  // Title 2: HP 4, attack 5, magic 6, leadership 2, pay 10, silver 20000, points 1000, speed 3.
  trestle::Sprite* current = titles()->currentCard();
  ASSERT_NE(current, nullptr);
  EXPECT_NE(NodeQuery::findText(current, "小有名气"), nullptr);
  // Speed 3 and leadership 2 are shown bare, the other three with a percent sign. The search
  // covers the whole card, so it proves the texts exist, not which row they stand in.
  for (const char* value : {"5%", "4%", "6%", "3", "2"})
    EXPECT_NE(NodeQuery::findText(current, value), nullptr) << value;
  auto* attack = dynamic_cast<trestle::TextLabel*>(NodeQuery::findText(current, "5%"));
  EXPECT_EQ(attack->color(), trestle::Color3(255, 255, 255));
  EXPECT_EQ(titles()->currentPayLabel()->string(), "10");
  EXPECT_EQ(titles()->silverLabel()->string(), "20000");
  EXPECT_EQ(titles()->neededPointsLabel()->string(), "升级积分: 1000");
  EXPECT_EQ(titles()->ownedPointsLabel()->string(), "拥有积分: 345");
  // Title 3 is not in the table: an empty name and zeros, in green.
  trestle::Sprite* next = titles()->nextCard();
  ASSERT_NE(next, nullptr);
  auto* zero = dynamic_cast<trestle::TextLabel*>(NodeQuery::findText(next, "0%"));
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->color(), trestle::Color3(0, 255, 0));
  EXPECT_EQ(titles()->nextPayLabel()->string(), "0");
  // This ring leaves dailyPayTaken at its default, so the pay still waits and the button carries
  // its dot.
  EXPECT_TRUE(hasDot(button(TitleUpGradeView::kPayTag)));
}

TEST_F(TitleUpGradeViewTest, TheNextTitleStopsAtThirty) {
  // From 29 the next title is 30; from 30 it would be 31 but stays 30. Both rounds therefore find
  // the same name and the pay of 100.
  for (int t : {29, 30}) {
    SCOPED_TRACE(t);
    open(t);
    EXPECT_NE(NodeQuery::findText(titles()->nextCard(), "独步天下"), nullptr);
    EXPECT_EQ(titles()->nextPayLabel()->string(), "100");
    // Leaving the panel makes the next round enter it afresh. The requests of the list are
    // dropped, since open() expects an empty queue.
    show(PanelId::AthleticsListView);
    sent();
  }
}

TEST_F(TitleUpGradeViewTest, WithoutARingRecordItShowsZerosUntilTheRecordArrives) {
  open(kTitle);  // the rival list never loaded
  EXPECT_EQ(titles()->ownedPointsLabel()->string(), "拥有积分: 0");
  Ring ring;
  ring.points = 777;
  // The record arrives while the screen is already up, so the points must go from 0 to 777 without
  // a new entry.
  ASSERT_TRUE(deliver(ringReply(ring)));
  EXPECT_EQ(titles()->ownedPointsLabel()->string(), "拥有积分: 777");
  ASSERT_NE(titles()->currentCard(), nullptr);
  EXPECT_NE(NodeQuery::findText(titles()->currentCard(), "小有名气"), nullptr);
}

TEST_F(TitleUpGradeViewTest, ATitleThatPaysNothingSaysSoAndSendsNothing) {
  open(1);
  // The refusal comes from the held title alone, without asking the server.
  tap(button(TitleUpGradeView::kPayTag));
  EXPECT_EQ(toastText(), "当前称号无法获得元宝!");
  EXPECT_TRUE(sent().empty());
}

TEST_F(TitleUpGradeViewTest, PayAndRaiseSendTheirRequestsEvenWhenThePayIsGrey) {
  Ring ring;
  ring.dailyPayTaken = 1;
  open(kTitle, &ring);
  EXPECT_EQ(button(TitleUpGradeView::kPayTag)->color(), kGrey);
  EXPECT_FALSE(hasDot(button(TitleUpGradeView::kPayTag)));
  // Grey is just a tint here: the button still takes the tap and the request goes out.
  tap(button(TitleUpGradeView::kPayTag));
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(80012)});
  tap(button(TitleUpGradeView::kRaiseTag));
  // The check before this one emptied the queue, so the raise must stand alone in the list.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(80010)});
}

TEST_F(TitleUpGradeViewTest, RepliesMapToTheirTexts) {
  // The same result means different things by command: 11 is the top title for 80011 but a pay
  // already collected for 80013, and 0 is a server error for one and too little silver for the
  // other. The successful pay stands last because the checks after the loop look at the button it
  // greys; its 10 is the pay of title 2.
  const struct {
    int command;
    int result;
    const char* text;
  } cases[] = {
      {80011, 1, "升级成功"},       {80011, 11, "称号已到最高等级"}, {80011, 12, "您的积分不足!"},
      {80011, 13, "您的银两不足!"}, {80011, 0, "服务器运行出错"},    {80013, 0, "您的银两不足!"},
      {80013, 11, "奖励已经领取"},  {80013, 5, "服务器运行出错"},    {80013, 1, "领取成功!获得10元宝"},
  };
  open(kTitle);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.command) + " " + std::to_string(c.result));
    ASSERT_TRUE(deliver(result(c.command, c.result)));
    EXPECT_EQ(toastText(), c.text);
  }
  // The collected pay greys its button.
  EXPECT_EQ(button(TitleUpGradeView::kPayTag)->color(), kGrey);
  EXPECT_FALSE(hasDot(button(TitleUpGradeView::kPayTag)));
}

}  // namespace
}  // namespace arenatest
