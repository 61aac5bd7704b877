// The level-up panel driven headlessly: the target and the fed cards from
// the entry records, the preview on screen, the level-up checks with the
// four-star question, the request on the wire, the reply and the touch lock
// until the card-list push, the purchase offer and the back rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthWorld.h"
#include "cards/EvolveLayer.h"
#include "cards/UpLVLayer.h"
#include "control/BloodBar.h"
#include "control/CMenuUi.h"
#include "control/MenuDeleGate.h"
#include "control/MessageBoxLayer.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "support/RecordingGuide.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/NodeQuery.h"

namespace growthtest {
namespace {

using trestle::NodeQuery;

// Plays the level-up panel against small grade and property tables written by the fixture, so that
// each expected number can be worked out from SetUp. Fed cards enter as a list handed over by the
// picker or through automatic filling, and land in five slots. The level-up button sends those
// slots; a success reply empties them and locks touches, and the card-list push releases the lock.
// Tests read sent() to discard earlier requests before comparing later ones.
constexpr int kTarget = 1;

// Writes one row of the grade table, found by level and star code. Its values are the experience
// needed, a zero, the experience the card gives when fed, and the silver per fed card.
std::string grade(int level, int star, int need, int feed, int cost) {
  return "<g l='" + std::to_string(level) + "' s='" + std::to_string(star) + "'><v>" + std::to_string(need) +
         "</v><v>0</v><v>" + std::to_string(feed) + "</v><v>" + std::to_string(cost) + "</v></g>";
}

// Writes one row of the property table for star code 50. Life is given, the next value is 500 +
// level and so changes at each level, and 300 stays the same throughout. The preview can thus show
// both changed and unchanged values.
std::string property(int level, int life) {
  std::string row = "<p s='50' l='" + std::to_string(level) + "' u='0' k='1'>";
  for (int v : {1, life, 500 + level, 300, 0, 0, 0, 0, 80, 20}) row += "<v>" + std::to_string(v) + "</v>";
  return row + "</p>";
}

// The target: item 1 of base 5001, star code 50, level 10 of 20, exp 0
// (need 100, 7 silver per fed card). Fed cards at level 10: 11, 12, 13 of
// star code 10 (40 each), 40 of star code 40, 70 an experience card, 71
// to 76 more experience cards, 2 in a battle slot.
class UpLVLayerTest : public GrowthWorld {
 protected:
  void SetUp() override {
    GrowthWorld::SetUp();
    assets()
        .images({UpLVLayer::kBoard, UpLVLayer::kStrip}, 600, 200)
        .images({UpLVLayer::kBarBack, UpLVLayer::kBarFill}, 400, 30)
        .image(UpLVLayer::kBadge, 80, 30)
        .image(UpLVLayer::kPopBack, 400, 400)
        .image(UpLVLayer::kPopButton, 360, 70)
        .frames({"aotuAddBtnStr.png", "fingerAddBtnStr.png", "upGradeBtnStr.png", "cardUpGradeStr.png",
                 "evolveBtnStr.png", "cancelBtnStr.png"},
                100, 40);
    assets().file("data/CardGrade.xml", "<?xml version=\"1.0\"?>\n<t>" + grade(10, 50, 100, 0, 7) +
                                            grade(11, 50, 200, 0, 9) + grade(10, 10, 0, 40, 1) +
                                            grade(10, 40, 0, 50, 1) + grade(10, 70, 0, 1000, 1) + "</t>");
    assets().file("data/CardProperty.xml", "<?xml version=\"1.0\"?>\n<t>" + property(10, 1000) +
                                               property(11, 1100) + property(12, 1200) + "</t>");
    // The tables are read from the files registered just above, and must be loaded before the
    // panel opens and works out its preview.
    LMMemData::GetInstance()->setCardGradeMap();
    LMMemData::GetInstance()->setCardPropertymVtl();
    UserCard_V5* t = addCard({kTarget, 5001, 50});
    t->cbMaxLevel = 20;
    // Item 2 has the same star code as 11 to 13 and differs only by standing in a battle slot,
    // which makes it the card that automatic filling has to skip.
    for (int item : {11, 12, 13, 2}) addCard({item, 6001, 10});
    addCard({40, 5501, 40});
    // Seven experience cards for five slots, so filling has to stop at the fifth.
    for (int item = 70; item <= 76; ++item) addCard({item, 70101, 70});
    setSlots({2, -1, -1, -1, -1, -1});
    open(PanelId::UpLVLayer, PanelId::TeamLayer, kTarget);
    // Reads and drops whatever opening the panel sent, so each test starts from an empty list.
    sent();
  }
  UpLVLayer* up() const { return panel<UpLVLayer>(PanelId::UpLVLayer); }
  void press(int tag) {
    up()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  // The picker's return with its list.
  void returnFromPicker(const std::vector<int32_t>& list) {
    // Only the address of the list is handed to the panel, so it is kept in a member that outlives
    // the call.
    picked = list;
    open(PanelId::SelUpCardLayer);
    open(PanelId::UpLVLayer, PanelId::SelUpCardLayer, reinterpret_cast<intptr_t>(&picked));
  }
  MessageBoxLayer* box() const { return NodeQuery::find<MessageBoxLayer>(scene); }
  // The target id is followed by all five slots, with -1 for an empty one, so the request has the
  // same length however many cards are fed.
  static Bytes request(std::vector<int> fed) {
    PayloadWriter w(20006);
    w.i32(kTarget);
    for (int id : fed) w.i32(id);
    return w;
  }
  std::vector<int32_t> picked;
};

TEST_F(UpLVLayerTest, ThePickedCardsPreviewAndGoOnTheWire) {
  EXPECT_EQ(up()->returnPanel(), PanelId::TeamLayer);
  // Nothing fed: the after column shows the next level, changed values green.
  EXPECT_EQ(up()->value(1, 0)->string(), "11/20");
  // The first index picks the column, 1 being the after side; the second picks the row.
  EXPECT_EQ(up()->value(1, 1)->string(), "1100");
  EXPECT_EQ(up()->value(1, 1)->color(), trestle::Color3(0, 255, 0));
  EXPECT_EQ(up()->value(1, 3)->color(), trestle::Color3(255, 255, 255));  // power unchanged
  EXPECT_EQ(up()->expLabel()->string(), "0/100");

  returnFromPicker({11, 12, 13});
  EXPECT_EQ(up()->slots(), (uplvrules::Slots{11, 12, 13, -1, -1}));
  EXPECT_EQ(up()->returnPanel(), PanelId::TeamLayer) << "the picker's return keeps the return panel";
  // Three fed cards at 7 silver each make 21.
  EXPECT_EQ(up()->silverLabel()->string(), "消耗银两:21");
  // Three cards of star code 10 give 40 each, 120 in all. Level 10 needs 100, and the 20 left over
  // fall short of the 200 for the next step, so the preview stops at level 11.
  EXPECT_EQ(up()->gainLabel()->string(), "获得经验:120");
  EXPECT_EQ(up()->preview().level, 11);
  EXPECT_EQ(up()->value(1, 0)->string(), "11/20");

  // An empty list keeps the selection; 0 keeps a slot, the rest is emptied.
  returnFromPicker({});
  EXPECT_EQ(up()->slots(), (uplvrules::Slots{11, 12, 13, -1, -1}));
  // The old slots were 11, 12, 13. The 12 overwrites the first, the 0 leaves the second at 12, and
  // the third, beyond the end of the list, is emptied; hence 12 twice.
  returnFromPicker({12, 0});
  EXPECT_EQ(up()->slots(), (uplvrules::Slots{12, 12, -1, -1, -1}));
  returnFromPicker({11, 12, 13});

  press(UpLVLayer::kLevelUpTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{request({11, 12, 13, -1, -1})});
}

TEST_F(UpLVLayerTest, FourStarCardsAskFirstExperienceCardsDoNot) {
  // Only card 40 is of four stars; one such card among the fed ones is enough for the question.
  returnFromPicker({40, 11});
  press(UpLVLayer::kLevelUpTag);
  ASSERT_NE(box(), nullptr);
  EXPECT_STREQ(box()->text(), UpLVLayer::kHighStarText);
  EXPECT_TRUE(sent().empty());
  // Answer 1 drops the request but keeps the fed cards, so answer 0 can still send them.
  up()->MessageCallBak(1);  // cancel
  EXPECT_TRUE(sent().empty());
  up()->MessageCallBak(0);
  EXPECT_EQ(sent(), std::vector<Bytes>{request({40, 11, -1, -1, -1})});
  // The answers were given straight to the panel, so the box is still in the scene; it is removed
  // so that the next lookup can prove no new one appeared.
  box()->removeFromParent(true);

  // Star code 70 is higher than 40, yet an experience card does not raise the question.
  returnFromPicker({70});
  press(UpLVLayer::kLevelUpTag);
  EXPECT_EQ(box(), nullptr);
  EXPECT_EQ(sent(), std::vector<Bytes>{request({70, -1, -1, -1, -1})});
}

TEST_F(UpLVLayerTest, RefusalsBeforeSending) {
  press(UpLVLayer::kLevelUpTag);
  EXPECT_EQ(toastText(up()->toast()), UpLVLayer::kNothingFedText);
  // Brings the target to its maximum of 20. From here the pick button is refused on the spot,
  // without leaving the panel.
  g->ownCardData->getUserCardById(kTarget)->cbLevel = 20;
  press(UpLVLayer::kPickTag);
  EXPECT_EQ(showing(), PanelId::UpLVLayer);
  EXPECT_EQ(toastText(up()->toast()), UpLVLayer::kAtMaxText);
  // The list is still taken over when the panel is entered this way, so the level-up button has to
  // check the maximum again.
  returnFromPicker({11});
  press(UpLVLayer::kLevelUpTag);
  EXPECT_EQ(toastText(up()->toast()), UpLVLayer::kAtMaxText);
  EXPECT_TRUE(sent().empty());
}

TEST_F(UpLVLayerTest, AutomaticFillingTakesExperienceCardsOutsideTheLineUp) {
  press(UpLVLayer::kAutoTag);
  EXPECT_TRUE(up()->popMenu()->isVisible());
  press(UpLVLayer::kExperienceTag);
  EXPECT_EQ(up()->slots(), (uplvrules::Slots{70, 71, 72, 73, 74}));
  // A new choice replaces the earlier selection instead of adding to it: the five experience cards
  // are gone.
  press(UpLVLayer::kOneStarTag);
  EXPECT_EQ(up()->slots(), (uplvrules::Slots{11, 12, 13, -1, -1})) << "item 2 is in a battle slot";
  // No 3-star card: the row is grey and does nothing.
  EXPECT_EQ(up()->popMenu()->getItemByTag(UpLVLayer::kExperienceTag + 1)->color(),
            trestle::Color3(166, 166, 166));
  press(UpLVLayer::kExperienceTag + 1);
  EXPECT_EQ(up()->slots(), (uplvrules::Slots{11, 12, 13, -1, -1}));
}

TEST_F(UpLVLayerTest, SuccessLocksTouchesUntilTheCardListPush) {
  returnFromPicker({11, 12});
  press(UpLVLayer::kLevelUpTag);
  // Drops the level-up request, which another test compares.
  sent();
  ASSERT_TRUE(deliver(PayloadWriter(20007).u8(1)));
  frames.step();
  // The fed cards leave the local records on the reply already, before the server's new list
  // arrives.
  EXPECT_EQ(g->ownCardData->getUserCardById(11), nullptr);
  EXPECT_EQ(g->ownCardData->getUserCardById(12), nullptr);
  EXPECT_EQ(up()->slots(), (uplvrules::Slots{-1, -1, -1, -1, -1}));
  EXPECT_FALSE(up()->touchEnabled());
  EXPECT_TRUE(up()->bar()->isRun());
  // The back button has to be dead as well, not only the level-up button: leaving now would skip
  // the wait for the new list.
  press(UpLVLayer::kBackTag);
  EXPECT_EQ(showing(), PanelId::UpLVLayer) << "locked until the push";

  // The push frees every card record: the panel looks its cards up again.
  g->ownCardData->getUserCardById(kTarget)->cbLevel = 11;
  pushCardList();
  frames.step();
  EXPECT_TRUE(up()->touchEnabled());
  EXPECT_EQ(up()->value(0, 0)->string(), "11/20");
  // 200 is the need of level 11 in the grade table, so the panel has read the target's new level.
  EXPECT_EQ(up()->expLabel()->string(), "0/200");
  press(UpLVLayer::kAutoTag);
  // Cards 11 and 12 were eaten, which leaves 13 as the only one-star card outside the line-up.
  press(UpLVLayer::kOneStarTag);
  EXPECT_EQ(up()->slots(), (uplvrules::Slots{13, -1, -1, -1, -1}));
  press(UpLVLayer::kBackTag);
  EXPECT_EQ(showing(), PanelId::TeamLayer);
}

// The tutorial's level-up step: the pick button is pointed at on the first
// entry of the process, the level-up button on later ones; the first
// success commits the next step, takes the pointer away and pauses touches
// for two seconds before the next pointer.
TEST_F(UpLVLayerTest, TheTutorialPointsAtPickThenLevelUpAndPausesAfterTheFirstSuccess) {
  std::vector<testsupport::RecordingGuide*> made;
  // The recorder is given the address of a local vector and notes in it each pointer made, so it
  // is detached again at the end of the test.
  testsupport::recordGuides(&made);
  g->bGuideOver = false;
  g->newStep = 3;
  // SetUp left the level-up panel open; stepping aside to the team panel makes the next call a
  // real entry.
  open(PanelId::TeamLayer);
  open(PanelId::UpLVLayer, PanelId::TeamLayer, kTarget);
  ASSERT_EQ(made.size(), 1u);
  // The second number of the key tells the two hints apart: 0 points at the pick button, 1 at the
  // level-up button.
  EXPECT_EQ(made[0]->key, (std::vector<int>{PanelId::UpLVLayer, 0}));
  EXPECT_EQ(made[0]->target, up()->buttons()->getItemByTag(UpLVLayer::kPickTag));
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), made[0]);

  open(PanelId::TeamLayer);
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), nullptr) << "leaving takes the pointer away";
  open(PanelId::UpLVLayer, PanelId::TeamLayer, kTarget);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[1]->key, (std::vector<int>{PanelId::UpLVLayer, 1}));
  EXPECT_EQ(made[1]->target, up()->buttons()->getItemByTag(UpLVLayer::kLevelUpTag));

  returnFromPicker({11});
  // Coming back from the picker is an entry too and makes a pointer of its own.
  ASSERT_EQ(made.size(), 3u);
  press(UpLVLayer::kLevelUpTag);
  sent();
  ASSERT_TRUE(deliver(PayloadWriter(20007).u8(1)));
  // The step moves from 3 to 4, and the new number is both stored locally and sent to the server.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(10011).u8(4)});
  EXPECT_EQ(g->newStep, 4);
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), nullptr);
  // Just past the two seconds of the pause.
  frames.advance(2.1);
  EXPECT_NE(scene->getChildByTag(IGuideOverlay::kSceneTag), nullptr) << "the next pointer after the pause";
  setGuideOverlayMaker(nullptr);
}

TEST_F(UpLVLayerTest, ReplyRefusalsAndThePurchaseOffer) {
  returnFromPicker({11});
  // Replies are delivered without a request before them, as the panel acts on the result code
  // alone. Code 12 gives the same text as the local check for the maximum level.
  ASSERT_TRUE(deliver(PayloadWriter(20007).u8(12)));
  EXPECT_EQ(toastText(up()->toast()), UpLVLayer::kAtMaxText);
  ASSERT_TRUE(deliver(PayloadWriter(20007).u8(11)));
  EXPECT_EQ(toastText(up()->toast()), "没有可升级的卡牌");
  EXPECT_EQ(up()->slots(), (uplvrules::Slots{11, -1, -1, -1, -1})) << "refusals keep the slots";
  // Too little silver brings a question instead of a toast.
  ASSERT_TRUE(deliver(PayloadWriter(20007).u8(13)));
  ASSERT_NE(box(), nullptr);
  EXPECT_STREQ(box()->text(), UpLVLayer::kSilverText);
  up()->MessageCallBak(1);
  EXPECT_EQ(showing(), PanelId::UpLVLayer);
  // Answer 0 sent the request in the four-star test and opens the purchase panel here, so the
  // panel has to remember which question is standing.
  up()->MessageCallBak(0);
  frames.step();
  EXPECT_EQ(showing(), PanelId::BuyMaxLayer);
}

TEST_F(UpLVLayerTest, BackRules) {
  struct Case {
    int from;
    int returnsTo;
    bool record;
  };
  const Case cases[] = {
      {PanelId::TeamLayer, PanelId::TeamLayer, false},
      {PanelId::EvolveLayer, PanelId::EvolveLayer, true},
      {0xFFFFFF, PanelId::SelUpCardLayer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    open(PanelId::UpLVLayer, c.from, kTarget);
    press(UpLVLayer::kBackTag);
    ASSERT_EQ(showing(), c.returnsTo);
    // Only panels stood in for by a placeholder can tell whether a record was handed over; for the
    // others the lookup gives null and the check is skipped.
    if (PanelPlaceholder* p = placeholder(c.returnsTo)) {
      EXPECT_EQ(p->hadRecord(), c.record);
    }
    if (c.record) {
      // Returning to evolution hands the card back, so that panel shows the same target again.
      EXPECT_EQ(panel<EvolveLayer>(PanelId::EvolveLayer)->target(), kTarget);
    }
  }
  // To evolution: a card that cannot evolve is refused.
  open(PanelId::UpLVLayer, PanelId::TeamLayer, kTarget);
  // A target of -1 means the card has no next form; the press must leave the panel where it is.
  g->ownCardData->getUserCardById(kTarget)->nEvoluteTarget = -1;
  press(UpLVLayer::kEvolveTag);
  EXPECT_EQ(toastText(up()->toast()), "卡牌无法进化");
  g->ownCardData->getUserCardById(kTarget)->nEvoluteTarget = 5501;
  press(UpLVLayer::kEvolveTag);
  EXPECT_EQ(showing(), PanelId::EvolveLayer);
  // The evolution panel is handed the return panel of this one, the team panel, and not the
  // level-up panel it was opened from.
  EXPECT_EQ(panel<EvolveLayer>(PanelId::EvolveLayer)->returnPanel(), PanelId::TeamLayer);
  EXPECT_EQ(panel<EvolveLayer>(PanelId::EvolveLayer)->target(), kTarget);
}

}  // namespace
}  // namespace growthtest
