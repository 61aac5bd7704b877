// The card picker (22): its modes from the entry record, the team rules
// and the saved line-up on the wire, the feeding and evolution hand-backs,
// the detail popup from a row's picture and the card-list push.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardsPanelTest.h"
#include "cards/EvolveLayer.h"
#include "cards/SelUpCardLayer.h"
#include "cards/UpLVLayer.h"
#include "control/CMenuUi.h"
#include "control/IGuideOverlay.h"
#include "control/PanelIds.h"
#include "core/BattleCardID.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/UserInfoRecords.h"
#include "support/RecordingGuide.h"
#include "trestle/nodes/MenuItem.h"

namespace cardstest {
namespace {

using cardrules::PickerMode;
using Ids = std::vector<int32_t>;

// Opens the picker from different senders and checks what it lists, which ticks it accepts and
// what it hands back. The sender and payload set the mode: the team mode edits the line-up and
// saves it on confirm, while feeding and evolution return item ids to the panel that asked. Rows
// follow the candidate list, so in team mode row 4 is card 5, and when feeding card 5 row 0 is
// card 6. The shared line-up and leadership limit give the team tests their numbers.
class CardPickerTest : public CardsPanelTest {
 protected:
  void SetUp() override {
    CardsPanelTest::SetUp();
    // 1-4 in the line-up (slots 0-3), 5-12 free; 7 and 8 are cards of 1001
    // with upgrade 0 beside 1's own base card, 9 is upgraded.
    addCard(1, 1001, {5, 30, 20, 0, 10});
    addCard(2, 1002, {5, 30, 20, 0, 12});
    addCard(3, 1002, {5, 30, 20, 0, 8});
    // Costs nothing, so this card can leave and rejoin the team without changing the leadership
    // total.
    addCard(4, 1002, {5, 30, 20, 0, 0});
    addCard(5, 1002, {5, 30, 20, 0, 15});
    addCard(6, 1002, {5, 30, 20, 0, 16});
    addCard(7, 1001);
    addCard(8, 1001);
    addCard(9, 1001, {5, 30, 20, 1});
    // These bring the total to twelve cards, enough for the team list to need a second page.
    for (int id = 10; id <= 12; ++id) addCard(id, 1002);
    // Both helpers get the same four cards; the confirm test later reads the saved line-up from
    // battleCardId as well as from team.
    setSlots({1, 2, 3, 4});
    setTeam({1, 2, 3, 4});
    // The last number of each card is its leadership cost: 10 + 12 + 8 + 0 = 30 is used, which
    // leaves 15.
    user().nLeader = 45;
  }
  SelUpCardLayer* picker() const { return panel<SelUpCardLayer>(PanelId::SelUpCardLayer); }
  PageTableView* table() const { return picker()->table(); }
  // The list handed to panel `id` with its record, or null.
  UpLVLayer* levelUp() const { return dynamic_cast<UpLVLayer*>(panels->getNodeById(PanelId::UpLVLayer)); }
  EvolveLayer* evolve() const {
    return dynamic_cast<EvolveLayer*>(panels->getNodeById(PanelId::EvolveLayer));
  }
};

TEST_F(CardPickerTest, ModesFromTheRecord) {
  // For feeding, the payload is the card being fed, so 5 is missing along with the line-up. For
  // evolution of 7, a candidate must be another 1001 card at upgrade 0 outside the line-up: 1 is
  // in it and 9 is upgraded, which leaves 8.
  struct Case {
    const char* name;
    int from, payload;
    PickerMode mode;
    const char* mid;
    Ids candidates, ticked;
    bool resetShown;
  } cases[] = {
      {"team",
       PanelId::TeamLayer,
       0,
       PickerMode::Team,
       "tidyCardStr",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {1, 2, 3, 4},
       false},
      {"main page",
       PanelId::MainPageLayer,
       0,
       PickerMode::Team,
       "tidyCardStr",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {1, 2, 3, 4},
       false},
      {"feeding",
       PanelId::UpLVLayer,
       5,
       PickerMode::Feed,
       "cardDepleteStr",
       {6, 7, 8, 9, 10, 11, 12},
       {},
       true},
      {"evolution", PanelId::EvolveLayer, 7, PickerMode::Evolve, "cardDepleteStr", {8}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Another panel is shown between cases so that the picker is entered afresh each time. When
    // the main page is itself the sender, GodsLayer takes that place.
    open(c.from == PanelId::MainPageLayer ? PanelId::GodsLayer : PanelId::MainPageLayer);
    open(PanelId::SelUpCardLayer, c.from, c.payload);
    EXPECT_EQ(picker()->mode(), c.mode);
    EXPECT_STREQ(picker()->getMidStr(), c.mid);
    EXPECT_EQ(picker()->candidates(), c.candidates);
    EXPECT_EQ(picker()->selection(), c.ticked);
    ASSERT_NE(picker()->menu(), nullptr);
    EXPECT_EQ(picker()->menu()->getItemByTag(SelUpCardLayer::kResetTag)->isVisible(), c.resetShown);
    ASSERT_NE(picker()->leaderLabel(), nullptr);
    // Visibility is read from the label's parent, as the whole leadership line is hidden outside
    // the team mode.
    EXPECT_EQ(picker()->leaderLabel()->parent()->isVisible(), c.mode == PickerMode::Team);
    if (c.mode == PickerMode::Team) {
      EXPECT_EQ(picker()->leaderLabel()->string(), "30/45");
      ASSERT_NE(rowOf(table(), 0), nullptr);
      EXPECT_TRUE(rowOf(table(), 0)->isSelected());
      // Row 4 is card 5, the first one outside the line-up.
      EXPECT_FALSE(rowOf(table(), 4)->isSelected());
      EXPECT_EQ(table()->pageCount(), 2);
    }
  }
}

TEST_F(CardPickerTest, NoRecordKeepsTheModeAndAnotherSenderChangesNothing) {
  open(PanelId::SelUpCardLayer, PanelId::UpLVLayer, 5);
  open(PanelId::GodsLayer);
  // Opened without a record, the picker keeps both the mode and the payload: card 5 is still left
  // out of the list.
  open(PanelId::SelUpCardLayer);
  EXPECT_EQ(picker()->mode(), PickerMode::Feed);
  EXPECT_EQ(picker()->candidates(), (Ids{6, 7, 8, 9, 10, 11, 12}));
  open(PanelId::GodsLayer);
  // GodsLayer is no known sender, so its payload 9 is ignored and card 9 stays in the list.
  open(PanelId::SelUpCardLayer, PanelId::GodsLayer, 9);
  EXPECT_EQ(picker()->mode(), PickerMode::Feed);
  EXPECT_EQ(picker()->openerId(), PanelId::UpLVLayer);
}

TEST_F(CardPickerTest, TeamRules) {
  open(PanelId::SelUpCardLayer, PanelId::TeamLayer, 0);
  // 30 of 45 used: 5 (15) fits exactly, then 6 (16) is above the limit.
  tapRow(table(), 4);
  EXPECT_EQ(picker()->selection(), (Ids{1, 2, 3, 4, 5}));
  EXPECT_EQ(picker()->leaderLabel()->string(), "45/45");
  EXPECT_TRUE(rowOf(table(), 4)->isSelected());
  // Unticking card 4 brings the count down to four but keeps the total at 45. The next tap is
  // therefore refused for leadership (45 + 16 = 61) and not for the number of cards.
  tapRow(table(), 3);
  tapRow(table(), 5);
  EXPECT_EQ(messages(), std::vector<std::string>{"领导力不足"});
  EXPECT_EQ(picker()->selection(), (Ids{1, 2, 3, 5}));
  frames.advance(2);
  EXPECT_TRUE(messages().empty()) << "the box closes after a second";
  // A card ticked again goes to the end, so 4 now follows 5. The order matters because the first
  // entry becomes captain.
  tapRow(table(), 3);
  EXPECT_EQ(picker()->selection(), (Ids{1, 2, 3, 5, 4}));
  tapRow(table(), 6);
  EXPECT_EQ(picker()->selection(), (Ids{1, 2, 3, 5, 4}));
  EXPECT_EQ(messages(), std::vector<std::string>{"最多选择五张卡牌"});
  frames.advance(2);

  // These rows untick 2, 3, 5 and 4 and leave card 1, whose own untick must then be refused: a
  // team is never empty.
  for (unsigned row : {1u, 2u, 4u, 3u}) tapRow(table(), row);
  EXPECT_EQ(picker()->selection(), (Ids{1}));
  EXPECT_TRUE(messages().empty());
  tapRow(table(), 0);
  EXPECT_EQ(picker()->selection(), (Ids{1}));
  EXPECT_EQ(messages(), std::vector<std::string>{"至少要选择一张卡牌"});
  EXPECT_TRUE(sent().empty());
}

TEST_F(CardPickerTest, ConfirmSavesTheLineUpWithTheFirstTickedCardAsCaptain) {
  open(PanelId::TeamLayer);
  open(PanelId::SelUpCardLayer, PanelId::TeamLayer, 0);
  tapRow(table(), 0);  // the captain leaves
  // Row 6 is card 7, added at the end, so the selection becomes 2, 3, 4, 7.
  tapRow(table(), 6);
  press(picker(), SelUpCardLayer::kConfirmTag);
  // The formation goes first, padded with -1 to six slots, and the captain request follows with
  // the first ticked card.
  EXPECT_EQ(sent(), (std::vector<Bytes>{formationRequest({2, 3, 4, 7, -1, -1}), captainRequest(2)}));
  EXPECT_EQ(showing(), PanelId::TeamLayer);
  EXPECT_EQ(g->battleCardId->battleCard[3], 7);
  EXPECT_EQ(g->team->id[0], 2);
  EXPECT_EQ(g->team->id[4], -1);
}

TEST_F(CardPickerTest, TeamReturnGoesBackToTheOpenerUnchanged) {
  open(PanelId::MainPageLayer);
  open(PanelId::SelUpCardLayer, PanelId::MainPageLayer, 0);
  // Ticks card 5, which would fill team slot 4 if the return saved it.
  tapRow(table(), 4);
  // Tag 0 is the header's return.
  press(picker(), 0);
  EXPECT_EQ(showing(), PanelId::MainPageLayer);
  EXPECT_EQ(g->team->id[4], -1);
  EXPECT_TRUE(sent().empty());
}

TEST_F(CardPickerTest, FeedingHandsBackAtTheFifthTickAndReturnHandsAnEmptyList) {
  open(PanelId::SelUpCardLayer, PanelId::UpLVLayer, 5);
  // The list starts at card 6, so these rows are cards 9, 6, 7 and 12. Four ticks must not close
  // the picker; the fifth, card 8, does so without a confirm.
  for (unsigned row : {3u, 0u, 1u, 6u}) tapRow(table(), row);
  EXPECT_EQ(showing(), PanelId::SelUpCardLayer);
  tapRow(table(), 2);
  ASSERT_EQ(showing(), PanelId::UpLVLayer);
  // The level-up panel took the list into its slots in the order of ticking.
  EXPECT_EQ(levelUp()->slots(), (uplvrules::Slots{9, 6, 7, 12, 8}));

  open(PanelId::SelUpCardLayer, PanelId::UpLVLayer, 5);
  // Card 6 is ticked when the return is pressed; it must be dropped, not handed over as a list of
  // one.
  tapRow(table(), 0);
  press(picker(), 0);
  ASSERT_EQ(showing(), PanelId::UpLVLayer);
  // The return hands an empty list, which keeps the slots.
  EXPECT_EQ(levelUp()->slots(), (uplvrules::Slots{9, 6, 7, 12, 8}));
  EXPECT_TRUE(sent().empty());
}

TEST_F(CardPickerTest, EvolutionHandsBackAtTheFirstTick) {
  open(PanelId::SelUpCardLayer, PanelId::EvolveLayer, 7);
  // Confirming with nothing ticked only shows the message and stays on the picker.
  press(picker(), SelUpCardLayer::kConfirmTag);
  EXPECT_EQ(messages(), std::vector<std::string>{"至少要选择一张卡牌"});
  EXPECT_EQ(showing(), PanelId::SelUpCardLayer);
  frames.advance(2);
  tapRow(table(), 0);
  ASSERT_EQ(showing(), PanelId::EvolveLayer);
  EXPECT_EQ(evolve()->pickedItemId(), 8);

  open(PanelId::SelUpCardLayer, PanelId::EvolveLayer, 7);
  press(picker(), 0);
  ASSERT_EQ(showing(), PanelId::EvolveLayer);
  EXPECT_EQ(evolve()->pickedItemId(), 8) << "the return's empty list keeps the pick";
}

TEST_F(CardPickerTest, ThePictureOpensThePopupOfTheModeAndLeavesTheTicks) {
  // The popup shows table weapons: the carried weapon goes as its table id.
  g->ownWeaponData = new OwnWeaponData(&g->wareHouse);
  tagNetUserWeapon weapon;
  weapon.nWeaponItemID = 44;
  weapon.nWeaponID = 301;
  g->ownWeaponData->addUserWeapon(weapon);
  g->ownCardData->getUserCardById(8)->nEquipWeaponID = 44;
  open(PanelId::SelUpCardLayer, PanelId::EvolveLayer, 7);
  // A tick in this mode would close the picker at once, so the empty selection and the unchanged
  // panel show that the picture is handled apart from the row.
  tapPicture(table(), 0);
  EXPECT_EQ(details.baseCards, 1);
  EXPECT_EQ(details.lastBaseCard.cardId, 1001);
  EXPECT_EQ(details.lastBaseCard.level, 5);
  EXPECT_EQ(details.lastBaseCard.upgradeLevel, 0);
  EXPECT_EQ(details.lastBaseCard.weaponId, 301);
  EXPECT_EQ(details.lastBaseCard.orderSkillId, -1);
  EXPECT_TRUE(picker()->selection().empty());
  EXPECT_EQ(showing(), PanelId::SelUpCardLayer);

  // In team mode the popup gets the item id of an owned card, whereas the evolution mode passes a
  // base card record.
  open(PanelId::SelUpCardLayer, PanelId::TeamLayer, 0);
  tapPicture(table(), 5);
  EXPECT_EQ(details.shownIds, 1);
  EXPECT_EQ(details.lastShownId, 6);
  EXPECT_EQ(picker()->selection(), (Ids{1, 2, 3, 4}));
}

TEST_F(CardPickerTest, ACardListPushRebuildsTheListOnPageOne) {
  open(PanelId::SelUpCardLayer, PanelId::TeamLayer, 0);
  // A drag to the left across the list; pages count from 0, so the second page is number 1.
  touch.drag(trestle::Point(600, 600), trestle::Point(300, 600), 6, 0.2);
  frames.step();
  ASSERT_EQ(table()->currentPage(), 1) << "the swipe shows page 2";
  std::vector<UserCard_V5> fresh;
  for (int id : {21, 22, 1, 23}) {
    // Every new card copies card 5 and so costs 15, card 1 included, which cost 10 before. The
    // copy must be taken before the push replaces the owned cards.
    UserCard_V5 c = *g->ownCardData->getUserCardById(5);
    c.nItemID = id;
    fresh.push_back(c);
  }
  ASSERT_TRUE(pushCards(fresh));
  frames.step();
  EXPECT_EQ(picker()->candidates(), (Ids{1, 21, 22, 23})) << "the line-up's card first";
  EXPECT_EQ(table()->currentPage(), 0);
  EXPECT_EQ(table()->pageCount(), 1);
  EXPECT_EQ(rowIds(table()), (std::vector<int>{1, 21, 22, 23})) << "rows from the new records";
  tapRow(table(), 2);
  // Cards 2, 3 and 4 are no longer owned but stay in the selection and keep their places, so 22
  // becomes the fifth entry.
  EXPECT_EQ(picker()->selection(), (Ids{1, 2, 3, 4, 22}));
  EXPECT_EQ(picker()->leaderLabel()->string(), "30/45") << "gone cards cost nothing: 15 + 15";
}

TEST_F(CardPickerTest, TheTutorialPointsAtTheListThenAtConfirmAndStep5CommitsStep6) {
  std::vector<testsupport::RecordingGuide*> made;
  testsupport::recordGuides(&made);
  g->bGuideOver = false;
  // Step 5 ticks card 6 at cost 16, which would bring the total to 46 and be refused under the
  // fixture's limit of 45.
  user().nLeader = 100;
  struct Case {
    int step;
    std::vector<int> rect;
    std::vector<Bytes> sent;
  } cases[] = {{3, {160, 1000 - 150, 530, 165}, {}},
               {5, {160, 166, 530, 170}, {PayloadWriter(10011).u8(6).bytes()}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Guides from the previous case would otherwise still be in the list when it is checked for
    // being empty.
    made.clear();
    g->newStep = c.step;
    open(PanelId::TeamLayer);
    open(PanelId::SelUpCardLayer, PanelId::TeamLayer, 0);
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.back()->rect, c.rect);
    EXPECT_EQ(made.back()->key, (std::vector<int>{PanelId::SelUpCardLayer, 0}));
    // Opening the panels may already have made several guides, so the tick is measured as one more
    // than this count.
    const size_t before = made.size();
    tapRow(table(), c.step == 3 ? 4u : 5u);
    ASSERT_EQ(made.size(), before + 1) << "the tick points at confirm";
    EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), made.back());
    EXPECT_EQ(sent(), c.sent);
    // The next case again starts from the line-up of four.
    setTeam({1, 2, 3, 4});
  }
  // The recording maker was given the address of the local list, so it must be removed before that
  // list goes out of scope.
  setGuideOverlayMaker(nullptr);
}

}  // namespace
}  // namespace cardstest
