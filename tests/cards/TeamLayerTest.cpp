// The team panel (12): dragging cards between the slots and what reaches
// the server, taps, the leadership and star rows, the growth buttons with
// their refusals and records, and the refine gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardsPanelTest.h"
#include "cards/EvolveLayer.h"
#include "cards/SkillReplaceLayer.h"
#include "cards/SuccinctLayer.h"
#include "cards/TeamLayer.h"
#include "cards/UpLVLayer.h"
#include "control/CardUI.h"
#include "control/PanelIds.h"
#include "control/WeaponSprite.h"
#include "core/LMTeam.h"
#include "core/OwnCardData.h"
#include "core/UserInfoRecords.h"
#include "items/SelWeaponLayer.h"
#include "support/EditionSizes.h"
#include "trestle/assets/Texture.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/testing/NodeQuery.h"

namespace cardstest {
namespace {

using trestle::Point;
using trestle::TouchInjector;

// Drives the team panel by touches at the portraits' places and by button tags, over a world of
// six cards. Each test sets its line-up before opening the panel, and a drag is then judged three
// ways: the order in g->team, the requests in sent(), and where the portrait comes to rest.
// Card-list pushes and the user record are delivered as messages, so refreshes run while the panel
// is open. Card ids are slot number plus one in a full team, which makes swaps easy to read.
class TeamTest : public CardsPanelTest {
 protected:
  void SetUp() override {
    CardsPanelTest::SetUp();
    // Costs 10, 12, 8, 0, 15 in slots 0-4; card 6 is not in the line-up.
    const int costs[] = {10, 12, 8, 0, 15};
    // The last number of each list is the card's leadership cost. All five cards together need 10
    // + 12 + 8 + 0 + 15 = 45 of the leader's 60.
    for (int i = 0; i < 5; ++i) addCard(i + 1, 1001, {5, 30, 20, 0, costs[i]});
    addCard(6, 1002);
    user().nLeader = 60;
    user().nBattlePower = 4321;
    // One level short of the refine gate, so a test can open it by adding a single level.
    user().cbLevel = 49;
  }
  TeamLayer* team() const { return panel<TeamLayer>(PanelId::TeamLayer); }
  // Taken from the portrait's present position, so it must be asked for again once the row has
  // moved.
  Point centre(int slot) const { return TouchInjector::worldCentre(team()->portrait(slot)); }
  void drag(int from, Point to) {
    touch.drag(centre(from), to, 6, 0.2);
    frames.step();
  }
  std::vector<int> lineUp() const { return std::vector<int>(g->team->id, g->team->id + LMTeam::kPositions); }
  int litStars() const {
    int n = 0;
    // A star counts as lit by its picture, not by being there: a missing star or one with another
    // texture is left out.
    for (int i = 0; i < TeamLayer::kStars; ++i)
      if (team()->star(i) && team()->star(i)->texture() &&
          team()->star(i)->texture()->name() == TeamLayer::kStar)
        ++n;
    return n;
  }
};

TEST_F(TeamTest, DraggingTheCaptainOntoSlot3SwapsAndSendsTheNewCaptain) {
  setTeam({1, 2, 3, 4, 5});
  open(PanelId::TeamLayer);
  drag(0, centre(3));
  EXPECT_EQ(lineUp(), (std::vector<int>{4, 2, 3, 1, 5}));
  // The request names card 4, the one that now stands in slot 0, not the card that was dragged.
  EXPECT_EQ(sent(), std::vector<Bytes>{captainRequest(4)});
  // The selection follows the dragged card to its new slot.
  EXPECT_EQ(team()->selectedSlot(), 3);
  EXPECT_EQ(team()->portrait(3)->position(), team()->home(3)) << "the row is rebuilt at home";

  // Slots 1 and 2 trade cards in the local line-up only; the request is tied to a change in slot
  // 0.
  drag(1, centre(2));
  EXPECT_EQ(lineUp(), (std::vector<int>{4, 3, 2, 1, 5}));
  EXPECT_TRUE(sent().empty()) << "the captain did not change";
}

TEST_F(TeamTest, ADropOnAnEmptySlotOrOffTheSlotsSnapsBack) {
  setTeam({1, 2, 3, -1, -1});
  open(PanelId::TeamLayer);
  // The first target is a slot without a card, the second a point outside the slots; both must
  // leave the line-up as it was.
  for (Point to : {centre(4), Point(360, 300)}) {
    drag(0, to);
    EXPECT_EQ(lineUp(), (std::vector<int>{1, 2, 3, -1, -1}));
    EXPECT_EQ(team()->portrait(0)->position(), team()->home(0));
  }
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(showing(), PanelId::TeamLayer);
}

TEST_F(TeamTest, ASmallSidewaysMoveIsATapWhateverTheVerticalMove) {
  setTeam({1, 2, 3, 4, 5});
  open(PanelId::TeamLayer);
  const Point from = centre(2);
  // Only the sideways distance decides between tap and drag: 6 across is a tap even with 250 down.
  drag(2, Point(from.x + 6, from.y - 250));
  EXPECT_EQ(team()->selectedSlot(), 2) << "the first tap selects";
  EXPECT_EQ(lineUp(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(team()->portrait(2)->position(), team()->home(2));
  EXPECT_EQ(details.shownIds, 0);
  touch.tap(centre(2));
  frames.step();
  EXPECT_EQ(details.shownIds, 1) << "a tap on the selected slot opens its card";
  // Slot 2 holds card 3, and that id reaches the detail view.
  EXPECT_EQ(details.lastShownId, 3);
  EXPECT_TRUE(sent().empty());
}

TEST_F(TeamTest, ATapOnAnEmptySlotOpensThePicker) {
  setTeam({1, 2, -1, -1, -1});
  open(PanelId::TeamLayer);
  // One tap is enough on an empty slot, while a filled one has to be selected before its card
  // opens.
  touch.tap(centre(3));
  frames.step();
  ASSERT_EQ(showing(), PanelId::SelUpCardLayer);
}

TEST_F(TeamTest, LeadershipStrengthAndStars) {
  setTeam({1, 2, 3, 4, 5});
  g->ownCardData->getUserCardById(1)->cbStarLevel = 55;
  g->ownCardData->getUserCardById(2)->cbStarLevel = 72;
  g->ownCardData->getUserCardById(3)->cbStarLevel = 90;
  open(PanelId::TeamLayer);
  EXPECT_EQ(team()->leaderLabel()->string(), "45/60");
  EXPECT_EQ(team()->strengthLabel()->string(), "4321");
  EXPECT_EQ(team()->nameLabel()->string(), "卡1001");
  // Star code 55 lights five stars, 72 lights four and 90 lights six, so the count cannot be taken
  // from the tens digit.
  EXPECT_EQ(litStars(), 5);
  for (int slot : {1, 2}) {
    touch.tap(centre(slot));
    frames.step();
    EXPECT_EQ(litStars(), slot == 1 ? 4 : 6) << slot;
  }

  user().nBattlePower = 5000;
  // The record travels as its first 85 bytes. The new strength must appear on the open panel
  // without entering it again.
  ASSERT_TRUE(deliver(PayloadWriter(20001).raw(
      Bytes(reinterpret_cast<const uint8_t*>(&user()), reinterpret_cast<const uint8_t*>(&user()) + 85))));
  EXPECT_EQ(team()->strengthLabel()->string(), "5000");
}

// The card's name and the weapon caption head the attribute board: on the
// edition's board they stand inside its upper edge.
TEST_F(TeamTest, TheBoardsCaptionsStandInsideTheEditionsBoard) {
  // Declared before the panel opens, so that the layout is built from these sizes.
  testsupport::declareEditionSizes(assets());
  setTeam({1, 2, 3, 4, 5});
  open(PanelId::TeamLayer);
  const trestle::Sprite* board = nullptr;
  // The board is recognised by its texture name; should several sprites share it, the last one
  // found is measured.
  for (const trestle::Sprite* s : trestle::NodeQuery::findAll<trestle::Sprite>(team()))
    if (s->texture() && s->texture()->name() == TeamLayer::kArea) board = s;
  ASSERT_NE(board, nullptr);
  const trestle::Rect area = trestle::NodeQuery::worldRect(board);
  const trestle::Node* captions[] = {team()->nameLabel(), trestle::NodeQuery::findText(team(), "法宝")};
  for (const trestle::Node* caption : captions) {
    ASSERT_NE(caption, nullptr);
    const trestle::Rect box = trestle::NodeQuery::worldRect(caption);
    EXPECT_LE(box.maxY(), area.maxY()) << "a caption crosses the board's upper edge";
    EXPECT_GE(box.minX(), area.minX());
    EXPECT_LE(box.maxX(), area.maxX());
  }
}

TEST_F(TeamTest, ButtonsRefuseOrOpenTheirPanelsWithTheCard) {
  setTeam({1, 2, 3, -1, -1});
  UserCard_V5* top = g->ownCardData->getUserCardById(2);
  // Card 2 is put at its maximum level and card 3 loses its evolution target before the panel
  // opens, so each refusal has a card of its own.
  top->cbLevel = top->cbMaxLevel;
  g->ownCardData->getUserCardById(3)->nEvoluteTarget = -1;
  open(PanelId::TeamLayer);

  struct Case {
    int slot, tag;
    const char* toast;  // null: opens `panel` with {12, card}
    // Stays 0 in the rows that expect a toast; the loop moves on before reading it.
    int panel;
  } cases[] = {
      {1, TeamLayer::kUpgradeTag, "卡牌已经是最大等级，无法升级", 0},
      {2, TeamLayer::kEvolveTag, "卡牌无法进化", 0},
      {0, TeamLayer::kUpgradeTag, nullptr, PanelId::UpLVLayer},
      {0, TeamLayer::kEvolveTag, nullptr, PanelId::EvolveLayer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Cases that succeed leave the team panel, so each round enters it afresh.
    open(PanelId::TeamLayer);
    // Tapping the slot that is already selected would open the card's details instead, hence the
    // guard.
    if (c.slot != team()->selectedSlot()) {
      touch.tap(centre(c.slot));
      frames.step();
    }
    ASSERT_EQ(team()->selectedSlot(), c.slot);
    press(team(), c.tag);
    if (c.toast) {
      EXPECT_EQ(showing(), PanelId::TeamLayer);
      EXPECT_EQ(textOf(team()->toast()), c.toast);
      continue;
    }
    // The growth panel took {12, card}: its return panel and its target.
    ASSERT_EQ(showing(), c.panel);
    // The two growth panels are separate classes, so each needs its own typed lookup for the same
    // two checks.
    if (c.panel == PanelId::UpLVLayer) {
      EXPECT_EQ(panel<UpLVLayer>(c.panel)->returnPanel(), PanelId::TeamLayer);
      EXPECT_EQ(panel<UpLVLayer>(c.panel)->target(), 1);
    } else {
      EXPECT_EQ(panel<EvolveLayer>(c.panel)->returnPanel(), PanelId::TeamLayer);
      EXPECT_EQ(panel<EvolveLayer>(c.panel)->target(), 1);
    }
  }

  open(PanelId::TeamLayer);
  press(team(), TeamLayer::kDetailTag);
  EXPECT_EQ(details.lastShownId, 1);
  press(team(), TeamLayer::kPickTag);
  ASSERT_EQ(showing(), PanelId::SelUpCardLayer);
  open(PanelId::TeamLayer);
  press(team(), 2);
  ASSERT_EQ(showing(), PanelId::SkillReplaceLayer);
  EXPECT_EQ(panel<SkillReplaceLayer>(PanelId::SkillReplaceLayer)->cardItemId(), -1) << "no card handed";
  // Only the evolution panel's own collection-status request.
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20046)});
}

TEST_F(TeamTest, TheWeaponIconOpensTheCarriedWeaponOrThePicker) {
  setTeam({1, 2, -1, -1, -1});
  g->ownCardData->getUserCardById(2)->nEquipWeaponID = 77;
  // Card 1 in slot 0 carries no weapon and leads to the picker; card 2 in slot 1 carries weapon 77
  // and leads to its details.
  for (int slot : {0, 1}) {
    open(PanelId::TeamLayer);
    if (slot == 1) {
      touch.tap(centre(1));
      frames.step();
    }
    touch.tapNode(team()->weaponIcon());
    frames.step();
    const int expected = slot == 0 ? PanelId::SelWeaponLayer : PanelId::WeaponDetailLayer;
    ASSERT_EQ(showing(), expected);
  }
  // The last round ended on the weapon's details with slot 1 selected; a new entry starts from
  // slot 0 and reaches the picker again.
  open(PanelId::TeamLayer);
  touch.tapNode(team()->weaponIcon());
  frames.step();
  auto* picker = panel<SelWeaponLayer>(PanelId::SelWeaponLayer);
  EXPECT_EQ(picker->mode(), weaponrules::PickerMode::Equipping);
  EXPECT_EQ(picker->modeId(), PanelId::TeamLayer);
}

TEST_F(TeamTest, RefiningOpensFromLevel50) {
  setTeam({1, 2, -1, -1, -1});
  open(PanelId::TeamLayer);
  // Grey is only a look: the button still takes the touch and answers with the level needed.
  EXPECT_EQ(team()->refineButton()->color(), trestle::Color3(166, 166, 166));
  touch.tapNode(team()->refineButton());
  frames.step();
  EXPECT_EQ(showing(), PanelId::TeamLayer);
  EXPECT_EQ(textOf(team()->toast()), "50级开启洗练，加油升级吧!");

  user().cbLevel = 50;
  // Another panel is opened in between so that the team panel is entered anew with level 50 and
  // colours its button again.
  open(PanelId::GodsLayer);
  open(PanelId::TeamLayer);
  EXPECT_EQ(team()->refineButton()->color(), trestle::Color3(255, 255, 255));
  touch.tapNode(team()->refineButton());
  frames.step();
  ASSERT_EQ(showing(), PanelId::SuccinctLayer);
  auto* refine = panel<SuccinctLayer>(PanelId::SuccinctLayer);
  EXPECT_EQ(refine->returnPanel(), PanelId::TeamLayer);
  EXPECT_EQ(refine->cardItemId(), 1);
}

TEST_F(TeamTest, ACardListPushRefreshesTheSelectedCardFromTheNewRecords) {
  setTeam({1, 2, -1, -1, -1});
  open(PanelId::TeamLayer);
  // Copies, not pointers: the push replaces the stored records, and the new values are prepared
  // outside them.
  std::vector<UserCard_V5> fresh{*g->ownCardData->getUserCardById(1), *g->ownCardData->getUserCardById(2)};
  fresh[0].nCardID = 1002;
  fresh[0].cbStarLevel = 40;
  ASSERT_TRUE(pushCards(fresh));
  frames.step();
  EXPECT_EQ(team()->nameLabel()->string(), "卡1002");
  // After the refresh the portraits must still answer touches, not just show new texts.
  touch.tap(centre(1));
  frames.step();
  EXPECT_EQ(team()->selectedSlot(), 1);
}

TEST_F(TeamTest, BeforeTheUserRecordPushesFindTheHeaderAloneAndTheRecordBuildsTheScreen) {
  setTeam({1, 2, -1, -1, -1});
  // Copied by value because the record it comes from is deleted on the next line.
  const tagUserInfo record = user();
  delete g->userData;
  // Cleared after the delete, so that code testing the pointer finds no record rather than a freed
  // one.
  g->userData = nullptr;
  open(PanelId::TeamLayer);
  EXPECT_EQ(team()->nameLabel(), nullptr) << "no screen without the user record";
  // A card list arriving with no user record must leave the panel open and build nothing.
  ASSERT_TRUE(pushCards({*g->ownCardData->getUserCardById(1), *g->ownCardData->getUserCardById(2)}));
  frames.step();
  EXPECT_EQ(showing(), PanelId::TeamLayer);
  EXPECT_EQ(team()->nameLabel(), nullptr);

  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  ASSERT_TRUE(deliver(PayloadWriter(20001).raw(Bytes(bytes, bytes + 85))));
  frames.step();
  ASSERT_NE(team()->nameLabel(), nullptr) << "the user record builds the screen";
  EXPECT_EQ(team()->nameLabel()->string(), "卡1001");
  EXPECT_EQ(team()->strengthLabel()->string(), "4321");
  // Cards 1 and 2 cost 10 + 12 = 22; the three empty slots add nothing.
  EXPECT_EQ(team()->leaderLabel()->string(), "22/60");
  // The same push as before, now with a screen to refresh, which must keep working.
  ASSERT_TRUE(pushCards({*g->ownCardData->getUserCardById(1), *g->ownCardData->getUserCardById(2)}));
  frames.step();
  EXPECT_EQ(team()->nameLabel()->string(), "卡1001");
  press(team(), TeamLayer::kPickTag);
  EXPECT_EQ(showing(), PanelId::SelUpCardLayer);
}

}  // namespace
}  // namespace cardstest
