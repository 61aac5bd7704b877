// The helper choice: what each entry asks for, when the list appears and
// what it offers, a row tap taking the helper into the line-up, the card
// picture asking for the captain card and its popup, skip, back, and the
// tutorial's pointer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LineUpWorld.h"
#include "battle/AssistFriendListView.h"
#include "battle/ConfirmArmy.h"
#include "control/BtnAssistCard.h"
#include "control/CardUI.h"
#include "control/CMenuUi.h"
#include "control/IGuideOverlay.h"
#include "control/PageTableView.h"
#include "control/PanelSwitch.h"
#include "core/AssistCardData.h"
#include "core/BattleEntryRecords.h"
#include "support/RecordingGuide.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"

namespace campaigntest {
namespace {

// The two requests an entry sends, as whole payloads, so that the tests compare every byte as well
// as the order.
const Bytes kAskStrangers = PayloadWriter(40004);
const Bytes kAskFriends = PayloadWriter(50000).u8(0).u8(255);

// Drives the panel through the world's fake server and touches: replies go in with deliver(), a
// frame step lets the panel act on them, and sent() gives the requests made since its last call.
class AssistFriendListViewTest : public LineUpWorld {
 protected:
  // Opens the helper choice for the scene from the stage list (or `from`)
  // and answers both lists.
  void choose(const std::vector<FriendRow>& friends, const std::vector<StrangerRow>& strangers,
              int from = PanelId::GameLevelLayer) {
    open(PanelId::AssistFriendListView, from, kScene);
    // A failed ASSERT leaves only choose(), not the test that called it, so the tests look at the
    // row or panel again before they use it.
    ASSERT_TRUE(deliver(strangersReply(strangers)));
    ASSERT_TRUE(deliver(friendsReply(friends)));
    frames.step();
    // Drops the two list requests, so that a test's next sent() holds only what its own taps
    // caused.
    sent();
  }
  std::vector<int> shownUsers() const {
    std::vector<int> out;
    for (const AssistFriendData& row : helperChoice()->candidateList()) out.push_back(row.nUserID.get());
    return out;
  }
  // Null when the list is not up, the index lies past the last row, or the row is of another type.
  // Tests check for null before tapping.
  BtnAssistCard* row(int index) const {
    PageTableView* table = helperChoice()->table();
    if (!table || !table->rows() || index >= static_cast<int>(table->rows()->count())) return nullptr;
    return dynamic_cast<BtnAssistCard*>(table->rows()->at(static_cast<unsigned>(index)));
  }
  // Taps a header item by its tag: 0 goes back, 2 skips the helper. Two frames are stepped before
  // the caller looks at the panel then showing.
  void pressHeader(int tag) {
    trestle::MenuItem* item = helperChoice()->headMenu()->getItemByTag(tag);
    ASSERT_NE(item, nullptr);
    touch.tapNode(item);
    frames.step(2);
  }
  // The start record panel 25 was handed.
  const tagStartBattle& handed() const { return lineUp()->record(); }
};

// The replies are delivered one at a time to show that the first alone brings up no list.
TEST_F(AssistFriendListViewTest, EachEntryAsksForBothListsAndListsOnceBothArrived) {
  open(PanelId::AssistFriendListView, PanelId::GameLevelLayer, kScene);
  EXPECT_EQ(sent(), (std::vector<Bytes>{kAskStrangers, kAskFriends}));
  EXPECT_EQ(helperChoice()->sceneId(), kScene);
  EXPECT_EQ(helperChoice()->returnPanel(), PanelId::GameLevelLayer);

  ASSERT_TRUE(deliver(strangersReply({{600, 7000}})));
  frames.step();
  EXPECT_EQ(helperChoice()->table(), nullptr) << "the friends are not in yet";
  ASSERT_TRUE(deliver(friendsReply({})));
  frames.step();
  ASSERT_NE(helperChoice()->table(), nullptr);
  EXPECT_EQ(shownUsers(), (std::vector<int>{600}));
  ASSERT_NE(row(0), nullptr);
  // The addresses are compared: a row points at the panel's own candidate entry and holds no copy,
  // so the entries must stay in place while rows show them.
  EXPECT_EQ(row(0)->record(), &helperChoice()->candidateList()[0]);

  // Back to the stage list and in again: old lists are emptied, both asked again.
  switchPanel(PanelId::GameLevelLayer);
  frames.step();
  sent();
  // Opened without a source panel or scene, so no start record is handed over and the scene id has
  // to come from the earlier entry.
  open(PanelId::AssistFriendListView);
  EXPECT_EQ(sent(), (std::vector<Bytes>{kAskStrangers, kAskFriends}));
  // The two lists are emptied differently: the friends' pointer becomes null, while the strangers'
  // object stays with a count of 0.
  EXPECT_EQ(g->userFriendData, nullptr);
  EXPECT_EQ(g->assistCardData->count(), 0);
  EXPECT_TRUE(helperChoice()->candidateList().empty());
  EXPECT_EQ(helperChoice()->sceneId(), kScene) << "kept without a record";
}

// Friend 100 could be offered, yet with no strangers in the reply neither a table nor candidates
// appear.
TEST_F(AssistFriendListViewTest, AnEmptyHelperListLeavesThePanelWithoutAList) {
  choose({{100, 9100}}, {});
  EXPECT_EQ(helperChoice()->table(), nullptr);
  EXPECT_TRUE(helperChoice()->candidateList().empty());
}

TEST_F(AssistFriendListViewTest, FriendsBelowTwoHelpsByHelpCountThenUpToThreeDistinctStrangers) {
  struct Case {
    int strangers;
    size_t drawn;
  } cases[] = {{1, 1}, {2, 2}, {10, 3}};
  // One and two strangers are all drawn; of ten only three are. With the two friends that gives 3,
  // 4 and 5 rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strangers);
    std::vector<StrangerRow> strangers;
    for (int i = 0; i < c.strangers; ++i) strangers.push_back({600 + i, 7000 + i});
    // Friend 102 has helped twice and drops out; 101 and 100 are given in the wrong order, so the
    // list has to sort them.
    choose({{101, 9101, 1}, {102, 9102, 2}, {100, 9100, 0}}, strangers);
    const std::vector<int> users = shownUsers();
    ASSERT_EQ(users.size(), 2 + c.drawn);
    EXPECT_EQ(users[0], 100);
    EXPECT_EQ(users[1], 101);
    // The strangers follow the two friends. Their order is random, so only their number,
    // distinctness and id range are checked.
    std::set<int> drawn(users.begin() + 2, users.end());
    EXPECT_EQ(drawn.size(), c.drawn);
    for (int u : drawn) EXPECT_TRUE(u >= 600 && u < 600 + c.strangers) << u;
    // Leaves the panel, so that the next case enters it anew with fresh lists.
    switchPanel(PanelId::GameLevelLayer);
    frames.step();
  }
}

TEST_F(AssistFriendListViewTest, ARowTapTakesItsHelperIntoTheLineUp) {
  choose({{100, 9100}}, {{600, 7000}});
  // Row 1 is the stranger, since friend 100 takes row 0.
  ASSERT_NE(row(1), nullptr);
  // The right part of the row, away from the card picture.
  const trestle::Point right = row(1)->convertToWorldSpace(
      trestle::Point(row(1)->contentSize().width * 0.9f, row(1)->contentSize().height / 2));
  touch.tap(right);
  frames.step(2);
  ASSERT_EQ(showing(), PanelId::ConfirmArmy);
  EXPECT_EQ(lineUp()->returnPanel(), PanelId::AssistFriendListView);
  EXPECT_EQ(handed().nSceneID.get(), kScene);
  EXPECT_EQ(handed().nAssistUserID.get(), 600);
  EXPECT_EQ(g->selUserId, 600);
  // The helper's card item 7000 takes the place behind cards 1, 2 and 3; -1 is an empty slot.
  EXPECT_EQ(slots(), (std::vector<int>{1, 2, 3, 7000, -1, -1}));
  // Taking a helper asks the server for nothing: the choice travels in the start record and in
  // selUserId.
  EXPECT_TRUE(sent().empty());
}

TEST_F(AssistFriendListViewTest, TheCardPictureAsksForTheCaptainCardAndItsReplyOpensThePopup) {
  choose({{100, 9100}}, {{600, 7000}});
  ASSERT_NE(row(0), nullptr);
  ASSERT_NE(row(0)->cardPicture(), nullptr);
  touch.tapNode(row(0)->cardPicture());
  frames.step();
  EXPECT_EQ(showing(), PanelId::AssistFriendListView);
  // The request names the helper's user id, 100, and not the card item, 9100.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(80016).i32(100)});

  const int extra[4] = {7, 8, 9, 10};
  ASSERT_TRUE(deliver(captainReply(1002, 33, 4, 55, 1200, 340, 210, 95, 301, extra)));
  // The recorder counts the popups opened. The values sent all differ, so a field read from the
  // wrong place would show.
  ASSERT_EQ(details.cardDetails, 1);
  const DetailInfo& d = details.lastCard;
  EXPECT_EQ(d.nCardID, 1002);
  EXPECT_EQ(d.nLevel, 33);
  EXPECT_EQ(d.nUpGrade, 4);
  EXPECT_EQ(d.nOrderSkillID, 55);
  EXPECT_EQ(d.nHP, 1200);
  EXPECT_EQ(d.nAttack, 340);
  EXPECT_EQ(d.nPower, 210);
  EXPECT_EQ(d.nSpeed, 95);
  EXPECT_EQ(d.nWeaponID, 301);
  EXPECT_EQ(std::vector<int>(d.nExtAttrID, d.nExtAttrID + 4), (std::vector<int>{7, 8, 9, 10}));

  // A card the tables lack, or a reply with no card, opens nothing.
  ASSERT_TRUE(deliver(captainReply(4242, 1, 0, 0, 0, 0, 0, 0, 0, extra)));
  // This reply stops after one number and the next is empty. Whether deliver() accepts them is
  // left unchecked; only the popup count matters.
  deliver(PayloadWriter(80017).i32(1));
  deliver(PayloadWriter(80017));
  EXPECT_EQ(details.cardDetails, 1);
}

TEST_F(AssistFriendListViewTest, SkipGoesOnWithoutAHelperAndEmptiesOnlyTheHelpersSlot) {
  // Slot 1 is empty on purpose and the helper's 7000 stands last. After the skip only 7000 may be
  // gone: the gap stays and no card moves up.
  setSlots({1, -1, 2, 3, 4, 7000});
  choose({}, {{600, 7000}});
  pressHeader(2);
  ASSERT_EQ(showing(), PanelId::ConfirmArmy);
  EXPECT_EQ(handed().nSceneID.get(), kScene);
  // -1 stands for no helper, both in the record and in selUserId.
  EXPECT_EQ(handed().nAssistUserID.get(), -1);
  EXPECT_EQ(g->selUserId, -1);
  EXPECT_EQ(slots(), (std::vector<int>{1, -1, 2, 3, 4, -1}));
}

TEST_F(AssistFriendListViewTest, BackHandsTheReloadRecordOnlyAfterTriesWereBought) {
  // Both runs enter from ChipResource and go back to it; only bBuyTries differs. At 0 the panel is
  // shown without a record, at 1 it gets one from this panel with payload 0.
  for (int bought : {0, 1}) {
    SCOPED_TRACE(bought);
    choose({}, {{600, 7000}}, PanelId::ChipResource);
    g->bBuyTries = static_cast<uint8_t>(bought);
    pressHeader(0);
    ASSERT_EQ(showing(), PanelId::ChipResource);
    EXPECT_EQ(placeholder(PanelId::ChipResource)->hadRecord(), bought == 1);
    if (bought) {
      EXPECT_EQ(placeholder(PanelId::ChipResource)->recordFrom(), PanelId::AssistFriendListView);
      EXPECT_EQ(placeholder(PanelId::ChipResource)->recordPayload(), 0);
    }
  }
  // A record of any other panel leaves no way back but panel 0.
  open(PanelId::AssistFriendListView, PanelId::TeamLayer, 5);
  EXPECT_EQ(helperChoice()->returnPanel(), 0);
}

TEST_F(AssistFriendListViewTest, TheTutorialsFirstStepPointsAtTheListAndGoesOnExit) {
  testsupport::RecordingGuide* made = nullptr;
  testsupport::recordGuides(&made);
  // The tutorial state and the recording maker have to be set before the panel opens, because the
  // guide is made on entry.
  g->bGuideOver = false;
  g->newStep = 1;
  open(PanelId::AssistFriendListView, PanelId::GameLevelLayer, kScene);
  ASSERT_NE(made, nullptr);
  // The guide hangs on the scene and not on the panel, so it would outlast the panel if leaving
  // did not remove it.
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), made);
  const int bgHeight = static_cast<int>(helperChoice()->background()->contentSize().height);
  // The second number is measured from the background's height: a height of 960 would give 808.
  EXPECT_EQ(made->rect, (std::vector<int>{160, bgHeight - 152, 530, 180}));
  EXPECT_EQ(made->key, (std::vector<int>{PanelId::AssistFriendListView, 1}));
  switchPanel(PanelId::ChipResource);
  frames.step();
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), nullptr);
  g->bGuideOver = true;
  // The maker was handed the address of the local variable made, so it is taken down before the
  // test ends.
  setGuideOverlayMaker(nullptr);
}

}  // namespace
}  // namespace campaigntest
