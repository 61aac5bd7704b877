// Random replacement (59): the menu states and their colours, the picker
// opened only with two candidates, the draw's gold and price checks (the
// buy limits asked for when missing), the requests byte for byte, the reply
// texts by kind, the animation and the re-read price, the confirm and the
// kind switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthWorld.h"
#include "cards/ReplaceRecords.h"
#include "cards/ReplayceLayer.h"
#include "cards/SelReplaceLayer.h"
#include "control/CMenuUi.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/CapacityInfo.h"
#include "core/OwnCardData.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"

namespace growthtest {
namespace {

// The tints tell the button states apart: white for one that can be used, grey for one that
// cannot.
const trestle::Color3 kWhite(255, 255, 255);
const trestle::Color3 kGrey(166, 166, 166);

// Drives the replacement panel through its menu callback and its slots, and answers it with
// replies built by hand. The helpers step a frame after each press, since panels and toasts change
// with the next frame.
class ReplaceTest : public GrowthWorld {
 protected:
  void SetUp() override {
    GrowthWorld::SetUp();
    assets()
        .image("ui/ResultCard1.png", 300, 360)
        .image("ui/ResultCard.png", 260, 320)
        .image("ui/ResultCardBG.png", 260, 30)
        .images({"replace/1.jpg", "replace/2.jpg", "replace/3.jpg", "replace/4.jpg", "replace/5.jpg"}, 200,
                280)
        .frames({"randReplace.png", "cardReplace.png", "weaponReplaceTitle.png", "weaponReplaceBtn.png",
                 "cardReplaceBtn.png", "cancelBtnStr.png"},
                100, 40);
    // Cards 3 and 4 are the only two candidates, and so are weapons 70 and 71, which is just
    // enough for the picker to open. Taking one away is enough to test the refusal.
    addCard({3, 5501, 55});
    addCard({4, 5001, 50});
    addCard({5, 5502, 55, 1});  // upgraded: no candidate
    addWeapon(70, 501);
    addWeapon(71, 501);
    setSlots({});
    setGold(100);
    setPrices(0);
    // These two prices go in after setPrices, which fills the buy limits they belong to. Index 12
    // is the price for cards and 13 the one for weapons; they differ so that a mix-up would show.
    // The 100 gold just covers a card draw.
    g->capacityInfo->nValue[12] = 100;
    g->capacityInfo->nValue[13] = 80;
  }
  ReplayceLayer* replace() const { return panel<ReplayceLayer>(PanelId::ReplayceLayer); }
  std::string toast() const { return toastText(replace()->toast()); }
  // The payload chooses the kind, 1 for cards and 0 for weapons, when the panel is entered from
  // the list panel.
  void openKind(bool cards) { open(PanelId::ReplayceLayer, PanelId::ListVisitLayer, cards ? 1 : 0); }
  // Stands in for a return from the picker. Both picks travel as one record whose address is
  // passed in the integer payload, and the from id tells the panel to read it that way. The kind
  // is not passed, so the panel must remember it from before.
  void openWithPicks(int first, int second) {
    auto* picks = new ReplacePicks;
    picks->first = first;
    picks->second = second;
    open(PanelId::ReplayceLayer, PanelId::SelReplaceLayer, reinterpret_cast<intptr_t>(picks));
  }
  void press(int tag) {
    replace()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // Does nothing but step a frame when no toast is open, so it can be called after any case.
  void closeToast() {
    if (ToastLayer* t = replace()->toast()) t->closeToast(nullptr);
    frames.step();
  }
  // The tag must belong to an item of the menu, because the item found is used without a null
  // check.
  trestle::Color3 colour(int tag) const { return replace()->buttons()->getItemByTag(tag)->color(); }
  // The fatal check leaves only this helper, not the test that called it.
  void tapCentre(const trestle::Node* node) {
    ASSERT_NE(node, nullptr);
    tapAt(node, 0.5f * node->contentSize().width, 0.5f * node->contentSize().height);
  }
  static Bytes two(int command, int a, int b) { return PayloadWriter(command).i32(a).i32(b); }
};

TEST_F(ReplaceTest, MenuStatesColourTheButtonsAndConfirmWaitsForADrawnResult) {
  openKind(true);
  EXPECT_TRUE(replace()->cards());
  EXPECT_EQ(replace()->menuState(), 0);
  EXPECT_EQ(colour(ReplayceLayer::kDrawTag), kGrey);
  EXPECT_EQ(colour(ReplayceLayer::kConfirmTag), kGrey);
  EXPECT_EQ(replace()->priceLabel()->string(), "100");
  press(ReplayceLayer::kDrawTag);
  press(ReplayceLayer::kConfirmTag);
  EXPECT_TRUE(sent().empty()) << "nothing before two picks";

  // The picks are given as 4 and 3, out of id order, to show that the requests keep the order of
  // picking and do not sort.
  openWithPicks(4, 3);
  EXPECT_TRUE(replace()->cards()) << "the kind survives the trip to the picker";
  EXPECT_EQ(replace()->pick(0), 4);
  EXPECT_EQ(replace()->pick(1), 3);
  EXPECT_EQ(replace()->menuState(), 1);
  EXPECT_NE(replace()->slotPicture(0), nullptr);
  EXPECT_NE(replace()->slotPicture(1), nullptr);
  EXPECT_EQ(colour(ReplayceLayer::kDrawTag), kWhite);
  EXPECT_EQ(colour(ReplayceLayer::kConfirmTag), kGrey);
  press(ReplayceLayer::kConfirmTag);
  EXPECT_TRUE(sent().empty()) << "confirm before a successful draw";

  press(ReplayceLayer::kDrawTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{two(20052, 4, 3)}) << "gold exactly at the price draws";
  // The reply is a result byte, 1 for success, followed by the id of the card drawn.
  ASSERT_TRUE(deliver(PayloadWriter(20053).u8(1).i32(5502)));
  EXPECT_EQ(replace()->resultId(), 5502);
  EXPECT_EQ(replace()->menuState(), 2);
  EXPECT_TRUE(replace()->busy());
  EXPECT_EQ(colour(ReplayceLayer::kDrawTag), kWhite);
  EXPECT_EQ(colour(ReplayceLayer::kConfirmTag), kWhite);
  // Both buttons are already white at this point, so it is the busy flag and not the menu state
  // that holds the confirm back.
  press(ReplayceLayer::kConfirmTag);
  EXPECT_TRUE(sent().empty()) << "not while the animation runs";

  // The label still shows 100 right after the change, which proves that it is a stored text
  // refreshed at a set moment and not read at each frame.
  g->capacityInfo->nValue[12] = 120;  // raised by the server meanwhile
  EXPECT_EQ(replace()->priceLabel()->string(), "100");
  frames.advance(2.1);
  EXPECT_FALSE(replace()->busy());
  ASSERT_NE(replace()->resultPicture(), nullptr);
  EXPECT_EQ(replace()->priceLabel()->string(), "120") << "the price is read again after the animation";
  frames.advance(1.0);
  tapCentre(replace()->resultPicture());
  EXPECT_EQ(details.baseCards, 1);
  EXPECT_EQ(details.lastBaseCard.cardId, 5502);
  EXPECT_EQ(details.lastBaseCard.level, 1);
  EXPECT_EQ(details.lastBaseCard.weaponId, -1);

  press(ReplayceLayer::kConfirmTag);
  // The confirm names the two cards given up, not the card drawn.
  EXPECT_EQ(sent(), std::vector<Bytes>{two(20054, 4, 3)});
  ASSERT_TRUE(deliver(PayloadWriter(20055).bytes()));
  EXPECT_EQ(replace()->menuState(), 0);
  EXPECT_FALSE(replace()->havePicks());
  EXPECT_EQ(replace()->slotPicture(0), nullptr);
  EXPECT_EQ(replace()->slotPicture(1), nullptr);
  EXPECT_NE(replace()->resultPicture(), nullptr) << "the result stays in the frame";
  // With the picks gone the menu is back in state 0, so neither button sends anything until two
  // new cards are chosen.
  EXPECT_EQ(colour(ReplayceLayer::kDrawTag), kGrey);
  press(ReplayceLayer::kDrawTag);
  press(ReplayceLayer::kConfirmTag);
  EXPECT_TRUE(sent().empty());
}

TEST_F(ReplaceTest, ASlotOpensThePickerOnlyWithTwoCandidates) {
  openKind(true);
  tapCentre(replace()->slot(0));
  ASSERT_EQ(showing(), PanelId::SelReplaceLayer);
  auto* picker = panel<SelReplaceLayer>(PanelId::SelReplaceLayer);
  EXPECT_EQ(picker->caller(), PanelId::ReplayceLayer);
  EXPECT_TRUE(picker->listsCards());

  struct Case {
    bool cards;
    const char* text;
  };
  for (const Case& c : {Case{true, "抱歉！您至少需要有两张未上阵的五星卡牌才能使该功能"},
                        Case{false, "抱歉！您至少需要有两张未携带的五星法宝才能使该功能"}}) {
    // Each change removes one candidate: card 3 leaves card 4 alone, and carried weapon 71 leaves
    // weapon 70 alone. One is below the two needed, so both kinds refuse with their own text.
    setSlots({3});                                            // card 3 goes into the line-up
    g->ownCardData->getUserCardById(4)->nEquipWeaponID = 71;  // weapon 71 is carried
    openKind(c.cards);
    tapCentre(replace()->slot(1));
    EXPECT_EQ(showing(), PanelId::ReplayceLayer);
    EXPECT_EQ(toast(), c.text);
    closeToast();
  }
}

TEST_F(ReplaceTest, TooLittleGoldAsksToRechargeAndWeaponsDrawWithTheirOwnCommandAndPrice) {
  openKind(false);
  EXPECT_EQ(replace()->priceLabel()->string(), "80");
  openWithPicks(70, 71);
  EXPECT_FALSE(replace()->cards());
  // One below the price of 80 must refuse, and exactly 80 further down must draw, which fixes the
  // comparison at its edge.
  setGold(79);
  press(ReplayceLayer::kDrawTag);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(toast(), "你身上元宝不足！\n随机置换消耗80元宝，是否充值？");
  ASSERT_NE(replace()->toast()->button(1), nullptr);
  touch.tapNode(replace()->toast()->button(2));  // cancel
  frames.step();
  EXPECT_EQ(replace()->toast(), nullptr);
  EXPECT_EQ(showing(), PanelId::ReplayceLayer);

  setGold(80);
  press(ReplayceLayer::kDrawTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{two(20056, 70, 71)});
  ASSERT_TRUE(deliver(PayloadWriter(20057).u8(1).i32(501)));
  // Longer than the animation, since a confirm pressed while it runs would send nothing.
  frames.advance(3.0);
  press(ReplayceLayer::kConfirmTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{two(20058, 70, 71)});

  // No reply to the confirm has been delivered, so the picks are still in place and the draw
  // button still works. With the picks cleared the press would be ignored and there would be no
  // recharge toast to tap.
  setGold(0);
  press(ReplayceLayer::kDrawTag);
  touch.tapNode(replace()->toast()->button(1));  // recharge
  frames.step();
  EXPECT_EQ(showing(), PanelId::MaketLayer);
}

TEST_F(ReplaceTest, WithoutTheBuyLimitsTheDrawOnlyAsksForThemAndReadsThePriceAtTheNextTap) {
  // The pointer is cleared after the delete because the panel tells missing limits by null.
  delete g->capacityInfo;
  g->capacityInfo = nullptr;
  openWithPicks(3, 4);
  EXPECT_EQ(replace()->priceLabel()->string(), "");
  press(ReplayceLayer::kDrawTag);
  // The press is spent on asking for the limits: no draw goes out and no toast appears, although
  // two picks are in place.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(11002).bytes()});
  EXPECT_EQ(replace()->toast(), nullptr);

  PayloadWriter limits(11003);
  // Only index 12 gets the price of 150; the others are 1000 and more, so a wrong index would show
  // in the toast. With 100 gold the second press must refuse.
  for (int i = 0; i < 17; ++i) limits.i32(i == 12 ? 150 : 1000 + i);
  ASSERT_TRUE(deliver(limits));
  press(ReplayceLayer::kDrawTag);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(toast(), "你身上元宝不足！\n随机置换消耗150元宝，是否充值？");
}

TEST_F(ReplaceTest, DrawRefusalsAreToldByKindAndKeepPicksAndResult) {
  struct Case {
    int result;
    const char* card;
    const char* weapon;
  };
  const Case cases[] = {
      {11, "同一张卡牌无法置换", "同一张法宝无法置换"}, {12, "卡牌不存在", "法宝不存在"},
      {13, "当前卡牌不可以置换", "当前法宝不可以置换"}, {14, "元宝不足,请及时充值", "元宝不足,请及时充值"},
      {0, "服务器运行出错", "服务器运行出错"},          {-1, "服务器运行出错", "服务器运行出错"}};
  // The weapon round runs without picks, so it also shows that a refusal is told even when both
  // slots are empty.
  for (bool cards : {true, false}) {
    openKind(cards);
    if (cards) openWithPicks(3, 4);
    for (const Case& c : cases) {
      // The result travels as one byte, so -1 goes out as 255. It gets the same text as 0, the
      // general server error.
      ASSERT_TRUE(deliver(PayloadWriter(cards ? 20053 : 20057).u8(static_cast<unsigned>(c.result) & 0xFF)));
      EXPECT_EQ(toast(), cards ? c.card : c.weapon) << c.result;
      closeToast();
    }
  }
  EXPECT_EQ(replace()->resultId(), -1);
  openWithPicks(3, 4);
  ASSERT_TRUE(deliver(PayloadWriter(20053).u8(12)));
  EXPECT_EQ(replace()->pick(0), 3);
  // The menu stays in state 1 after a refusal, so the player can draw again with the same two
  // cards.
  EXPECT_EQ(replace()->menuState(), 1);
}

TEST_F(ReplaceTest, SwitchingKindEmptiesBothSlotsAndTheResult) {
  openWithPicks(3, 4);
  press(ReplayceLayer::kDrawTag);
  ASSERT_TRUE(deliver(PayloadWriter(20053).u8(1).i32(5501)));
  frames.advance(3.0);
  ASSERT_NE(replace()->resultPicture(), nullptr);
  // Takes the draw request out of the queue, so that the empty check after the switch sees only
  // what was sent later.
  sent();

  // Tag 2 is the right header button, which switches the kind. The title then names the kind now
  // shown and the button the one it would switch to.
  press(2);
  EXPECT_FALSE(replace()->cards());
  EXPECT_STREQ(replace()->getMidStr(), "weaponReplaceTitle");
  EXPECT_STREQ(replace()->getRight(), "cardReplaceBtn");
  EXPECT_EQ(replace()->pick(0), -1);
  EXPECT_EQ(replace()->pick(1), -1);
  EXPECT_EQ(replace()->resultId(), -1);
  EXPECT_EQ(replace()->menuState(), 0);
  EXPECT_EQ(replace()->slotPicture(0), nullptr);
  EXPECT_EQ(replace()->resultPicture(), nullptr);
  EXPECT_EQ(replace()->priceLabel()->string(), "80");
  EXPECT_EQ(colour(ReplayceLayer::kDrawTag), kGrey);
  // The gold of 100 would cover the weapon price of 80, so it is the empty slots that stop this
  // draw.
  press(ReplayceLayer::kDrawTag);
  EXPECT_TRUE(sent().empty());

  press(2);
  EXPECT_TRUE(replace()->cards());
  // The panel was last entered as if from the picker, yet back leads to the list panel and not
  // into the picker again.
  press(0);
  EXPECT_EQ(showing(), PanelId::ListVisitLayer);
}

}  // namespace
}  // namespace growthtest
