// The replacement picker (60): its rows per caller, ticking and unticking,
// the picks handed back in tap order, the ascension ask it frees, and back.
#include <gtest/gtest.h>

#include <vector>

#include "GrowthWorld.h"
#include "cards/CardFlyLayer.h"
#include "cards/ReplaceRecords.h"
#include "cards/ReplayceLayer.h"
#include "cards/SelReplaceLayer.h"
#include "cards/SuccinctLayer.h"
#include "control/BtnWithSel.h"
#include "control/CMenuUi.h"
#include "control/GodsCard.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/TransitionRecord.h"
#include "control/WeaponUI.h"
#include "core/OwnCardData.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace growthtest {
namespace {

using trestle::NodeQuery;

// Drives the picker through real panel changes: a test opens it with a caller and a payload, taps
// rows, and reads what the caller received. The six cards are chosen so that each caller's filter
// gives a different list. Closing without enough picks must leave the caller with none.
class PickerTest : public GrowthWorld {
 protected:
  void SetUp() override {
    GrowthWorld::SetUp();
    addCard({1, 5501, 55, 5});
    addCard({2, 6001, 60, 0, 0, 5});
    addCard({3, 5001, 50, 0});
    addCard({4, 5502, 55, 0});
    addCard({5, 5502, 55, 5});
    addCard({6, 5001, 50, 0});
    // Card 6 matches card 3 in kind and upgrade, so its place in the line-up is the sole reason it
    // drops out of the replacement list.
    setSlots({1, 6, -1, -1, -1, -1});
  }
  SelReplaceLayer* picker() const { return panel<SelReplaceLayer>(PanelId::SelReplaceLayer); }
  BtnWithSel* row(unsigned i) const {
    // The picker has no table when nothing can be listed, so that case, an index past the end and
    // a row of another type all give null.
    trestle::RefArray* rows = picker()->table() ? picker()->table()->rows() : nullptr;
    return rows && i < rows->count() ? dynamic_cast<BtnWithSel*>(rows->at(i)) : nullptr;
  }
  void tap(unsigned i) {
    // A failed assertion leaves only this helper; the test that called it carries on.
    ASSERT_NE(row(i), nullptr);
    touch.tapNode(row(i));
    frames.step();
  }
};

TEST_F(PickerTest, ForTheReplacementTheFirstTapTicksASecondOnTheSameRowUnticksAndTwoReturnInTapOrder) {
  // The payload picks the list for this caller: 1 shows cards, 0 shows weapons.
  open(PanelId::SelReplaceLayer, PanelId::ReplayceLayer, 1);
  EXPECT_EQ(picker()->candidates(), (std::vector<int>{3, 4})) << "50 or 55 at upgrade 0, not in the line-up";
  EXPECT_STREQ(picker()->getMidStr(), "selCardReplace");
  tap(0);
  EXPECT_EQ(showing(), PanelId::SelReplaceLayer);
  EXPECT_TRUE(row(0)->isSelected());
  tap(0);
  EXPECT_FALSE(row(0)->isSelected());
  EXPECT_TRUE(picker()->selection().empty());
  // Row 1 is card 4 and row 0 is card 3. Tapping them against the list order shows that pick(0)
  // follows the taps: 4, then 3.
  tap(1);
  EXPECT_EQ(showing(), PanelId::SelReplaceLayer);
  tap(0);
  ASSERT_EQ(showing(), PanelId::ReplayceLayer);
  auto* caller = panel<ReplayceLayer>(PanelId::ReplayceLayer);
  EXPECT_TRUE(caller->havePicks());
  EXPECT_EQ(caller->pick(0), 4);
  EXPECT_EQ(caller->pick(1), 3);
  EXPECT_TRUE(sent().empty());
}

TEST_F(PickerTest, ForTheReplacementOfWeaponsItListsFiveStarWeaponsNoCardCarries) {
  addWeapon(70, 501);
  addWeapon(71, 401);
  addWeapon(72, 501);
  addWeapon(73, 501);
  // Three of the four weapons are of 501. Item 72 drops out because card 3 now carries it, and 71
  // because it is of 401, which leaves 70 and 73.
  g->ownCardData->getUserCardById(3)->nEquipWeaponID = 72;
  open(PanelId::SelReplaceLayer, PanelId::ReplayceLayer, 0);
  EXPECT_FALSE(picker()->listsCards());
  EXPECT_STREQ(picker()->getMidStr(), "selWeaponReplace");
  EXPECT_EQ(picker()->candidates(), (std::vector<int>{70, 73}));
  ASSERT_NE(dynamic_cast<WeaponUI*>(row(1)), nullptr);
  EXPECT_NE(NodeQuery::findText(row(1), "法宝501"), nullptr);
}

TEST_F(PickerTest, OneCardCallersGetTheirPickAtOnce) {
  open(PanelId::SelReplaceLayer, PanelId::SkillReplaceLayer, 1);
  // Card 2 is the one card of kind 60.
  EXPECT_EQ(picker()->candidates(), (std::vector<int>{2}));
  EXPECT_STREQ(picker()->getMidStr(), "SelectCardMenu");
  EXPECT_NE(NodeQuery::findText(row(0), "天罚"), nullptr) << "the card's order skill is named";

  // The refining panel must first have a return panel of its own, so that the picker's hand-back
  // can be seen not to overwrite it.
  open(PanelId::SuccinctLayer, PanelId::TeamLayer, 5);  // the refining panel from the team
  open(PanelId::SelReplaceLayer, PanelId::SuccinctLayer, 1);
  EXPECT_EQ(picker()->candidates(), (std::vector<int>{1, 2, 3, 4, 5, 6})) << "every card, line-up too";
  // Row 2 is card 3; a single tap closes the picker, where the replacement waits for two.
  tap(2);
  ASSERT_EQ(showing(), PanelId::SuccinctLayer);
  auto* refining = panel<SuccinctLayer>(PanelId::SuccinctLayer);
  EXPECT_EQ(refining->cardItemId(), 3);
  EXPECT_EQ(refining->returnPanel(), PanelId::TeamLayer) << "the picker's record keeps the return at 12";
}

TEST_F(PickerTest, TheAscensionAskIsFreedAndTheSecondSlotLeavesOutTheLineUpAndTheOtherCard) {
  // The picker takes over the ask with the record, so the test never deletes it and must not use
  // the pointer after opening.
  auto* ask = new SelReplaceAsk;
  ask->slot = 1;
  ask->otherItemId = 5;
  open(PanelId::SelReplaceLayer, PanelId::CardFlyLayer, reinterpret_cast<intptr_t>(ask));
  EXPECT_EQ(picker()->caller(), PanelId::CardFlyLayer);
  EXPECT_EQ(picker()->ascensionSlot(), 1);
  EXPECT_EQ(picker()->otherCard(), 5);
  EXPECT_TRUE(picker()->candidates().empty()) << "card 1 is in the line-up, card 5 in the other slot";
  EXPECT_EQ(picker()->table(), nullptr) << "the header alone";

  // A new object is needed because the first was given away. With the slot left at its default,
  // card 1 comes back into the list, while card 5 stays out as the other card.
  ask = new SelReplaceAsk;  // the main slot: line-up cards may be ascended
  ask->otherItemId = 5;
  open(PanelId::SelReplaceLayer, PanelId::CardFlyLayer, reinterpret_cast<intptr_t>(ask));
  EXPECT_EQ(picker()->candidates(), (std::vector<int>{1}));
}

TEST_F(PickerTest, BackReturnsToTheCallerWithoutARecordAndAnUnknownRecordChangesNothing) {
  open(PanelId::SelReplaceLayer, PanelId::ReplayceLayer, 1);
  // TeamLayer is not a caller the picker accepts, so both the caller and its list stay.
  open(PanelId::SelReplaceLayer, PanelId::TeamLayer, 1);
  EXPECT_EQ(picker()->caller(), PanelId::ReplayceLayer);
  // One tick is pending, so going back has something to discard.
  tap(0);
  // A record that names the picker itself must not replace the caller either, or the back button
  // below would lead elsewhere.
  picker()->setOnEnterTransitionData(newTransitionRecord(PanelId::SelReplaceLayer, 1));
  picker()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  ASSERT_EQ(showing(), PanelId::ReplayceLayer);
  EXPECT_FALSE(panel<ReplayceLayer>(PanelId::ReplayceLayer)->havePicks());
}

}  // namespace
}  // namespace growthtest
