// Order-skill rolling (61): the price from the buy limits (asked for when
// missing), the roll and publish checks with their red questions, the
// requests byte for byte, the replies, and the publish animation that only
// a confirmed publish plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthWorld.h"
#include "cards/SelReplaceLayer.h"
#include "cards/SkillReplaceLayer.h"
#include "control/CardUI.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/CapacityInfo.h"
#include "core/OwnCardData.h"
#include "hub/ExplainLayer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace growthtest {
namespace {

// Plays both sides of the order-skill exchange: button presses produce requests that are compared
// as bytes, and hand-built replies are delivered back to the panel. A roll reply fills the offered
// column, and a publish reply followed by a card list moves the offer to the published column.
// Questions and refusals appear as a toast, which the tests answer or close before going on. The
// two cards differ in their published skill, which decides whether publishing asks first.
constexpr int kRedCard = 20;    // publishes the red skill 5
constexpr int kPlainCard = 21;  // publishes skill 1

// Starts each test on the panel with the plain card chosen and just enough gold for a roll.
class OrderSkillTest : public GrowthWorld {
 protected:
  void SetUp() override {
    GrowthWorld::SetUp();
    addCard({kRedCard, 6001, 60, 0, 0, 5});
    addCard({kPlainCard, 6001, 60, 0, 0, 1});
    // Not a six-star card. It remains when the other two are removed, so the portrait must refuse
    // because of the kind and not because no cards are left.
    addCard({22, 5501, 55, 5});
    setGold(30);
    setPrices(30);
    // Sent as if from the picker, with the item id of the chosen card as payload.
    open(PanelId::SkillReplaceLayer, PanelId::SelReplaceLayer, kPlainCard);
  }
  SkillReplaceLayer* skills() const { return panel<SkillReplaceLayer>(PanelId::SkillReplaceLayer); }
  std::string toast() const { return toastText(skills()->toast()); }
  // Calls the handler directly and not through touch, so a press that is ignored was turned down
  // by the panel's own check.
  void press(int tag) {
    skills()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // Does nothing when no toast is up; the extra frame lets a closed one go before the next check.
  void closeToast() {
    if (ToastLayer* t = skills()->toast()) t->closeToast(nullptr);
    frames.step();
  }
  // Button 1 is the answer that carries on with the questioned action.
  void goOn() {
    ToastLayer* question = skills()->toast();
    ASSERT_NE(question, nullptr);
    touch.tapNode(question->button(1));
    frames.step();
  }
  std::string offered(int i) const { return skills()->offeredLabel(i)->string(); }
  std::string published(int i) const { return skills()->publishedLabel(i)->string(); }
  // The expected request carries only the card's item id; neither the price nor the skill is sent.
  static Bytes roll(int card) { return PayloadWriter(200000).i32(card); }
  static Bytes publish(int card) { return PayloadWriter(200002).i32(card); }
};

// The board stands at 0.55 of the frame, the buttons at twice their height
// and the price line at 3.5 times it: on the edition's board it covers
// neither them nor the header.
TEST_F(OrderSkillTest, TheEditionsBoardCoversNoButtonNorThePrice) {
  useEditionSizes();
  // SetUp opened the panel before the sizes changed, so it is opened again to be measured under
  // the new ones.
  open(PanelId::SkillReplaceLayer, PanelId::SelReplaceLayer, kPlainCard);
  const trestle::Rect board = trestle::NodeQuery::worldRect(skills()->board());
  int buttons = 0;
  for (const trestle::MenuItem* item :
       trestle::NodeQuery::findAll<trestle::MenuItem>(skills()->background())) {
    ++buttons;
    EXPECT_FALSE(board.intersectsRect(trestle::NodeQuery::worldRect(item)))
        << "the board over button " << item->tag();
  }
  // Without this count the loop would also pass if it found no buttons.
  EXPECT_GE(buttons, 4) << "the header's and the panel's two";
  ASSERT_NE(skills()->priceLabel(), nullptr);
  EXPECT_FALSE(board.intersectsRect(trestle::NodeQuery::worldRect(skills()->priceLabel()->parent())));
}

TEST_F(OrderSkillTest, WithoutTheBuyLimitsThePriceIsEmptyAndARollOnlyAsksForThem) {
  delete g->capacityInfo;
  // Must be cleared after the delete, since the panel reads this pointer to tell whether the
  // limits have arrived.
  g->capacityInfo = nullptr;
  open(PanelId::SkillReplaceLayer, PanelId::SelReplaceLayer, kPlainCard);
  EXPECT_EQ(skills()->priceLabel()->string(), "");
  press(SkillReplaceLayer::kRollTag);
  // The press asks for the limits and drops the roll: no roll request goes out, and the player has
  // to press again.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11002).bytes()});
  EXPECT_EQ(skills()->toast(), nullptr);

  PayloadWriter limits(11003);
  // Index 14 holds the roll price. The other entries differ from it and from each other, so
  // reading index 12, for example, would show 1012.
  for (int i = 0; i < 17; ++i) limits.i32(i == 14 ? 40 : 1000 + i);
  ASSERT_TRUE(deliver(limits));
  // The label changes when the reply arrives, without opening the panel again.
  EXPECT_EQ(skills()->priceLabel()->string(), "40");
  press(SkillReplaceLayer::kRollTag);
  // The fixture's 30 gold is below the new price of 40; raised to exactly 40 it is enough.
  EXPECT_EQ(toast(), "元宝不足,请及时充值");
  closeToast();
  setGold(40);
  press(SkillReplaceLayer::kRollTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{roll(kPlainCard)});
}

TEST_F(OrderSkillTest, ARollShowsItsSkillAndRollingAwayARedOfferAsksFirst) {
  EXPECT_EQ(skills()->priceLabel()->string(), "30");
  EXPECT_EQ(published(SkillReplaceLayer::kName), "攻击1级");
  EXPECT_EQ(offered(SkillReplaceLayer::kName), "");
  press(SkillReplaceLayer::kRollTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{roll(kPlainCard)});
  // Result 1 is followed by the rolled skill id; the refusals further down carry the result byte
  // alone.
  ASSERT_TRUE(deliver(PayloadWriter(200001).u8(1).i32(5)));
  EXPECT_EQ(skills()->offeredSkillId(), 5);
  EXPECT_EQ(offered(SkillReplaceLayer::kRate), "50%");
  EXPECT_EQ(offered(SkillReplaceLayer::kName), "天罚5级");
  EXPECT_EQ(skills()->offeredLabel(SkillReplaceLayer::kName)->color(), trestle::Color3(244, 7, 29));
  EXPECT_EQ(offered(SkillReplaceLayer::kDescription), "全体伤害");

  press(SkillReplaceLayer::kRollTag);
  EXPECT_EQ(toast(), "当前已更换出红色军令（未拥有），继续更换该军令将消失。确定更换？");
  // The roll is held back until the question is answered, because a new offer replaces the red
  // one.
  EXPECT_TRUE(sent().empty());
  goOn();
  EXPECT_EQ(skills()->toast(), nullptr);
  EXPECT_EQ(sent(), std::vector<Bytes>{roll(kPlainCard)});

  // 11, 12 and 13 have texts of their own; 0 has none and falls to the general server error.
  for (auto [result, text] : {std::pair<int, const char*>{11, "元宝不足,请及时充值"},
                              {12, "卡牌不存在"},
                              {13, "只有6星卡才能学习军令技能"},
                              {0, "服务器运行出错"}}) {
    ASSERT_TRUE(deliver(PayloadWriter(200001).u8(static_cast<unsigned>(result))));
    EXPECT_EQ(toast(), text);
    closeToast();
  }
  EXPECT_EQ(skills()->offeredSkillId(), 5) << "refusals keep the offer";
}

TEST_F(OrderSkillTest, PublishNeedsAnOfferAndAsksBeforeReplacingARedSkill) {
  press(SkillReplaceLayer::kPublishTag);
  EXPECT_EQ(toast(), "军令不存在");
  closeToast();
  // Neither the offered skill 1 nor the published skill 1 is red, so the publish goes out without
  // a question.
  ASSERT_TRUE(deliver(PayloadWriter(200001).u8(1).i32(1)));
  press(SkillReplaceLayer::kPublishTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{publish(kPlainCard)});

  open(PanelId::SkillReplaceLayer, PanelId::SelReplaceLayer, kRedCard);
  EXPECT_EQ(skills()->offeredSkillId(), 1) << "the offer survives a trip to the picker";
  // The question depends on the skill the card already has, red 5, and not on the offer, which is
  // the plain skill 1.
  press(SkillReplaceLayer::kPublishTag);
  EXPECT_EQ(toast(), "该六星卡已发布红色军令（已拥有），继续发布将取代该军令。确定发布？");
  EXPECT_TRUE(sent().empty());
  goOn();
  EXPECT_EQ(sent(), std::vector<Bytes>{publish(kRedCard)});

  for (auto [result, text] : {std::pair<int, const char*>{11, "军令不存在"}, {3, "服务器运行出错"}}) {
    ASSERT_TRUE(deliver(PayloadWriter(200003).u8(static_cast<unsigned>(result))));
    EXPECT_EQ(toast(), text);
    closeToast();
  }
  // A refused publish must clear the pending mark, or a later, unrelated card list would play the
  // animation.
  EXPECT_FALSE(skills()->publishPending());
}

TEST_F(OrderSkillTest, OnlyTheCardListAfterAConfirmedPublishPlaysTheTwoSecondAnimation) {
  ASSERT_TRUE(deliver(PayloadWriter(200001).u8(1).i32(5)));
  // The resting position, used to tell movement from rest in the checks below.
  const float offeredX = skills()->offeredLabel(SkillReplaceLayer::kName)->position().x;

  // Another card list (a level-up, a resend): the published column follows
  // the card, the offer stays, nothing moves.
  g->ownCardData->getUserCardById(kPlainCard)->nOrderSkillID = 5;
  pushCardList();
  EXPECT_FALSE(skills()->busy());
  EXPECT_EQ(published(SkillReplaceLayer::kName), "天罚5级");
  EXPECT_EQ(offered(SkillReplaceLayer::kName), "天罚5级");
  // Gives a wrongly started animation time to move the column before the position is compared.
  frames.advance(0.5);
  EXPECT_EQ(skills()->offeredLabel(SkillReplaceLayer::kName)->position().x, offeredX);

  // Put back without a push, so that the list after the publish brings a real change from 1 to 5.
  g->ownCardData->getUserCardById(kPlainCard)->nOrderSkillID = 1;
  ASSERT_TRUE(deliver(PayloadWriter(200001).u8(1).i32(1)));
  ASSERT_TRUE(deliver(PayloadWriter(200003).u8(1)));
  // The offer is used up as soon as the publish is confirmed, though its text stays until the card
  // list arrives.
  EXPECT_EQ(skills()->offeredSkillId(), -1);
  EXPECT_EQ(offered(SkillReplaceLayer::kName), "攻击1级") << "result 1 alone changes nothing on screen";
  g->ownCardData->getUserCardById(kPlainCard)->nOrderSkillID = 5;
  pushCardList();
  EXPECT_TRUE(skills()->busy());
  // Without the busy check, these presses would send a roll and show the toast for a missing
  // offer.
  press(SkillReplaceLayer::kRollTag);
  press(SkillReplaceLayer::kPublishTag);
  EXPECT_TRUE(sent().empty()) << "buttons are ignored while it plays";
  EXPECT_EQ(skills()->toast(), nullptr);
  // Just past the middle of the two seconds: the column has moved to the right, its text is gone
  // and the published side shows the new skill. The next second brings the total to 2.05, past the
  // end.
  frames.advance(1.05);
  EXPECT_GT(skills()->offeredLabel(SkillReplaceLayer::kName)->position().x, offeredX);
  EXPECT_EQ(published(SkillReplaceLayer::kName), "天罚5级");
  EXPECT_EQ(offered(SkillReplaceLayer::kName), "");
  frames.advance(1.0);
  EXPECT_FALSE(skills()->busy());
  // The emptied column returns to its resting place, ready for the next offer.
  EXPECT_FLOAT_EQ(skills()->offeredLabel(SkillReplaceLayer::kName)->position().x, offeredX);
  press(SkillReplaceLayer::kRollTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{roll(kPlainCard)});
}

TEST_F(OrderSkillTest, ThePortraitOpensThePickerOnlyWithSixStarCardsAndTheHeaderLeaves) {
  tapAt(skills()->portrait(), 10, 10);
  ASSERT_EQ(showing(), PanelId::SelReplaceLayer);
  EXPECT_EQ(panel<SelReplaceLayer>(PanelId::SelReplaceLayer)->caller(), PanelId::SkillReplaceLayer);

  open(PanelId::SkillReplaceLayer, PanelId::TeamLayer, 0);
  EXPECT_EQ(skills()->cardItemId(), -1) << "leaving forgets the card";
  EXPECT_EQ(skills()->offeredSkillId(), -1);
  // With no card chosen the roll is refused on the spot, and the empty request list at the end
  // confirms that nothing went out.
  press(SkillReplaceLayer::kRollTag);
  EXPECT_EQ(toast(), "卡牌不存在");
  closeToast();
  g->ownCardData->clearByID(kRedCard);
  g->ownCardData->clearByID(kPlainCard);
  tapAt(skills()->portrait(), 10, 10);
  EXPECT_EQ(showing(), PanelId::SkillReplaceLayer);
  EXPECT_EQ(toast(), "没有六星卡牌");
  closeToast();

  // Tag 2 is the help button; the explain panel is told who sent it and which page to show.
  press(2);
  ASSERT_EQ(showing(), PanelId::ExplainLayer);
  EXPECT_EQ(panel<ExplainLayer>(PanelId::ExplainLayer)->senderId(), PanelId::SkillReplaceLayer);
  EXPECT_EQ(panel<ExplainLayer>(PanelId::ExplainLayer)->topicId(), SkillReplaceLayer::kHelpPage);
  open(PanelId::SkillReplaceLayer);
  // The header's return leads to the team panel, although the explain panel was the last one open.
  press(0);
  EXPECT_EQ(showing(), PanelId::TeamLayer);
  EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace growthtest
