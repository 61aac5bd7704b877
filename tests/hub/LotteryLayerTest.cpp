// The lottery (panel 31) fed through replies 90003, 90001, 11005 and the
// user-record push: the balance and bag checks with their prompts, what a
// draw sends, the fragment count of gold draws, and the result overlay's
// layout, blocking and card detail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopWorld.h"
#include "control/CMenuUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "control/WeaponSprite.h"
#include "core/CapacityInfo.h"
#include "core/LMCard.h"
#include "core/UserInfoRecords.h"
#include "entry/GuideLayer.h"
#include "hub/CardUIClick.h"
#include "hub/LotteryLayer.h"
#include "hub/LotteryResultLayer.h"
#include "net/link/TcpClient.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace shoptest {
namespace {

using trestle::Node;
using trestle::NodeQuery;

// Feeds the lottery panel raw reply bytes and button presses, then checks what comes out: the
// requests sent, the prompt or toast showing, the labels and the nodes of the result overlay. The
// fixture gives the player enough gold and points for every price and room in both bags, so a test
// changes just the balance, bag or tutorial value it is about. A test opens the panel first, which
// asks for the prices and answers with the price reply, and then presses a draw button and answers
// its prompt, or delivers a draw reply directly. Reading the sent requests also empties them, so
// each check sees what was sent since the last one.
constexpr int kPanel = 31;

// One drawn item. In these tests type 1 goes with a card id, 3 with a card fragment, 4 with a
// weapon and 5 with a weapon fragment; types 2 and 6 stand in lists that must show nothing.
struct Drop {
  int type;
  int id;
};

// Reply 90003: gold 1/10 cards, points 1/10 cards, gold 1/10 weapons,
// points 1/10 weapons.
Bytes priceReply() {
  // The reply names gold before points, while the buttons run the other way: the first number, 50,
  // belongs to button 11 and the third, 20, to button 10.
  return PayloadWriter(90003).i32(50).i32(450).i32(20).i32(180).i32(60).i32(500).i32(30).i32(270);
}

// Reply 90001: kind, result, count, 13-byte drops.
Bytes drawReply(int kind, int result, const std::vector<Drop>& drops) {
  // The count goes out as one byte, so a list must stay below 256 drops. A drop is 4 + 4 + 1 + 4 =
  // 13 bytes, of which the tests vary the first eight.
  PayloadWriter w(90001);
  w.u8(static_cast<unsigned>(kind)).u8(static_cast<unsigned>(result)).u8(static_cast<unsigned>(drops.size()));
  for (const Drop& d : drops) w.i32(d.type).i32(d.id).u8(0).i32(1);
  return w;
}

// The kind is not the button tag less ten: 0 is cards for gold (tag 11), 1 cards for points (tag
// 10), 2 weapons for gold (tag 13) and 3 weapons for points (tag 12).
Bytes drawRequest(int kind, int count) {
  return PayloadWriter(90000).u8(static_cast<unsigned>(kind)).i32(count);
}

class LotteryLayerTest : public ShopWorld {
 protected:
  void SetUp() override {
    ShopWorld::SetUp();
    tagUserInfo& u = user();
    u.nGold = 1000;
    u.nFriendPoint = 500;
    u.nMaxCard = 100;
    u.nMaxWeapon = 100;
    // The starting count for the fragment sums below: a gold draw of ten makes 5 + 10 = 15.
    extra().nUniversalFrag = 5;
    extra().cbFiveStarRate = 15;
    ownCards(10);
    ownWeapons(10);
    // The first number is the gold asked for five more card slots, which the expansion prompt
    // quotes as 40.
    setCapacityInfo({40, 45});
  }

  LotteryLayer* lottery() const { return panelAs<LotteryLayer>(kPanel); }
  // Compares the whole list of requests, so a second price request or any other one fails here.
  // The ASSERT leaves just this helper when it fails, not the calling test.
  void open() {
    show(kPanel);
    EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(90002).bytes()});
    ASSERT_TRUE(deliver(priceReply()));
    frames.step();
  }
  // Presses a draw button.
  void pressDraw(int tag) {
    // Goes to the menu item by its tag and activates it without a touch, so what lies over the
    // button plays no part. Needs the panel to exist already; a missing menu or item fails the
    // test before it is used.
    ASSERT_NE(lottery()->drawMenu(), nullptr);
    trestle::MenuItem* item = lottery()->drawMenu()->getItemByTag(tag);
    ASSERT_NE(item, nullptr);
    item->activate();
    frames.step();
  }
  ToastLayer* toast() const { return lastToast(lottery()); }
  bool toastSays(const std::string& text) const { return says(toast(), text); }
  // Presses button `n` (1-3) of the prompt showing.
  void press(int n) { pressPromptButton(toast(), n); }
  // Empty when no toast is showing. A button the prompt lacks and one it hides are both left out,
  // so the result is what the player can press.
  std::vector<int> visibleButtons() const {
    std::vector<int> out;
    for (int i = 1; i <= 3; ++i)
      if (toast() && toast()->button(i) && toast()->button(i)->isVisible()) out.push_back(i);
    return out;
  }
  // Searched afresh on each call, and null once the overlay has closed, so a pointer from an
  // earlier call must not be kept across a tap that closes it.
  LotteryResultLayer* overlay() const { return NodeQuery::find<LotteryResultLayer>(lottery()); }
  // Draws and lets the whole result play.
  void draw(int kind, const std::vector<Drop>& drops, double seconds = 3) {
    // Three seconds are enough for a result of ten to finish. Tests that need the overlay still in
    // motion pass a shorter time, such as 1.8 or 0.5.
    ASSERT_TRUE(deliver(drawReply(kind, 1, drops)));
    frames.step();
    frames.advance(seconds);
  }
};

TEST_F(LotteryLayerTest, NothingButTheHeaderUntilThePricesArrive) {
  show(kPanel);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(90002).bytes()});
  // The price request is the one command the client keeps; the draws sent later must not join it.
  EXPECT_EQ(CCTcpClient::getInstance()->keptCommands(), std::vector<int>{90002});
  EXPECT_FALSE(lottery()->pricesArrived());
  ASSERT_TRUE(deliver(priceReply()));
  frames.step();
  ASSERT_TRUE(lottery()->pricesArrived());
  for (int tag = 10; tag <= 13; ++tag) EXPECT_NE(lottery()->drawMenu()->getItemByTag(tag), nullptr) << tag;
  // The buttons carry the price of a single draw, and the price of ten appears first in the
  // prompt.
  EXPECT_TRUE(says(lottery()->drawMenu()->getItemByTag(10), "消耗友情点X20"));
  EXPECT_TRUE(says(lottery()->drawMenu()->getItemByTag(11), "X50"));
  EXPECT_TRUE(says(lottery()->drawMenu()->getItemByTag(12), "消耗友情点X30"));
  EXPECT_TRUE(says(lottery()->drawMenu()->getItemByTag(13), "X60"));
  EXPECT_EQ(lottery()->pointsLabel()->string(), "500");
  EXPECT_EQ(lottery()->fragmentsLabel()->string(), "5");

  // The user-record push refreshes the points.
  user().nFriendPoint = 0;
  // The points are zeroed on the record beforehand, so 777 can come from nowhere but the push.
  // They lie at byte 33 of an 85-byte body: 33 zeros, 4 bytes of points, then 85 - 37 = 48 zeros.
  PayloadWriter record(20001);
  record.zeros(33).i32(777).zeros(85 - 37);
  ASSERT_TRUE(deliver(record));
  EXPECT_EQ(lottery()->pointsLabel()->string(), "777");
}

TEST_F(LotteryLayerTest, EachButtonOffersItsOwnPricesAndSendsItsKind) {
  // One row per button, mixing the choices of one and ten. Button 11 answered with 2, for
  // instance, must send kind 0 and count 10.
  struct Case {
    int tag;
    std::string text;
    int button;  // 1 one, 2 ten
    Bytes request;
  } cases[] = {
      {10, "兑换一个消耗友情点数为20\n兑换十个消耗为180", 1, drawRequest(1, 1)},
      {11, "购买一个消耗元宝数为50\n购买十个消耗为450\n(购十个万能碎片必送五星卡牌)", 2, drawRequest(0, 10)},
      {12, "兑换一个消耗友情点数为30\n兑换十个消耗为270", 2, drawRequest(3, 10)},
      {13, "购买一个消耗元宝数为60\n购买十个消耗为500\n(本次购十个赠送五星法宝概率为15%)", 1,
       drawRequest(2, 1)},
  };
  // Opened once for all four rows, so each answered prompt must be gone before the next press; an
  // open prompt would swallow it.
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    pressDraw(c.tag);
    ASSERT_NE(lottery()->getChildByTag(LotteryLayer::kPromptTag), nullptr);
    EXPECT_TRUE(toastSays(c.text));
    EXPECT_FALSE(toast()->isAnimated());
    press(c.button);
    EXPECT_EQ(lottery()->getChildByTag(LotteryLayer::kPromptTag), nullptr);
    EXPECT_EQ(sent(), std::vector<Bytes>{c.request});
  }
  EXPECT_TRUE(CCTcpClient::getInstance()->keptCommands() == std::vector<int>{90002});  // draws are not kept
}

// The item is activated directly, so the layer itself must refuse the second press. If tag 13 were
// taken over, answering a prompt that offers cards for 20 points would send a weapon draw for
// gold.
TEST_F(LotteryLayerTest, ASecondPressWhileThePromptIsOpenIsIgnored) {
  open();
  pressDraw(10);
  ToastLayer* prompt = toast();
  pressDraw(13);
  EXPECT_EQ(toast(), prompt);
  EXPECT_EQ(lottery()->selectedTag(), 10);
  press(1);
  EXPECT_EQ(sent(), std::vector<Bytes>{drawRequest(1, 1)});  // what the prompt offered
}

// The balance is checked after the player has chosen one or ten, not when the draw button is
// pressed. With 30 gold the offer still opens, and choosing one for 50 swaps it for the recharge
// prompt, whose first button leads to the mall.
TEST_F(LotteryLayerTest, TooLittleGoldOffersTheMallWithThePrice) {
  user().nGold = 30;
  open();
  pressDraw(11);
  press(1);
  EXPECT_TRUE(toastSays("您的元宝不足50,无法购买,是否进行充值?"));
  EXPECT_FALSE(toast()->isAnimated());
  EXPECT_TRUE(sent().empty());
  press(1);  // "ChargeStr.png"
  EXPECT_EQ(showing(), PanelId::MaketLayer);
}

TEST_F(LotteryLayerTest, TooFewPointsToastsTheNeed) {
  // One point short of the 20 that a single card costs, so the edge of the check is covered.
  user().nFriendPoint = 19;
  open();
  pressDraw(10);
  press(1);
  EXPECT_TRUE(toastSays("抱歉,至少需要友情点为20,你当前友情点数不足,无法兑换"));
  EXPECT_TRUE(toast()->isAnimated());
  EXPECT_TRUE(sent().empty());
}

// The draw must fit as a whole: 248 + 10 is over 250, so the bag counts as short though two slots
// are free. Button 2, which buys slots, is offered at a capacity of 245 but no longer at 250. A
// capacity of 260 is shown as 250, so 255 cards read as full.
TEST_F(LotteryLayerTest, ATooSmallBagOffersToSortItOut) {
  struct Case {
    int owned;
    int capacity;
    std::string text;
    std::vector<int> buttons;
  } cases[] = {
      {248, 250, "卡牌背包不足(248/250),请整理背包后再来购买!", {1, 3}},
      {240, 245, "卡牌背包不足(240/245),请整理背包后再来购买!", {1, 2, 3}},
      {250, 250, "卡牌背包已满(250/250),请整理背包后再来购买!", {1, 3}},
      {255, 260, "卡牌背包已满(255/250),请整理背包后再来购买!", {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned);
    ownCards(c.owned);
    user().nMaxCard = c.capacity;
    open();
    pressDraw(11);
    press(2);  // ten
    EXPECT_TRUE(toastSays(c.text));
    EXPECT_EQ(visibleButtons(), c.buttons);
    EXPECT_TRUE(sent().empty());
    // Leaves the panel so that the next round enters it afresh with the new bag.
    show(0);
  }
}

TEST_F(LotteryLayerTest, TheBagPromptLeadsToTheListsOrFiveMoreSlots) {
  // 95 + 10 = 105 goes over the capacity of 100, while a single card would still fit; that is why
  // these steps choose ten.
  ownCards(95);
  open();
  struct Case {
    int button;
    int panel;  // -1 stays
  } cases[] = {{1, PanelId::GodsLayer}, {3, PanelId::SellGodsLayer}};
  for (const Case& c : cases) {
    pressDraw(10);
    press(2);
    press(c.button);
    EXPECT_EQ(showing(), c.panel);
    // Both buttons lead to another panel, so the lottery is opened again for the next round and
    // for the steps after the loop.
    open();
  }
  pressDraw(10);
  press(2);
  press(2);  // five more slots
  EXPECT_TRUE(toastSays("是否花费40元宝购买5格卡牌背包上限？"));
  EXPECT_FALSE(toast()->isClickRemove());
  press(1);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11004).u8(1).i32(0).bytes()});
  ASSERT_TRUE(deliver(PayloadWriter(11005).u8(1)));
  EXPECT_TRUE(toastSays("购买成功"));

  // Button 10 is paid in points, and 500 cover the 180 for ten, so the low gold does not stop the
  // draw before the bag check. It shows at the purchase of slots, where 10 is less than 40.
  user().nGold = 10;
  pressDraw(10);
  press(2);
  press(2);
  EXPECT_TRUE(toastSays("你当前元宝不足,是否充值元宝扩充卡牌背包?"));
}

// With 250 of 250 even one more weapon does not fit. The third button opens the weapons' own
// selling list, not the one for cards.
TEST_F(LotteryLayerTest, TheWeaponBagHasItsTwinPrompt) {
  ownWeapons(250);
  user().nMaxWeapon = 250;
  open();
  pressDraw(13);
  press(1);
  EXPECT_TRUE(toastSays("法宝背包已满(250/250),请整理背包后再来购买!"));
  press(3);
  EXPECT_EQ(showing(), PanelId::SelWeaponLayer);
}

TEST_F(LotteryLayerTest, WithoutTheCapacityInfoAFullBagShowsNothing) {
  // The record is held by a plain pointer, so it is cleared right after the delete; otherwise
  // later reads would reach freed memory.
  delete g->capacityInfo;
  g->capacityInfo = nullptr;
  ownCards(100);
  open();
  pressDraw(11);
  press(1);
  EXPECT_EQ(toast(), nullptr);
  EXPECT_TRUE(sent().empty());
}

// What is added is the number of drops, and just for the gold kinds 0 and 2: ten drops give 5 + 10
// = 15, one gives 5 + 1 = 6. Three drops are neither one nor ten and add nothing, and the points
// kinds 1 and 3 leave the 5 alone.
TEST_F(LotteryLayerTest, GoldDrawsOfOneOrTenAddToTheFragments) {
  struct Case {
    int kind;
    int drops;
    int fragments;
  } cases[] = {{0, 10, 15}, {2, 1, 6}, {0, 3, 5}, {1, 10, 5}, {3, 1, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", drops " << c.drops);
    extra().nUniversalFrag = 5;
    open();
    std::vector<Drop> drops(static_cast<size_t>(c.drops), Drop{1, kCardA});
    // Delivered without the draw helper, because that would let the overlay play before the count
    // is read.
    ASSERT_TRUE(deliver(drawReply(c.kind, 1, drops)));
    EXPECT_EQ(extra().nUniversalFrag.get(), c.fragments);
    EXPECT_EQ(lottery()->fragmentsLabel()->string(), std::to_string(c.fragments));
    ASSERT_NE(overlay(), nullptr);  // the count changes before the overlay plays
    EXPECT_FALSE(overlay()->isFinished());
    show(0);
  }
}

TEST_F(LotteryLayerTest, ARefusedDrawToastsAndShowsNoOverlay) {
  open();
  ASSERT_TRUE(deliver(drawReply(0, 11, {})));
  EXPECT_TRUE(toastSays("元宝或者友情点数不足,请及时充值"));
  // This refusal carries a drop on purpose: the result byte decides, so the drop is neither shown
  // nor counted as a fragment.
  ASSERT_TRUE(deliver(drawReply(0, 0, {{1, kCardA}})));
  EXPECT_TRUE(toastSays("服务器运行出错"));
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_EQ(extra().nUniversalFrag.get(), 5);
}

TEST_F(LotteryLayerTest, TenDropsLandInTwoRowsOfFive) {
  open();
  std::vector<Drop> drops;
  // Fragments sit at the even places and cards at the odd ones, so view 0, examined at the end,
  // comes from a fragment.
  for (int i = 0; i < 10; ++i) drops.push_back(i % 2 ? Drop{1, kCardA} : Drop{3, kCardFrag});
  draw(0, drops);
  ASSERT_NE(overlay(), nullptr);
  ASSERT_TRUE(overlay()->isFinished());
  const std::vector<Node*>& views = overlay()->views();
  ASSERT_EQ(views.size(), 10u);
  // A little card takes 55 x 77: w = 75, step = (720 - 375) / 4 + 75 = 161.
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(views[static_cast<size_t>(i)], nullptr);
    const trestle::Point p = views[static_cast<size_t>(i)]->position();
    // The exact step, 161.25, is cut to 161. The fifth card is centred at 4 * 161 + 37.5 = 681.5
    // and ends at 719, just inside the window of 720.
    EXPECT_FLOAT_EQ(p.x, (i % 5) * 161 + 37.5f);
    EXPECT_FLOAT_EQ(p.y, i < 5 ? 0.55f * kWinH : 0.55f * kWinH - 77 - 30);
  }
  auto* fragmentCard = dynamic_cast<CardUIClick*>(views[0]);
  ASSERT_NE(fragmentCard, nullptr);
  ASSERT_NE(fragmentCard->baseCard(), nullptr);
  EXPECT_EQ(fragmentCard->baseCard()->id, kCardB);  // the card the fragment composes
}

// The scale follows the drop and not the kind of draw: all four rows arrive as kind 2, a weapon
// draw, yet cards grow to 1.3 and weapons to 2.5. Types 4 and 5 alone must appear as weapon
// sprites.
TEST_F(LotteryLayerTest, ASingleDropGrowsWhereItLies) {
  struct Case {
    Drop drop;
    float scale;
  } cases[] = {{{4, kWeapon}, 2.5f}, {{5, kWeaponFrag}, 2.5f}, {{1, kCardA}, 1.3f}, {{3, kCardFrag}, 1.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop.type);
    open();
    draw(2, {c.drop});
    ASSERT_NE(overlay(), nullptr);
    ASSERT_EQ(overlay()->views().size(), 1u);
    Node* view = overlay()->views()[0];
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->scale(), c.scale);
    EXPECT_FLOAT_EQ(view->position().x, kWinW / 2);
    EXPECT_FLOAT_EQ(view->position().y, 0.45f * kWinH);
    EXPECT_EQ(c.drop.type >= 4, dynamic_cast<WeaponSprite*>(view) != nullptr);
    EXPECT_TRUE(overlay()->isFinished());
    show(0);
  }
}

TEST_F(LotteryLayerTest, ADrawWithNothingToShowDoesNotBlock) {
  // An empty list, a type with no picture, and ids or a type that lead to nothing. The overlay
  // still opens but counts as finished, so one tap closes it and brings the background back.
  const std::vector<std::vector<Drop>> cases = {{}, {{2, 77}}, {{1, 999}, {4, 999}, {6, 1}}};
  for (const std::vector<Drop>& drops : cases) {
    SCOPED_TRACE(drops.size());
    open();
    draw(1, drops);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(overlay()->isFinished());
    EXPECT_FALSE(lottery()->smallBackground()->isVisible());
    touch.tap(trestle::Point(100, 100));
    frames.step();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(lottery()->smallBackground()->isVisible());
    show(0);
  }
}

TEST_F(LotteryLayerTest, ACardOpensItsDetailOnlyAfterTheDrawHasFinished) {
  open();
  draw(1, {{1, kCardA}, {1, kCardB}}, 1.8);  // flying
  ASSERT_NE(overlay(), nullptr);
  ASSERT_FALSE(overlay()->isFinished());
  Node* card = overlay()->views()[1];
  touch.tapNode(card);
  frames.step();
  EXPECT_EQ(cardDetails.baseCards, 0);
  touch.tap(trestle::Point(700, 100));  // beside the cards: swallowed, nothing
  frames.step();
  ASSERT_NE(overlay(), nullptr);

  frames.advance(1);
  ASSERT_TRUE(overlay()->isFinished());
  touch.tapNode(card);
  frames.step();
  EXPECT_EQ(cardDetails.baseCards, 1);
  // The second view must open the second drop's card. A draw names just an id, so the detail shows
  // a card at level 1 without upgrades, with -1 for weapon and skill.
  EXPECT_EQ(cardDetails.lastBaseCard.cardId, kCardB);
  EXPECT_EQ(cardDetails.lastBaseCard.upgradeLevel, 0);
  EXPECT_EQ(cardDetails.lastBaseCard.level, 1);
  EXPECT_EQ(cardDetails.lastBaseCard.weaponId, -1);
  EXPECT_EQ(cardDetails.lastBaseCard.orderSkillId, -1);
  ASSERT_NE(overlay(), nullptr);  // the card took the touch
  // The same point did nothing while the cards were flying; now that the draw has finished, it
  // closes the overlay.
  touch.tap(trestle::Point(700, 100));
  frames.step();
  EXPECT_EQ(overlay(), nullptr);
}

TEST_F(LotteryLayerTest, ThePurchaseReplyOnlyTellsSuccessAndWantOfGold) {
  open();
  ASSERT_TRUE(deliver(PayloadWriter(11005).u8(11)));
  EXPECT_TRUE(toastSays("元宝不足,请及时充值"));
  // The toast is remembered because a reply of 0 must leave it standing: the same pointer
  // afterwards means that no new toast replaced it.
  ToastLayer* before = toast();
  ASSERT_TRUE(deliver(PayloadWriter(11005).u8(0)));
  EXPECT_EQ(toast(), before);
}

// Left half a second into the draw, with the overlay still playing. The panel object outlives the
// switch, so its child count can still be read, and it must be zero.
TEST_F(LotteryLayerTest, BackGoesToTheShopMenuAndLeavingTakesTheOverlay) {
  open();
  draw(0, {{1, kCardA}}, 0.5);
  ASSERT_NE(overlay(), nullptr);
  lottery()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(showing(), PanelId::ShopLayer);
  EXPECT_EQ(lottery()->childCount(), 0u);
}

TEST_F(LotteryLayerTest, TutorialStepFourPointsAtTheGoldDrawThePromptAndTheNextPanel) {
  g->newStep = 4;
  g->bGuideOver = false;
  open();
  auto* guide = dynamic_cast<GuideLayer*>(scene->getChildByTag(LotteryLayer::kGuideTag));
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->screenId(), kPanel);
  EXPECT_EQ(guide->textStep(), 0);
  // Copied by value, since the press below replaces the guide and its pointer must not be used
  // afterwards. The new guide carries the same tag and is looked up again.
  const trestle::Rect goldButton = guide->tapRect();
  pressDraw(11);
  auto* promptGuide = dynamic_cast<GuideLayer*>(scene->getChildByTag(LotteryLayer::kGuideTag));
  ASSERT_NE(promptGuide, nullptr);
  EXPECT_NE(promptGuide->tapRect(), goldButton);  // now at the prompt's first button
  press(1);
  EXPECT_EQ(scene->getChildByTag(LotteryLayer::kGuideTag), nullptr);
  EXPECT_EQ(sent(), std::vector<Bytes>{drawRequest(0, 1)});
  draw(0, {{1, kCardA}});
  ASSERT_TRUE(overlay()->isFinished());
  touch.tap(trestle::Point(700, 100));
  frames.step();
  EXPECT_EQ(overlay(), nullptr);
  // The last pointer appears once the overlay is closed, not when the draw reply arrives, and has
  // moved on to text step 1.
  auto* next = dynamic_cast<GuideLayer*>(scene->getChildByTag(LotteryLayer::kGuideTag));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->screenId(), kPanel);
  EXPECT_EQ(next->textStep(), 1);
  EXPECT_EQ(next->tapRect(), trestle::Rect(9, 3, 102, 95));
}

}  // namespace
}  // namespace shoptest
