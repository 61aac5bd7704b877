// The weapon picker (16): its three modes from the entry record, the
// material hand-over to the upgrade, the pick-all, the sale with its
// four-star question and its reply, and the tutorial's step 6.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsWorld.h"
#include "control/IGuideOverlay.h"
#include "control/MessageBoxLayer.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/ToastLayer.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "items/SelWeaponLayer.h"
#include "control/WeaponUI.h"
#include "items/UpWeapon.h"
#include "support/RecordingGuide.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace itemstest {
namespace {

using trestle::NodeQuery;

using FakeGuide = testsupport::RecordingGuide;

// Expected sale request: the number 20014, then the item ids in the order given. The order
// matters, as the picker sends its selection in tap order: rows 1 and 0 give 2, 1.
Bytes sellRequest(const std::vector<int>& ids) {
  PayloadWriter w(20014);
  for (int id : ids) w.i32(id);
  return w;
}

// Fixture with seven weapons, six of them on offer. Selections, lists and requests use the item
// ids 1 to 7, not the weapon table's ids, while row() and tapRows() count rows from 0. When
// nothing is hidden, row i shows item i + 1.
class PickerTest : public ItemsWorld {
 protected:
  void SetUp() override {
    ItemsWorld::SetUp();
    // 1 to 6 free, 7 carried; stars 1, 2, 3, 4, 1, 2, 1.
    const int ids[] = {101, 201, 301, 401, 101, 201, 101};
    for (int i = 1; i <= 7; ++i) addWeapon(i, ids[i - 1]);
    // Card 50 carries weapon 7, which keeps it out of the lists though it still counts in the
    // holder. The same card id serves as the payload when a test equips.
    addCard(50, 1001, 7);
  }
  void TearDown() override {
    // The tutorial tests install makers that capture a local variable of the test body by
    // reference. That variable is gone by now, so the maker must not stay installed for the next
    // test.
    setGuideOverlayMaker(nullptr);
    ItemsWorld::TearDown();
  }
  SelWeaponLayer* picker() const { return panel<SelWeaponLayer>(PanelId::SelWeaponLayer); }
  // The index is a place in the current list, not an item id: with target 3 hidden, row 2 shows
  // item 4. A picker without a table or a row past the end gives null.
  WeaponUI* row(unsigned i) const {
    trestle::RefArray* rows = picker()->table() ? picker()->table()->rows() : nullptr;
    return rows && i < rows->count() ? dynamic_cast<WeaponUI*>(rows->at(i)) : nullptr;
  }
  // Taps in the order given, which becomes the order of the selection. Each row is looked up
  // afresh, so no cell pointer is kept across a rebuilt table. These are real touches, so a toast
  // lying over the rows can take them.
  void tapRows(std::initializer_list<unsigned> rows) {
    for (unsigned i : rows) {
      ASSERT_NE(row(i), nullptr) << i;
      touch.tapNode(row(i));
      frames.step();
    }
  }
  // Calls the menu handler directly, so unlike tapRows it does not depend on what covers the
  // button. Tag 0 is the way back.
  void pressTag(int tag) {
    picker()->menuCallBack(nullptr, menuTagArg(tag));
    frames.step();
  }
  UpWeapon* upgrade() const { return panel<UpWeapon>(PanelId::UpWeapon); }
  // The slots the upgrade took from the record; only the picker's record
  // makes the weapon detail its return panel.
  std::vector<int32_t> handedIds() const {
    // Any other panel on show, or another return panel, yields an empty list. A hand-over that did
    // not happen thus fails the comparison with five ids instead of reading slots left from
    // elsewhere.
    const UpWeapon* up = upgrade();
    if (!up || showing() != PanelId::UpWeapon || up->returnPanel() != PanelId::WeaponDetailLayer) return {};
    return std::vector<int32_t>(up->slots().begin(), up->slots().end());
  }
  std::string toastText() const {
    ToastLayer* t = picker()->toast();
    std::vector<std::string> texts = t ? NodeQuery::texts(t) : std::vector<std::string>{};
    return texts.empty() ? "" : texts.front();
  }
};

// One way into the picker and what it must show. With record false, from and payload are not used.
// The payload's meaning depends on the sender: the target weapon's item id from 17, the card id
// from 12.
struct ModeCase {
  const char* name;
  bool record;
  int from, payload;
  weaponrules::PickerMode mode;
  const char* mid;
  bool right;
  std::vector<int> listed;
};

class PickerModes : public PickerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PickerModes, FromTheRecord) {
  const ModeCase& c = GetParam();
  if (c.record)
    open(PanelId::SelWeaponLayer, c.from, c.payload);
  else
    open(PanelId::SelWeaponLayer);
  EXPECT_EQ(picker()->mode(), c.mode);
  EXPECT_STREQ(picker()->getMidStr(), c.mid);
  if (c.right)
    EXPECT_STREQ(picker()->getRight(), "filtrateStr");
  else
    EXPECT_EQ(picker()->getRight(), nullptr);
  EXPECT_EQ(picker()->listed(), c.listed) << "a carried weapon is never listed";
  ASSERT_NE(picker()->silverLabel(), nullptr);
  // The label's parent is checked because the whole silver strip is hidden outside selling, not
  // just the number in it.
  EXPECT_EQ(picker()->silverLabel()->parent()->isVisible(), c.mode == weaponrules::PickerMode::Selling);
}

// No record and a record from 15 must give the same selling mode, whatever the payload. From 17
// the payload 3 is the target and drops out of the list; from 12 the payload 50 is a card and
// hides nothing. The last argument names each case in the test output.
INSTANTIATE_TEST_SUITE_P(Weapons, PickerModes,
                         ::testing::Values(ModeCase{"no_record",
                                                    false,
                                                    0,
                                                    0,
                                                    weaponrules::PickerMode::Selling,
                                                    "sellWeaponStr",
                                                    true,
                                                    {1, 2, 3, 4, 5, 6}},
                                           ModeCase{"from_the_bag",
                                                    true,
                                                    15,
                                                    9,
                                                    weaponrules::PickerMode::Selling,
                                                    "sellWeaponStr",
                                                    true,
                                                    {1, 2, 3, 4, 5, 6}},
                                           ModeCase{"from_the_upgrade",
                                                    true,
                                                    17,
                                                    3,
                                                    weaponrules::PickerMode::Material,
                                                    "depleteStr",
                                                    false,
                                                    {1, 2, 4, 5, 6}},
                                           ModeCase{"from_the_team",
                                                    true,
                                                    12,
                                                    50,
                                                    weaponrules::PickerMode::Equipping,
                                                    "equipWeaponStr",
                                                    false,
                                                    {1, 2, 3, 4, 5, 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickerTest, TheFifthMaterialGoesToTheUpgradeAtOnce) {
  open(PanelId::SelWeaponLayer, PanelId::UpWeapon, 3);
  // With target 3 hidden the rows are 1, 2, 4, 5, 6, so these taps choose 6, 1, 2, 5. Row 2 then
  // adds item 4, and the five ids arrive in tap order without a confirm.
  tapRows({4, 0, 1, 3});
  EXPECT_EQ(showing(), PanelId::SelWeaponLayer);
  tapRows({2});
  ASSERT_EQ(showing(), PanelId::UpWeapon);
  EXPECT_EQ(handedIds(), (std::vector<int32_t>{6, 1, 2, 5, 4}));
}

TEST_F(PickerTest, ConfirmWithThreeMaterialsPadsWithMinusOneAndReturnKeepsTheTarget) {
  open(PanelId::SelWeaponLayer, PanelId::UpWeapon, 3);
  pressTag(SelWeaponLayer::kConfirmTag);
  EXPECT_EQ(showing(), PanelId::SelWeaponLayer) << "nothing chosen, nothing happens";
  // Rows 2, 0, 1 choose 4, 1, 2. The next tap on row 0 takes 1 out, leaving 4, 2, and the one
  // after appends it again: 4, 2, 1. Two -1 entries fill up the five slots.
  tapRows({2, 0, 1});
  tapRows({0});
  tapRows({0});  // unchosen and chosen again: now last
  pressTag(SelWeaponLayer::kConfirmTag);
  ASSERT_EQ(showing(), PanelId::UpWeapon);
  EXPECT_EQ(handedIds(), (std::vector<int32_t>{4, 2, 1, -1, -1}));

  open(PanelId::SelWeaponLayer, PanelId::UpWeapon, 3);
  // Going back hands over no materials, yet the upgrade must still know its target, which came to
  // the picker as the payload 3.
  pressTag(0);
  ASSERT_EQ(showing(), PanelId::UpWeapon);
  EXPECT_EQ(upgrade()->returnPanel(), PanelId::WeaponDetailLayer);
  EXPECT_EQ(upgrade()->target(), 3);
  EXPECT_EQ(upgrade()->slots(), (upweaponrules::Slots{-1, -1, -1, -1, -1}));
}

TEST_F(PickerTest, ReturnGoesToTheBagWhenSellingAndToTheSenderWhenEquipping) {
  open(PanelId::SelWeaponLayer);
  pressTag(0);
  EXPECT_EQ(showing(), PanelId::WeaponLayer);
  // Any sender but 15 and 17 equips; one standing as a placeholder shows
  // what it was handed.
  const int sender = addPlaceholder();
  open(PanelId::SelWeaponLayer, sender, 50);
  pressTag(0);
  ASSERT_EQ(showing(), sender);
  // The placeholder keeps any record it is handed, so this shows that the sender is opened without
  // one.
  EXPECT_FALSE(placeholder(sender)->hadRecord());
  EXPECT_TRUE(sent().empty());
}

TEST_F(PickerTest, EquippingSendsOneRequestAndReturnsToTheSender) {
  const int sender = addPlaceholder();
  open(PanelId::SelWeaponLayer, sender, 50);
  // A single tap is enough when equipping; there is no confirm. Row 1 is item 2, and the body
  // names the card first, then the weapon: 50, 2.
  tapRows({1});
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20018).i32(50).i32(2).bytes()});
  ASSERT_EQ(showing(), sender);
  EXPECT_FALSE(placeholder(sender)->hadRecord());
  // The request alone must not change the local cards: weapon 2 has no carrier until the server's
  // list arrives.
  EXPECT_EQ(g->ownCardData->getUserCardByWeaponID(2), nullptr) << "the card-list push brings the carrier";
}

TEST_F(PickerTest, PickAllReplacesTheSelectionWithTheOneAndTwoStarWeapons) {
  open(PanelId::SelWeaponLayer);
  // Rows 3 and 2 are items 4 and 3, sold at 400 and 300. Neither may survive the pick-all, which
  // takes items 1, 2, 5 and 6 for 100 + 200 + 100 + 200 = 600.
  tapRows({3, 2});
  EXPECT_EQ(picker()->silverTotal(), 700);
  pressTag(SelWeaponLayer::kPickAllTag);
  EXPECT_EQ(picker()->selection(), (std::vector<int>{1, 2, 5, 6}));
  EXPECT_EQ(picker()->silverTotal(), 600);
  EXPECT_EQ(picker()->silverLabel()->string(), "600");
  ASSERT_NE(row(0), nullptr);
  EXPECT_TRUE(row(0)->isSelected());
  // Row 2 is the three-star weapon chosen by hand before, so its mark has to go along with its id.
  EXPECT_FALSE(row(2)->isSelected());
  pressTag(SelWeaponLayer::kResetTag);
  EXPECT_TRUE(picker()->selection().empty());
  EXPECT_EQ(picker()->silverLabel()->string(), "0");
}

TEST_F(PickerTest, AFourStarWeaponAsksBeforeTheSale) {
  // Answer 1 declines and 0 agrees. Declining comes first, since it leaves all weapons unsold for
  // the second round.
  for (int answer : {1, 0}) {
    SCOPED_TRACE(answer);
    // Passing through the bag makes the second round enter the picker anew. A selection kept from
    // the first round would be unchosen by the same three taps.
    open(PanelId::WeaponLayer);
    open(PanelId::SelWeaponLayer);
    // These rows are items 6, 4 and 1. One four-star weapon among them, item 4, is enough to bring
    // up the question.
    tapRows({5, 3, 0});
    pressTag(SelWeaponLayer::kConfirmTag);
    auto* box = NodeQuery::find<MessageBoxLayer>(scene);
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->text(), SelWeaponLayer::kFourStarQuestion);
    // The question holds the request back; nothing may go out before the answer.
    EXPECT_TRUE(sent().empty());
    box->menuCallBack(nullptr, menuTagArg(answer));
    frames.step();
    if (answer == 0) {
      EXPECT_EQ(sent(), std::vector<Bytes>{sellRequest({6, 4, 1})});
    } else {
      EXPECT_TRUE(sent().empty());
      EXPECT_EQ(picker()->selection(), (std::vector<int>{6, 4, 1}));
    }
  }
}

TEST_F(PickerTest, ASaleWithoutFourStarsGoesAtOnceAndTheReplySettlesIt) {
  open(PanelId::SelWeaponLayer);
  tapRows({1, 0});
  pressTag(SelWeaponLayer::kConfirmTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{sellRequest({2, 1})});

  // Result 0 is a refusal: the toast reports it, and both the chosen ids and their 200 + 100
  // silver stay for another try.
  ASSERT_TRUE(deliver(PayloadWriter(20015).u8(0)));
  EXPECT_EQ(toastText(), "出售失败");
  ASSERT_NE(picker()->toast(), nullptr);
  EXPECT_FALSE(picker()->toast()->isAnimated()) << "the plain toast that a tap closes";
  EXPECT_EQ(picker()->selection(), (std::vector<int>{2, 1}));
  EXPECT_EQ(picker()->silverTotal(), 300);

  // Each answer ends its sale: the next one is sent anew.
  pressTag(SelWeaponLayer::kConfirmTag);
  // sent() hands out what has been queued since its last call, so one entry here is a second
  // request and not the first seen again.
  EXPECT_EQ(sent(), std::vector<Bytes>{sellRequest({2, 1})});
  ASSERT_TRUE(deliver(PayloadWriter(20015).u8(7)));
  EXPECT_EQ(picker()->selection(), (std::vector<int>{2, 1})) << "an unknown result changes nothing";

  pressTag(SelWeaponLayer::kConfirmTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{sellRequest({2, 1})});
  // Only result 1 removes weapons. Seven less the two sold leaves five in the holder, while the
  // list shows four, because carried weapon 7 is counted but not offered.
  ASSERT_TRUE(deliver(PayloadWriter(20015).u8(1)));
  EXPECT_EQ(toastText(), "出售成功");
  EXPECT_EQ(g->ownWeaponData->getUserWeaponById(1), nullptr);
  EXPECT_EQ(g->ownWeaponData->getUserWeaponById(2), nullptr);
  EXPECT_EQ(g->ownWeaponData->count(), 5);
  EXPECT_TRUE(picker()->selection().empty());
  EXPECT_EQ(picker()->silverTotal(), 0);
  EXPECT_EQ(picker()->silverLabel()->string(), "0");
  EXPECT_EQ(picker()->listed(), (std::vector<int>{3, 4, 5, 6}));
}

TEST_F(PickerTest, WhileTheSaleIsOutTheSelectionStaysAndTheReplyRemovesWhatWasSent) {
  open(PanelId::SelWeaponLayer);
  tapRows({1, 0});
  pressTag(SelWeaponLayer::kConfirmTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{sellRequest({2, 1})});

  // Rows, pick-all, reset and confirm wait for the answer.
  tapRows({2});
  // Each of these would change the selection or send a second request if the picker were not
  // waiting. The total stays 300 and the queue, emptied by the check above, stays empty.
  for (int tag : {SelWeaponLayer::kPickAllTag, SelWeaponLayer::kResetTag, SelWeaponLayer::kConfirmTag})
    pressTag(tag);
  EXPECT_EQ(picker()->selection(), (std::vector<int>{2, 1}));
  EXPECT_EQ(picker()->silverTotal(), 300);
  EXPECT_TRUE(sent().empty());

  // A weapon-list push clears the selection; the sale still sold 2 and 1.
  ASSERT_TRUE(deliver(PayloadWriter(20009)
                          .i32(1).i32(101).i32(0).i32(2).i32(201).i32(0).i32(3).i32(301).i32(0)
                          .i32(7).i32(101).i32(0)));
  // The push still contains 1 and 2, so when they vanish below it is the reply's doing. It also
  // leaves out 4, 5 and 6.
  EXPECT_TRUE(picker()->selection().empty());
  // The selection is empty by now, so the reply can only work from the ids remembered when the
  // request went out. Reading the selection instead would leave 1 and 2 in the holder.
  ASSERT_TRUE(deliver(PayloadWriter(20015).u8(1)));
  EXPECT_EQ(g->ownWeaponData->getUserWeaponById(1), nullptr);
  EXPECT_EQ(g->ownWeaponData->getUserWeaponById(2), nullptr);
  EXPECT_NE(g->ownWeaponData->getUserWeaponById(3), nullptr);
  // The push dropped 4 to 6, the reply removed 1 and 2, and 7 is still carried, so only 3 is left
  // to offer.
  EXPECT_EQ(picker()->listed(), (std::vector<int>{3}));
  tapRows({0});  // the sale's toast over the rows takes this tap and keeps it
  EXPECT_TRUE(picker()->selection().empty());

  // A sale whose answer a re-established link lost: the rows let go.
  tapRows({0});
  pressTag(SelWeaponLayer::kConfirmTag);
  EXPECT_EQ(sent(), std::vector<Bytes>{sellRequest({3})});
  // Row 0 is chosen already, so an accepted tap would unchoose it. That it stays chosen shows the
  // lock.
  tapRows({0});
  EXPECT_EQ(picker()->selection(), (std::vector<int>{3})) << "locked";
  ASSERT_TRUE(deliver(PayloadWriter(10006).u8(1)));
  // Takes away whatever the re-established link has queued; its content is of no interest here.
  sent();
  // The same tap as before now unchooses weapon 3, which shows that the lock is gone. The weapon
  // itself stays, since no reply confirmed its sale.
  tapRows({0});
  EXPECT_TRUE(picker()->selection().empty());
  EXPECT_NE(g->ownWeaponData->getUserWeaponById(3), nullptr);
  pressTag(0);  // back
  EXPECT_EQ(showing(), PanelId::WeaponLayer);
}

TEST_F(PickerTest, TutorialStep6sPickPointsAtTheTeamAndCommitsStep7) {
  std::vector<FakeGuide*> made;
  // The list keeps plain pointers to autoreleased overlays and does not own them. Each is
  // therefore examined while it should still be in the scene: made[0] before the tap that brings
  // its successor, made[1] after it.
  setGuideOverlayMaker([&made]() -> IGuideOverlay* {
    auto* guide = new FakeGuide;
    guide->init();
    guide->autorelease();
    made.push_back(guide);
    return guide;
  });
  // Both values are needed for the pointer: the tutorial must be unfinished and stand at step 6.
  g->bGuideOver = false;
  g->newStep = 6;
  open(PanelId::SelWeaponLayer, PanelId::TeamLayer, 50);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->rect, (std::vector<int>{35, 1000 - 160, 670, 180}));
  EXPECT_EQ(made[0]->key, (std::vector<int>{PanelId::SelWeaponLayer, 0}));
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), made[0]);

  // One tap equips, replaces the pointer, finishes the tutorial and changes the panel. The new
  // overlay is keyed to the team panel and hangs on the scene, so closing the picker does not take
  // it along.
  tapRows({0});
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[1]->rect, (std::vector<int>{246, 0, 105, 100}));
  EXPECT_EQ(made[1]->key, (std::vector<int>{PanelId::TeamLayer, 2}));
  EXPECT_EQ(scene->getChildByTag(IGuideOverlay::kSceneTag), made[1])
      << "the team's pointer outlives the picker";
  // The comparison fixes the order as well: the tutorial's 10011 goes out before the equip request
  // for card 50 and weapon 1.
  EXPECT_EQ(sent(), (std::vector<Bytes>{PayloadWriter(10011).u8(255).bytes(),
                                        PayloadWriter(20018).i32(50).i32(1).bytes()}));
  EXPECT_TRUE(g->bGuideOver);
  EXPECT_EQ(showing(), PanelId::TeamLayer);
}

TEST_F(PickerTest, AfterTheTutorialNoPointer) {
  int made = 0;
  setGuideOverlayMaker([&made]() -> IGuideOverlay* {
    ++made;
    return nullptr;
  });
  // The step number alone must not bring a pointer. bGuideOver is left as the fixture set it, and
  // the maker only counts its calls, so even one request for an overlay would show.
  g->newStep = 6;
  open(PanelId::SelWeaponLayer);
  tapRows({0});
  EXPECT_EQ(made, 0);
}

}  // namespace
}  // namespace itemstest
