// The evolution panel driven headlessly: the status request on entry and
// the build on its reply, the material slots and what is sent, the pick
// from the picker, the evolve checks, the replies with the success, its
// leadership toast and popup, and the records to level-up, after a card-list
// push that frees every card record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthWorld.h"
#include "cards/EvolveLayer.h"
#include "cards/SelUpCardLayer.h"
#include "cards/UpLVLayer.h"
#include "control/CardUI.h"
#include "control/MenuDeleGate.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "core/UserGoodsData.h"
#include "items/ChipResource.h"
#include "support/EditionSizes.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/NodeQuery.h"

namespace growthtest {
namespace {

using trestle::NodeQuery;

constexpr int kTarget = 1;

// Builds one recipe row. The stage numbers are read in threes, as tool, count and upgrade for each
// of five slots, so the list is filled with zeros to 15 and slots left out have count 0. A longer
// list would be cut at 15. With materials 1 the tools are cards, with 2 they are goods.
std::string recipe(int star, int kind, std::vector<int> stages, int materials = 1) {
  std::string row = "<e max='10' star='" + std::to_string(star) + "' up='0' kind='" + std::to_string(kind) +
                    "'><v>5000</v><v>" + std::to_string(materials) + "</v>";
  stages.resize(15, 0);
  for (int v : stages) row += "<v>" + std::to_string(v) + "</v>";
  return row + "</e>";
}

// The target: item 1 of base 5001, star code 30, level 10 of 10, evolving
// into 5501 (type 2). Its recipe asks for two copies at upgrade 0 (items 2,
// 3 and 4 at levels 5, 3 and 7; 5 is in a battle slot) and one 5502 (item 6).
class EvolveLayerTest : public GrowthWorld {
 protected:
  // The panel opens last, because opening it sends the status request and the later build reads
  // the recipe file, cards, slots and limit prepared here. Tests that need another target leave
  // for the team panel and open this one again.
  void SetUp() override {
    GrowthWorld::SetUp();
    assets()
        .image(EvolveLayer::kBanner, 320, 420)
        .image(EvolveLayer::kMissing, 40, 40)
        .frames({"evolveBtnStr.png", "HeroEvolveStr.png", "upGradeBtnStr.png", "buyBtnStr.png",
                 "cancelBtnStr.png"},
                100, 40);
    // The first recipe takes two copies of the target (tool -1) and one 5502; its third number 1
    // is needed, since a base-card group with upgrade 0 offers no candidates. The second is the
    // goods recipe: 3 of goods 7, 2 of goods 8 and 1 of goods 9.
    assets().file("data/CardEvolve.xml", "<evolve>" + recipe(30, 2, {-1, 2, 0, 5502, 1, 1}) +
                                             recipe(20, 1, {7, 3, 0, 8, 2, 0, 9, 1, 0}, 2) + "</evolve>");
    UserCard_V5* t = addCard({kTarget, 5001, 30, 0, 20});
    // addCard gives level 10 but no maximum, so the maximum is set here to make the target fully
    // levelled and pass the level check.
    t->cbMaxLevel = 10;
    t->nEvoluteTarget = 5501;
    // Levels of items 2 to 5 in turn. They differ from the item order, so sorting by level shows:
    // 3 (level 3), 2 (level 5), 4 (level 7).
    const int levels[] = {5, 3, 7, 4};
    for (int i = 0; i < 4; ++i) addCard({2 + i, 5001, 30})->cbLevel = static_cast<uint8_t>(levels[i]);
    addCard({6, 5502, 55});
    // Item 5 is in a slot and must therefore not be offered as material. The target is in one too,
    // which the leadership toast after a success depends on.
    setSlots({kTarget, 5, -1, -1, -1, -1});
    setLeadership(100);
    open(PanelId::EvolveLayer, PanelId::TeamLayer, kTarget);
  }
  EvolveLayer* ev() const { return panel<EvolveLayer>(PanelId::EvolveLayer); }
  // Hands the tag straight to the menu callback, without a touch, so a toast lying over the
  // buttons can't swallow the press.
  void press(int tag) {
    ev()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // Delivers the status reply the panel waits for before it builds. The body is 160 zero bytes,
  // and a frame follows so the slots exist when the test looks at them.
  void status() {
    PayloadWriter w(20047);
    w.raw(Bytes(160, 0));
    ASSERT_TRUE(deliver(w));
    frames.step();
  }
  // The expected request: the target's item id, then the material ids in order. Callers pass all
  // five places, with -1 for the unused ones.
  static Bytes evolveRequest(std::vector<int> materials) {
    PayloadWriter w(20032);
    w.i32(kTarget);
    for (int id : materials) w.i32(id);
    return w;
  }
  // Creates the goods holder on first use, as a fresh world may not have one.
  void addGoods(int id, int count) {
    if (!g->userGoodsData) g->userGoodsData = new UserGoodsData;
    UserGood good;
    good.nGoodsID = id;
    good.nCount = count;
    g->userGoodsData->addUserGoods(good);
  }
  // The picker's result is handed over as the address of this vector, so it is a fixture member
  // and outlives the call that opens the panel.
  std::vector<int32_t> picked;
};

TEST_F(EvolveLayerTest, BuiltOnTheStatusReplyAndSendsTheMaterials) {
  // sent() also empties the record of sent messages, so each later check sees just what was sent
  // since the previous call.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20046)});
  EXPECT_FALSE(ev()->hasRecipe()) << "nothing before the status reply";
  status();
  ASSERT_TRUE(ev()->hasRecipe());
  EXPECT_EQ(ev()->evolveType(), 2);
  EXPECT_EQ(ev()->candidates(0), (std::vector<int>{3, 2, 4}));
  // Slot 0 needs two of its three candidates and takes the lowest levels, 3 and 2; slot 1 adds
  // item 6; the two places left hold -1.
  EXPECT_EQ(ev()->materials(), (evolverules::Materials{3, 2, 6, -1, -1}));
  ASSERT_NE(ev()->slotLabel(0), nullptr);
  // Candidates held over copies needed: three against two, hence enough and white.
  EXPECT_EQ(ev()->slotLabel(0)->string(), "3/2");
  EXPECT_EQ(ev()->slotLabel(0)->color(), trestle::Color3(255, 255, 255));
  EXPECT_TRUE(ev()->ready());
  press(EvolveLayer::kEvolveTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{evolveRequest({3, 2, 6, -1, -1})});
}

// The six rows of a banner stand 0.07 of its height apart under the
// portrait at 0.72 of it: on the edition's banner they neither touch each
// other nor the portrait.
TEST_F(EvolveLayerTest, TheBannerRowsStandApartUnderThePortraitOnTheEditionsBanner) {
  // The sizes have to be declared before the status reply, because the banner is built on that
  // reply.
  testsupport::declareEditionSizes(assets());
  status();
  ASSERT_NE(ev()->leftPortrait(), nullptr);
  const trestle::Node* banner = ev()->leftPortrait()->parent();
  ASSERT_NE(banner, nullptr);
  std::vector<const trestle::TextLabel*> rows;
  for (const trestle::Ref* r : banner->children())
    if (auto* label = dynamic_cast<const trestle::TextLabel*>(r)) rows.push_back(label);
  // Stops the test if no labels were found; the loops below would otherwise pass without comparing
  // anything.
  ASSERT_EQ(rows.size(), 12u) << "six captions and six values";
  const trestle::Rect portrait = NodeQuery::worldRect(ev()->leftPortrait());
  for (size_t i = 0; i < rows.size(); ++i) {
    const trestle::Rect a = NodeQuery::worldRect(rows[i]);
    EXPECT_FALSE(a.intersectsRect(portrait)) << rows[i]->string() << " under the portrait";
    // Starting at i + 1 compares each pair once and never a label with itself.
    for (size_t j = i + 1; j < rows.size(); ++j)
      EXPECT_FALSE(a.intersectsRect(NodeQuery::worldRect(rows[j])))
          << rows[i]->string() << " / " << rows[j]->string();
  }
}

TEST_F(EvolveLayerTest, ThePickFromThePickerSurvivesTheRefill) {
  status();
  // Drops the request from the first opening, so that the check after the return sees the new one
  // alone.
  sent();
  tapAt(ev()->slotNode(0), 5, 5);
  ASSERT_EQ(showing(), PanelId::SelUpCardLayer);
  // The picker in its evolve mode for the slot's first candidate (3): the
  // other copies outside the line-up.
  const auto* picker = panel<SelUpCardLayer>(PanelId::SelUpCardLayer);
  EXPECT_EQ(picker->mode(), cardrules::PickerMode::Evolve);
  EXPECT_EQ(picker->candidates(), (std::vector<int32_t>{2, 4}));
  picked = {4};
  // The panel is entered from the picker with the address of the picked ids instead of a target
  // id, and it asks for the status again. The pick has to last until that reply fills the slots.
  open(PanelId::EvolveLayer, PanelId::SelUpCardLayer, reinterpret_cast<intptr_t>(&picked));
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20046)});
  status();
  // The pick 4 takes the first place of slot 0, where 3 would stand, and the second place keeps 2.
  EXPECT_EQ(ev()->materials(), (evolverules::Materials{4, 2, 6, -1, -1}));
  // A single candidate does not open the picker.
  tapAt(ev()->slotNode(1), 5, 5);
  EXPECT_EQ(showing(), PanelId::EvolveLayer);
}

TEST_F(EvolveLayerTest, TheEvolveChecks) {
  // Without item 6 slot 1 has no candidate, so the panel is not ready although the target is at
  // its full level.
  g->ownCardData->clearByID(6);
  status();
  EXPECT_FALSE(ev()->ready());
  press(EvolveLayer::kEvolveTag);
  EXPECT_EQ(toastText(ev()->toast()), "进化素材不足，无法进化！");
  addCard({6, 5502, 55});
  // Now the materials are complete and the level is one short (9 of 10), which leaves the level
  // check as the one that refuses.
  g->ownCardData->getUserCardById(kTarget)->cbLevel = 9;
  // Leaving and entering again makes the panel read the changed cards.
  open(PanelId::TeamLayer);
  open(PanelId::EvolveLayer, PanelId::TeamLayer, kTarget);
  status();
  sent();
  press(EvolveLayer::kEvolveTag);
  EXPECT_EQ(toastText(ev()->toast()), "卡牌等级不足");
  EXPECT_TRUE(sent().empty());
}

TEST_F(EvolveLayerTest, RefusalRepliesAndThePurchaseOffer) {
  status();
  ASSERT_TRUE(deliver(PayloadWriter(20033).u8(12)));
  EXPECT_EQ(toastText(ev()->toast()), "进化素材不足，无法进化！");
  ASSERT_TRUE(deliver(PayloadWriter(20033).u8(14)));
  EXPECT_EQ(toastText(ev()->toast()), "强化等级不够");
  // Result 13 differs from the other refusals: its toast is an offer, and accepting it through
  // buySilver leads to the purchase panel.
  ASSERT_TRUE(deliver(PayloadWriter(20033).u8(13)));
  ToastLayer* offer = ev()->toast();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(toastText(offer), EvolveLayer::kSilverText);
  ev()->buySilver(nullptr);
  frames.step();
  EXPECT_EQ(showing(), PanelId::BuyMaxLayer);
}

TEST_F(EvolveLayerTest, SuccessThenTheCardListPushReadsNoFreedRecord) {
  // 90 for the target and 20 for item 5 make 110, over the limit of 100 from SetUp. The evolved
  // card keeps the 90 and the slot, so the toast reads 110/100.
  g->ownCardData->getUserCardById(kTarget)->cbLeader = 90;
  g->ownCardData->getUserCardById(5)->cbLeader = 20;
  status();
  press(EvolveLayer::kEvolveTag);
  sent();
  // Result 1 is the success and is followed by the new card's item id. From here on the target is
  // 99, no longer 1.
  ASSERT_TRUE(deliver(PayloadWriter(20033).u8(1).i32(99)));
  EXPECT_TRUE(ev()->evolved());
  EXPECT_EQ(ev()->target(), 99);
  ASSERT_NE(g->ownCardData->getUserCardById(99), nullptr);
  press(EvolveLayer::kEvolveTag);
  EXPECT_TRUE(sent().empty()) << "a second press after success does nothing";

  // The push frees every card record while the success plays.
  pushCardList();
  frames.advance(6);
  EXPECT_EQ(details.baseCards, 1);
  EXPECT_EQ(details.lastBaseCard.cardId, 5501);
  EXPECT_EQ(details.lastBaseCard.level, 10);
  ToastLayer* toast = NodeQuery::find<ToastLayer>(scene);
  ASSERT_NE(toast, nullptr) << "the new card is in a line-up over the limit";
  EXPECT_NE(toastText(toast).find("你的当前领导力为 110/100"), std::string::npos);

  press(EvolveLayer::kLevelUpTag);
  EXPECT_EQ(toastText(ev()->toast()), EvolveLayer::kAtMaxText) << "the new card is read, at its max level";
  // The record is looked up again by id, since pointers taken before the push are dangling. At
  // level 1 the card is below its maximum and the level-up panel may open.
  g->ownCardData->getUserCardById(99)->cbLevel = 1;
  press(EvolveLayer::kLevelUpTag);
  ASSERT_EQ(showing(), PanelId::UpLVLayer);
  EXPECT_EQ(panel<UpLVLayer>(PanelId::UpLVLayer)->target(), 99);
  // The level-up panel gets the panel the evolution was entered from, so its return doesn't lead
  // back to a finished evolution.
  EXPECT_EQ(panel<UpLVLayer>(PanelId::UpLVLayer)->returnPanel(), PanelId::TeamLayer);
}

TEST_F(EvolveLayerTest, NoLeadershipToastOutsideTheLineUp) {
  setSlots({5, -1, -1, -1, -1, -1});
  // Item 5 alone is over the limit (200 against 100), so only the evolved card's absence from the
  // line-up can keep the toast away.
  g->ownCardData->getUserCardById(5)->cbLeader = 200;
  status();
  press(EvolveLayer::kEvolveTag);
  ASSERT_TRUE(deliver(PayloadWriter(20033).u8(1).i32(99)));
  frames.advance(6);
  EXPECT_EQ(NodeQuery::find<ToastLayer>(scene), nullptr);
  EXPECT_EQ(details.baseCards, 1);
}

TEST_F(EvolveLayerTest, GoodsSlotsCountWhatIsOwnedAndOpenWhereTheyDrop) {
  assets().images({"Goods/good_1_7.png", "Goods/good_1_8.png", "Goods/good_1_9.png", "Goods/good_1_1.png"},
                  160, 160);
  // A 2-star card whose successor 3001 has thousands digit 3 is not type 2; it evolves as type 1
  // and so finds the goods recipe.
  UserCard_V5* t = addCard({50, 2001, 20});
  t->nEvoluteTarget = 3001;
  t->cbMaxLevel = 10;
  addGoods(7, 3);
  addGoods(8, 1);
  open(PanelId::TeamLayer);
  open(PanelId::EvolveLayer, PanelId::TeamLayer, 50);
  status();
  ASSERT_TRUE(ev()->hasRecipe());
  struct Slot {
    const char* text;
    trestle::Color3 colour;
  };
  // Owned over needed for goods 7, 8 and 9. Having exactly enough (3/3) is already white.
  const Slot want[] = {{"3/3", {255, 255, 255}}, {"1/2", {255, 0, 0}}, {"0/1", {255, 0, 0}}};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(ev()->slotLabel(i), nullptr);
    EXPECT_EQ(ev()->slotLabel(i)->string(), want[i].text);
    EXPECT_EQ(ev()->slotLabel(i)->color(), want[i].colour);
  }
  EXPECT_EQ(ev()->slotNode(2)->color(), trestle::Color3(166, 166, 166)) << "none owned: grey";
  // Goods 8 is short but one is owned, so the label turns red while the icon keeps its full
  // colour.
  EXPECT_EQ(ev()->slotNode(1)->color(), trestle::Color3(255, 255, 255));
  EXPECT_FALSE(ev()->ready());
  sent();
  press(EvolveLayer::kEvolveTag);
  EXPECT_EQ(toastText(ev()->toast()), "进化素材不足，无法进化！");
  EXPECT_TRUE(sent().empty());

  const int evolving = showing();
  tapAt(ev()->slotNode(1), 80, 80);  // the toast over the slots takes this tap and keeps it
  EXPECT_EQ(toastText(ev()->toast()), "");
  EXPECT_EQ(showing(), evolving);
  tapAt(ev()->slotNode(1), 80, 80);
  ASSERT_EQ(showing(), PanelId::ChipResource);
  // The goods panel receives the goods of the tapped slot, and the card being evolved along with
  // it.
  EXPECT_EQ(panel<ChipResource>(PanelId::ChipResource)->goodsId(), 8);
  EXPECT_EQ(panel<ChipResource>(PanelId::ChipResource)->cardItemId(), 50);
}

}  // namespace
}  // namespace growthtest
