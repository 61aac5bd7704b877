// Ascension (64): the two slots filled through the picker with their
// candidate rules, the missing-card toasts, the confirm question and the
// request bytes, the busy reply, the animation that only the card list
// after a confirmed ascension plays, the result card, and the reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthWorld.h"
#include "cards/CardFlyLayer.h"
#include "cards/SelReplaceLayer.h"
#include "control/BtnWithSel.h"
#include "control/CardUI.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/OwnCardData.h"
#include "hub/ExplainLayer.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"

namespace growthtest {
namespace {

constexpr int kMain = 30;  // in the line-up
constexpr int kSecond = 31;

// Starts each test with two eligible cards, kMain and kSecond, two ineligible ones and both slots
// empty. The helpers drive the panels through taps and menu tags and step a frame after each, so a
// test reads the state that input has already changed.
class AscensionTest : public GrowthWorld {
 protected:
  void SetUp() override {
    GrowthWorld::SetUp();
    // The last number is the card's leadership cost: kMain alone in the line-up makes 20, which
    // the leadership toast later reports.
    addCard({kMain, 5501, 55, 5, 20});
    addCard({kSecond, 5502, 55, 5, 15});
    addCard({32, 55111, 55, 5});  // an ascended form: never listed
    // One upgrade short of the +5 that the slots ask for, so it must not appear among the
    // candidates.
    addCard({33, 5501, 55, 4});
    setSlots({kMain, -1, -1, -1, -1, -1});
    setLeadership(30);
    open(PanelId::CardFlyLayer);
  }
  CardFlyLayer* fly() const { return panel<CardFlyLayer>(PanelId::CardFlyLayer); }
  SelReplaceLayer* picker() const { return panel<SelReplaceLayer>(PanelId::SelReplaceLayer); }
  std::string toast() const { return toastText(fly()->toast()); }
  void press(int tag) {
    fly()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  void closeToast() {
    if (ToastLayer* t = fly()->toast()) t->closeToast(nullptr);
    frames.step();
  }
  // A filled slot is tapped on its portrait and an empty one on its frame, so the same helper
  // works before and after a pick.
  void tapSlot(int slot) {
    trestle::Node* target = fly()->slotPortrait(slot);
    if (!target) target = fly()->slotFrame(slot);
    tapAt(target, 5, 5);
  }
  // Picks row `row` of the picker opened from slot `slot`.
  void pick(int slot, unsigned row) {
    tapSlot(slot);
    // A fatal assertion leaves only this helper, not the test that called it, so a failed pick is
    // followed by further failures in the caller.
    ASSERT_EQ(showing(), PanelId::SelReplaceLayer);
    trestle::RefArray* rows = picker()->table() ? picker()->table()->rows() : nullptr;
    ASSERT_TRUE(rows && row < rows->count());
    touch.tapNode(dynamic_cast<trestle::Node*>(rows->at(row)));
    frames.step();
    ASSERT_EQ(showing(), PanelId::CardFlyLayer);
  }
  // The main card goes first: once it is picked, the second slot's list holds kSecond alone, so
  // row 0 is the right row for both slots.
  void pickBoth() {
    pick(0, 0);
    pick(1, 0);
  }
  // Needs both picks beforehand. With one missing, the toast found here would be the missing-card
  // text instead of the question.
  void confirmAndSend() {
    press(CardFlyLayer::kConfirmTag);
    ToastLayer* question = fly()->toast();
    ASSERT_NE(question, nullptr);
    touch.tapNode(question->button(1));
    frames.step();
  }
  // The request carries the main card's item id first and the second card's after it, both as
  // 32-bit integers.
  static Bytes flyBytes() { return PayloadWriter(210004).i32(kMain).i32(kSecond); }
};

TEST_F(AscensionTest, TheSlotsAreFilledThroughThePickerWithTheirOwnCandidates) {
  tapSlot(0);
  ASSERT_EQ(showing(), PanelId::SelReplaceLayer);
  EXPECT_EQ(picker()->caller(), PanelId::CardFlyLayer);
  // Cards 32 and 33 are left out, one for its ascended form and the other for its upgrade of 4.
  EXPECT_EQ(picker()->candidates(), (std::vector<int>{kMain, kSecond}))
      << "a line-up card may be the main card";
  touch.tapNode(dynamic_cast<trestle::Node*>(picker()->table()->rows()->at(0)));
  frames.step();
  ASSERT_EQ(showing(), PanelId::CardFlyLayer);
  EXPECT_EQ(fly()->mainCard(), kMain);
  EXPECT_NE(fly()->slotPortrait(0), nullptr);

  tapSlot(1);
  ASSERT_EQ(showing(), PanelId::SelReplaceLayer);
  EXPECT_EQ(picker()->ascensionSlot(), 1);
  // The main slot offered both cards, but kMain is no longer offered here, so one card cannot fill
  // both slots.
  EXPECT_EQ(picker()->candidates(), std::vector<int>{kSecond});
  // Leaves the picker by its back button without choosing, which must keep the main pick and leave
  // the second slot at -1.
  picker()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  ASSERT_EQ(showing(), PanelId::CardFlyLayer);
  EXPECT_EQ(fly()->mainCard(), kMain) << "picks survive a trip to the picker";
  EXPECT_EQ(fly()->secondCard(), -1);
  pick(1, 0);
  EXPECT_EQ(fly()->secondCard(), kSecond);

  press(2);
  ASSERT_EQ(showing(), PanelId::ExplainLayer);
  EXPECT_EQ(panel<ExplainLayer>(PanelId::ExplainLayer)->senderId(), PanelId::CardFlyLayer);
  EXPECT_EQ(panel<ExplainLayer>(PanelId::ExplainLayer)->topicId(), CardFlyLayer::kHelpPage);
  open(PanelId::CardFlyLayer);
  EXPECT_EQ(fly()->mainCard(), kMain) << "and a trip to the help page";
  EXPECT_EQ(fly()->secondCard(), kSecond);
  EXPECT_TRUE(sent().empty());
}

TEST_F(AscensionTest, WithoutCandidatesTheSlotsSayWhatIsMissingAndThePickerStaysShut) {
  pick(0, 0);
  // Dropping kMain to +4 and removing kSecond leaves no candidate for either slot, although the
  // main slot still holds its earlier pick.
  g->ownCardData->getUserCardById(kMain)->cbExtraUpgrade = 4;
  g->ownCardData->clearByID(kSecond);
  open(PanelId::CardFlyLayer);
  ASSERT_NE(fly()->slotPortrait(0), nullptr);
  tapSlot(0);
  EXPECT_EQ(toast(), "缺少五星+5的主牌");
  closeToast();
  tapSlot(1);
  EXPECT_EQ(toast(), "缺少五星+5的副卡");
  closeToast();
  // With the pick cleared, the same slot 0 words its toast differently: 主卡 when empty, 主牌 when a
  // card is already in it.
  fly()->resetSelCard();
  open(PanelId::CardFlyLayer);
  tapSlot(0);
  EXPECT_EQ(toast(), "缺少五星+5的主卡");
  EXPECT_EQ(showing(), PanelId::CardFlyLayer);
}

// The checks run in order, main card, second card, then the question, and nothing is sent until
// the question's button 1 is tapped.
TEST_F(AscensionTest, ConfirmAsksWithTheMainCardsNameAndSends) {
  press(CardFlyLayer::kConfirmTag);
  EXPECT_EQ(toast(), "请选择飞升的卡牌");
  closeToast();
  pick(0, 0);
  press(CardFlyLayer::kConfirmTag);
  EXPECT_EQ(toast(), "请选择飞升的副卡");
  closeToast();
  pick(1, 0);
  press(CardFlyLayer::kConfirmTag);
  EXPECT_EQ(toast(), "您确定要飞升 五星甲 吗？");
  EXPECT_TRUE(sent().empty());
  touch.tapNode(fly()->toast()->button(1));
  frames.step();
  EXPECT_EQ(fly()->toast(), nullptr);
  EXPECT_EQ(sent(), std::vector<Bytes>{flyBytes()});

  // The panel still holds both picked ids, so the confirm skips the question and sends at once.
  // The list read below holds one request because reading it also empties it.
  g->ownCardData->clearByID(kMain);  // gone from the holder: no name to ask with
  press(CardFlyLayer::kConfirmTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{flyBytes()});
  EXPECT_EQ(fly()->toast(), nullptr);
}

// Two messages are needed in order: result 1 marks the panel busy, and the next card list starts
// the animation. Its end shows the result card, clears both picks and lifts the busy state.
TEST_F(AscensionTest, OnlyTheCardListAfterResultOneAnimatesShowsTheResultAndClearsThePicks) {
  pickBoth();
  pushCardList();  // unrelated: nothing happens
  // Longer than the 3.1 seconds waited below, so an animation wrongly started by this push would
  // have ended and left a result portrait.
  frames.advance(3.5);
  EXPECT_NE(fly()->slotPortrait(0), nullptr);
  EXPECT_EQ(fly()->resultPortrait(), nullptr);
  EXPECT_EQ(fly()->mainCard(), kMain);

  confirmAndSend();
  EXPECT_EQ(sent(), std::vector<Bytes>{flyBytes()});
  ASSERT_TRUE(deliver(PayloadWriter(210005).u8(1)));
  EXPECT_TRUE(fly()->busy());
  EXPECT_NE(fly()->slotPortrait(0), nullptr) << "result 1 alone changes nothing on screen";
  EXPECT_NE(fly()->slotPortrait(1), nullptr);
  EXPECT_EQ(fly()->mainCard(), kMain);
  // Confirm, a slot tap and the back button are each tried while the panel is busy; none may open
  // a toast or leave the panel.
  press(CardFlyLayer::kConfirmTag);
  tapSlot(1);
  press(0);
  EXPECT_EQ(showing(), PanelId::CardFlyLayer) << "buttons and touches wait";
  EXPECT_EQ(fly()->toast(), nullptr);

  g->ownCardData->clearByID(kSecond);  // consumed
  pushCardList();
  // The portraits go as soon as the animation starts, while the result portrait and the end of the
  // busy state come only when it is over.
  EXPECT_EQ(fly()->slotPortrait(0), nullptr);
  EXPECT_TRUE(fly()->busy());
  frames.advance(3.1);
  EXPECT_FALSE(fly()->busy());
  ASSERT_NE(fly()->resultPortrait(), nullptr);
  // The result keeps the main card's item id even though the pick itself is back at -1.
  EXPECT_EQ(fly()->resultCard(), kMain);
  EXPECT_EQ(fly()->mainCard(), -1);
  EXPECT_EQ(fly()->secondCard(), -1);
  EXPECT_EQ(fly()->leadershipToast(), nullptr) << "20 of 30";
  tapAt(fly()->resultPortrait(), 10, 10);
  EXPECT_EQ(details.shownIds, 1);
  EXPECT_EQ(details.lastShownId, kMain);
  EXPECT_TRUE(sent().empty());
}

TEST_F(AscensionTest, AResultCardInTheLineUpOverTheLeadershipLimitIsToldAndRefusalsAreToasts) {
  // Refusals 11 and 12 each show a text, while 0 is silent; none of them may leave the panel busy.
  for (auto [result, text] : {std::pair<int, const char*>{11, "卡牌材料不足"}, {12, "飞升素材不足"}}) {
    ASSERT_TRUE(deliver(PayloadWriter(210005).u8(static_cast<unsigned>(result))));
    EXPECT_EQ(toast(), text);
    closeToast();
  }
  ASSERT_TRUE(deliver(PayloadWriter(210005).u8(0)));
  EXPECT_EQ(fly()->toast(), nullptr);
  EXPECT_FALSE(fly()->busy());

  pickBoth();
  // Lowered below the 20 that kMain costs in the line-up, so the result brings the toast with
  // 20/10.
  setLeadership(10);
  // The reply is delivered without a confirm, since result 1 followed by a card list is enough to
  // run the animation.
  ASSERT_TRUE(deliver(PayloadWriter(210005).u8(1)));
  pushCardList();
  frames.advance(3.1);
  ASSERT_NE(fly()->leadershipToast(), nullptr);
  EXPECT_EQ(toastText(fly()->leadershipToast()), std::string(12, ' ') + "进化后的卡牌超过领导力上限" +
                                                     std::string(34, ' ') + "你的当前领导力为 20/10");
}

TEST_F(AscensionTest, ThePillCountFollowsTheGoodsAndBackOrTheBarsClearThePicks) {
  EXPECT_EQ(fly()->pillCount()->string(), "0") << "no goods yet";
  // The push alone refreshes the label; the panel is not reopened.
  ASSERT_TRUE(deliver(PayloadWriter(20035).i32(0).i32(3).i32(9).i32(0).i32(31).i32(2)));
  EXPECT_EQ(fly()->pillCount()->string(), "2");

  pickBoth();
  fly()->resetSelCard();
  EXPECT_EQ(fly()->mainCard(), -1);
  EXPECT_EQ(fly()->secondCard(), -1);
  // Picked again because the direct reset has already emptied the slots, and the back button must
  // be seen to clear them itself.
  pickBoth();
  press(0);
  EXPECT_EQ(showing(), PanelId::MainPageLayer);
  // Unlike a trip to the picker or the help page, going back drops the picks; the panel object can
  // still be queried after another one is showing.
  EXPECT_EQ(fly()->mainCard(), -1);
  EXPECT_EQ(fly()->secondCard(), -1);
  EXPECT_EQ(fly()->pickingSlot(), 0);
}

}  // namespace
}  // namespace growthtest
