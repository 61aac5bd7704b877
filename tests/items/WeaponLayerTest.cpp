// The weapon bag (15) and the weapon detail (18) with its popup: the bag's
// rows, bar and remembered page; the detail's records in and out and its
// return panel; the popup forms; the level cap; the unequip and its reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ItemsWorld.h"
#include "control/CMenuUi.h"
#include "control/MessageBoxLayer.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/WeaponPopupSeams.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "items/EquGodLayer.h"
#include "items/UpWeapon.h"
#include "items/WeaponDetailLayer.h"
#include "items/WeaponLayer.h"
#include "support/EditionSizes.h"
#include "trestle/assets/Texture.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace itemstest {
namespace {

using trestle::NodeQuery;
using trestle::Point;

// The unequip tests expect this same request with card -1 and the weapon's item id, so
// equipRequest(-1, 7) reads "take weapon 7 off its card".
Bytes equipRequest(int card, int weapon) {
  return PayloadWriter(20018).i32(card).i32(weapon);
}
// In the unequip cases result 1 takes the weapon off the card, while 0, 2 and 3 leave it there.
Bytes equipReply(int result) {
  return PayloadWriter(20019).u8(result);
}

// bag(), detail() and popup() look their layer up afresh on each call, so a test may switch panels
// between two calls without keeping a pointer to a layer that has gone.
class WeaponBagTest : public ItemsWorld {
 protected:
  WeaponLayer* bag() const { return panel<WeaponLayer>(PanelId::WeaponLayer); }
  WeaponDetailLayer* detail() const { return panel<WeaponDetailLayer>(PanelId::WeaponDetailLayer); }

  // Weapons with item ids 1 .. n, of the five table weapons in turn.
  void fillBag(int n) {
    // Item i takes entry (i - 1) % 5: item 3 is weapon 301, item 6 is 101 again and item 25 is
    // 510. The tests name rows and texts by this order.
    const int ids[] = {101, 201, 301, 401, 510};
    for (int i = 1; i <= n; ++i) addWeapon(i, ids[(i - 1) % 5]);
  }
  // Gives null for a missing table, a missing row list or an index past the end, so callers check
  // before use. The index starts at 0 and counts the rows of the table's current page.
  trestle::Node* row(const PageTableView* table, unsigned i) const {
    trestle::RefArray* rows = table ? table->rows() : nullptr;
    return rows && i < rows->count() ? static_cast<trestle::Node*>(rows->at(i)) : nullptr;
  }
  // A failed ASSERT here leaves this helper but not the test that called it, which is why callers
  // check showing() after the tap.
  void tapRow(const PageTableView* table, unsigned i) {
    trestle::Node* r = row(table, i);
    ASSERT_NE(r, nullptr);
    touch.tapNode(r);
    frames.step();
  }
  // Drags 400 points to the left. Two calls in a row take a bag of 25 weapons from page 1 to page
  // 3.
  void swipeToNextPage() {
    touch.drag(Point(600, 640), Point(200, 640), 10, 0.3);
    frames.step();
  }
  // Takes the layer as an argument so that it serves both the panel and the popup. A press can
  // close the popup, so tests ask popup() again afterwards rather than reuse the old pointer.
  void press(WeaponDetailLayer* layer, int tag) {
    ASSERT_NE(layer->buttons(), nullptr);
    trestle::MenuItem* item = layer->buttons()->getItemByTag(tag);
    ASSERT_NE(item, nullptr);
    touch.tapNode(item);
    frames.step();
  }
  // The popup hangs directly on the scene under its own tag, while detail() finds the panel by its
  // panel id. Null means that no popup is open.
  WeaponDetailLayer* popup() const {
    return dynamic_cast<WeaponDetailLayer*>(scene->getChildByTag(kWeaponPopupTag));
  }
  // -2 stands for an unknown card, to keep it apart from -1, the value of a card that carries no
  // weapon.
  int carried(int card) const {
    const UserCard_V5* c = g->ownCardData->getUserCardById(card);
    return c ? c->nEquipWeaponID.get() : -2;
  }
};

// --- the bag ------------------------------------------------------------------------

TEST_F(WeaponBagTest, RowsShowTheWeaponAndItsCarrierAndTheBarCountsTheBag) {
  fillBag(3);
  addWeapon(9, 999);  // no table row: no row, still in the bag's count
  // Card 50 carries item 3, so its name belongs on the third row. The first row is checked below
  // for not having it.
  addCard(50, 1002, 3);
  // The limit equals the bag's count with item 9 included: three listed rows and one without a row
  // make 4 of 4, which turns the count red.
  setWeaponLimit(4);
  open(PanelId::WeaponLayer);
  ASSERT_NE(bag()->table(), nullptr);
  EXPECT_EQ(bag()->listed(), (std::vector<int>{1, 2, 3}));
  trestle::Node* third = row(bag()->table(), 2);
  ASSERT_NE(third, nullptr);
  for (const char* text : {"法宝301", "等级:1级", "仙力:3010", "烈焰", "绑定卡1002"})
    EXPECT_NE(NodeQuery::findText(third, text), nullptr) << text;
  EXPECT_EQ(NodeQuery::findText(row(bag()->table(), 0), "绑定卡1002"), nullptr);
  ASSERT_NE(bag()->countLabel(), nullptr);
  EXPECT_EQ(bag()->countLabel()->string(), "4");
  EXPECT_EQ(bag()->limitLabel()->string(), "/4");
  EXPECT_EQ(bag()->countLabel()->color(), trestle::Color3(255, 0, 0)) << "red at the limit";
}

TEST_F(WeaponBagTest, WithoutWeaponsNoTableAndTheBarReadsZero) {
  // The limit is what brings the bar's count into being even for an empty bag; the next test
  // leaves it out and gets no count label.
  setWeaponLimit(30);
  open(PanelId::WeaponLayer);
  EXPECT_EQ(bag()->table(), nullptr);
  ASSERT_NE(bag()->countLabel(), nullptr);
  EXPECT_EQ(bag()->countLabel()->string(), "0");
  EXPECT_EQ(bag()->countLabel()->color(), trestle::Color3(255, 255, 255));
}

// The table does not depend on the user record, but countLabel() is null until that record is
// there, so code that reads the label has to allow for null.
TEST_F(WeaponBagTest, BeforeTheUserRecordNoBarCount) {
  fillBag(2);
  open(PanelId::WeaponLayer);
  EXPECT_NE(bag()->table(), nullptr);
  EXPECT_EQ(bag()->countLabel(), nullptr);
}

TEST_F(WeaponBagTest, TheDetailsReturnReopensThePageLeftAnyOtherEntryPageOne) {
  fillBag(25);
  setWeaponLimit(30);
  open(PanelId::WeaponLayer);
  swipeToNextPage();
  swipeToNextPage();
  ASSERT_EQ(bag()->currentPage(), 3);
  // With ten rows a page, row 4 of page 3 is index 2 * 10 + 4 = 24 in the list, which fillBag made
  // item 25.
  tapRow(bag()->table(), 4);
  ASSERT_EQ(showing(), PanelId::WeaponDetailLayer);
  EXPECT_EQ(detail()->weaponItemId(), 25);
  EXPECT_EQ(detail()->returnPanel(), PanelId::WeaponLayer);

  press(detail(), WeaponDetailLayer::kReturnTag);
  ASSERT_EQ(showing(), PanelId::WeaponLayer);
  EXPECT_EQ(bag()->currentPage(), 3);

  // Passing through the main page makes this an ordinary entry, so the page remembered for the
  // detail's return must not be used.
  open(PanelId::MainPageLayer);
  open(PanelId::WeaponLayer);
  EXPECT_EQ(bag()->currentPage(), 1);
}

TEST_F(WeaponBagTest, TheWeaponListPushRebuildsTheListFromPageOne) {
  fillBag(12);
  open(PanelId::WeaponLayer);
  swipeToNextPage();
  ASSERT_EQ(bag()->currentPage(), 2);
  PayloadWriter push(20009);
  // Each weapon in the push is three numbers: item id, table id and a third left at 0 here. Three
  // weapons fill a single page, so a bag still on page 2 would have nothing to show.
  for (int item : {40, 41, 42}) push.i32(item).i32(201).i32(0);
  ASSERT_TRUE(deliver(push));
  EXPECT_EQ(bag()->currentPage(), 1);
  EXPECT_EQ(bag()->rememberedPage(), 1);
  EXPECT_EQ(bag()->listed(), (std::vector<int>{40, 41, 42}));
  // The tap proves that the rebuilt rows lead to the new items and not to the old list, where
  // index 2 was item 3.
  tapRow(bag()->table(), 2);
  ASSERT_EQ(showing(), PanelId::WeaponDetailLayer);
  EXPECT_EQ(detail()->weaponItemId(), 42);
}

TEST_F(WeaponBagTest, TheSellButtonOpensThePickerWithoutARecord) {
  fillBag(1);
  open(PanelId::WeaponLayer);
  // Calls the menu handler directly with the sell button's tag instead of tapping. The sender may
  // be null, since the handler gets its choice from the tag argument.
  bag()->menuCallBack(nullptr, menuTagArg(2));
  frames.step();
  EXPECT_EQ(showing(), PanelId::SelWeaponLayer);
}

// --- the detail's records -------------------------------------------------------------

struct DetailCase {
  // Becomes the last part of the test's name through the generator at the end of the suite, so it
  // must be unique and made of letters, digits and underscores.
  const char* name;
  std::vector<std::pair<int, int>> entries;  // {from, item} in order
  int returnsTo;
  // False for an item the bag does not hold; the detail then has no buttons either.
  bool owned;
};

class DetailRecords : public WeaponBagTest, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(DetailRecords, SetTheReturnPanel) {
  const DetailCase& c = GetParam();
  fillBag(2);
  // Each entry goes by way of the main page, so the detail is really left and entered again. For
  // {12, 1}, {17, 1} the first entry sets 12 and the second, from the upgrade, must leave it; for
  // {15, 1}, {12, 2} the second replaces 15 with 12.
  for (const auto& [from, item] : c.entries) {
    open(PanelId::MainPageLayer);
    open(PanelId::WeaponDetailLayer, from, item);
  }
  EXPECT_EQ(detail()->returnPanel(), c.returnsTo);
  EXPECT_EQ(detail()->owned(), c.owned);
  EXPECT_EQ(detail()->buttons() != nullptr, c.owned) << "an unknown item shows the header alone";
  // The return goes through the handler because the unknown item has no buttons that press() could
  // tap.
  detail()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  EXPECT_EQ(showing(), c.returnsTo);
  // Where a placeholder stands for the panel returned to, it must have been opened without a
  // record. For other panels the pointer is null and the check is skipped.
  if (PanelPlaceholder* stand = placeholder(c.returnsTo)) {
    EXPECT_FALSE(stand->hadRecord());
  }
}

INSTANTIATE_TEST_SUITE_P(Weapons, DetailRecords,
                         ::testing::Values(DetailCase{"from_the_bag", {{15, 1}}, 15, true},
                                           DetailCase{"from_the_team", {{12, 1}}, 12, true},
                                           DetailCase{"team_then_upgrade", {{12, 1}, {17, 1}}, 12, true},
                                           DetailCase{
                                               "team_then_carrier_choice", {{12, 2}, {19, 2}}, 12, true},
                                           DetailCase{"bag_then_team", {{15, 1}, {12, 2}}, 12, true},
                                           DetailCase{"unknown_item", {{12, 77}}, 12, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponBagTest, UpgradeAndEquipHandTheItemOnAndTheLevelCapOnlyTells) {
  addWeapon(1, 301);
  addWeapon(2, 510);  // at its top level
  // The first entry comes from the team and sets the return panel. The two later entries, from the
  // upgrade and the carrier choice, must keep it, which the last check of the test confirms.
  open(PanelId::WeaponDetailLayer, PanelId::TeamLayer, 1);
  press(detail(), WeaponDetailLayer::kUpgradeTag);
  ASSERT_EQ(showing(), PanelId::UpWeapon);
  ASSERT_NE(panel<UpWeapon>(PanelId::UpWeapon), nullptr);
  EXPECT_EQ(panel<UpWeapon>(PanelId::UpWeapon)->returnPanel(), PanelId::WeaponDetailLayer);
  EXPECT_EQ(panel<UpWeapon>(PanelId::UpWeapon)->target(), 1);

  open(PanelId::WeaponDetailLayer, PanelId::UpWeapon, 1);
  press(detail(), WeaponDetailLayer::kEquipTag);
  ASSERT_EQ(showing(), PanelId::EquGodLayer);
  EXPECT_EQ(panel<EquGodLayer>(PanelId::EquGodLayer)->weaponItemId(), 1);

  // Item 2 is at its top level, so the upgrade button puts up a message and the detail stays,
  // instead of handing the item on as it did for item 1.
  open(PanelId::WeaponDetailLayer, PanelId::EquGodLayer, 2);
  press(detail(), WeaponDetailLayer::kUpgradeTag);
  EXPECT_EQ(showing(), PanelId::WeaponDetailLayer);
  auto* box = NodeQuery::find<MessageBoxLayer>(scene);
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->text(), "法宝达到最大等级");
  EXPECT_EQ(box->menuClass(), LMMESSAGEMENU_NONE);
  EXPECT_EQ(detail()->returnPanel(), PanelId::TeamLayer);
}

// The two sheets stand at two thirds of the frame and a sheet and 20
// points below, the buttons at a quarter of it: on the edition's sheet
// both lie inside the frame and the lower one's texts clear the buttons.
TEST_F(WeaponBagTest, TheDetailsSheetsLieInTheFrameAndTheirTextsClearTheButtons) {
  // The sizes are declared before the panel opens, so that the sheets and buttons are built with
  // them.
  testsupport::declareEditionSizes(assets());
  fillBag(3);
  open(PanelId::WeaponDetailLayer, PanelId::WeaponLayer, 3);
  ASSERT_NE(detail()->buttons(), nullptr);
  // Frame, buttons, sheets and texts have different parents, so all are compared as world
  // rectangles.
  const trestle::Rect frame = NodeQuery::worldRect(detail()->background());
  std::vector<trestle::Rect> buttons;
  for (int tag :
       {WeaponDetailLayer::kUpgradeTag, WeaponDetailLayer::kEquipTag, WeaponDetailLayer::kReturnTag})
    buttons.push_back(NodeQuery::worldRect(detail()->buttons()->getItemByTag(tag)));
  // Counted so that the test cannot pass by finding no sheet at all; the checks inside the loop
  // would then never run.
  int sheets = 0;
  for (const trestle::Sprite* sheet : NodeQuery::findAll<trestle::Sprite>(detail()->background())) {
    // The search returns every sprite under the background, so the sheets are picked out by their
    // texture's name.
    if (!sheet->texture() || sheet->texture()->name() != WeaponDetailLayer::kSheetImage) continue;
    ++sheets;
    const trestle::Rect box = NodeQuery::worldRect(sheet);
    EXPECT_TRUE(box.minY() >= frame.minY() && box.maxY() <= frame.maxY())
        << "sheet y " << box.minY() << ".." << box.maxY() << " of the frame's " << frame.minY() << ".."
        << frame.maxY();
    // Looks at the text labels that are direct children of the sheet; labels nested deeper are not
    // checked.
    for (const trestle::Ref* r : sheet->children()) {
      const auto* text = dynamic_cast<const trestle::TextLabel*>(r);
      if (!text) continue;
      for (const trestle::Rect& button : buttons)
        EXPECT_FALSE(NodeQuery::worldRect(text).intersectsRect(button)) << text->string() << " over a button";
    }
  }
  EXPECT_EQ(sheets, 2);
}

// --- the popup ------------------------------------------------------------------------

TEST_F(WeaponBagTest, AStaticWeaponsPopupShowsOnlyTheCentredReturn) {
  open(PanelId::WeaponLayer);
  // Takes a table id, not a bag item id. The bag is empty here, so the popup has a weapon to
  // describe but not an owned one.
  showWeaponID(301);
  frames.step();
  WeaponDetailLayer* shown = popup();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isPopup());
  EXPECT_FALSE(shown->owned());
  ASSERT_NE(shown->buttons(), nullptr);
  // The two buttons are hidden, not missing, so they can still be fetched by tag. This differs
  // from the panel with an unknown item, where buttons() itself is null.
  EXPECT_FALSE(shown->buttons()->getItemByTag(WeaponDetailLayer::kUpgradeTag)->isVisible());
  EXPECT_FALSE(shown->buttons()->getItemByTag(WeaponDetailLayer::kEquipTag)->isVisible());
  trestle::MenuItem* back = shown->buttons()->getItemByTag(WeaponDetailLayer::kReturnTag);
  EXPECT_TRUE(back->isVisible());
  EXPECT_EQ(back->position(), Point(350, 250));
  for (const char* text : {"法宝301", "怒气消耗:3", "烈焰  (等级:2)", "灼烧敌方一列"})
    EXPECT_NE(NodeQuery::findText(shown, text), nullptr) << text;
  press(shown, WeaponDetailLayer::kReturnTag);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(showing(), PanelId::WeaponLayer);
}

TEST_F(WeaponBagTest, ThePopupBlocksTheListBeneath) {
  fillBag(3);
  open(PanelId::WeaponLayer);
  trestle::Node* first = row(bag()->table(), 0);
  ASSERT_NE(first, nullptr);
  // The point is taken before the popup opens, so the later tap lands exactly where the row lies
  // beneath it.
  const Point under = trestle::TouchInjector::worldCentre(first);
  showWeaponID(301);
  frames.step();
  // Without the popup a tap on this row would open the detail, so the bag still showing means that
  // the touch did not get through.
  touch.tap(under);
  frames.step();
  EXPECT_EQ(showing(), PanelId::WeaponLayer);
  EXPECT_NE(popup(), nullptr);
}

TEST_F(WeaponBagTest, AnOwnedWeaponsPopupHandsTheEquipToTheCarrierChoiceAndLeaves) {
  addWeapon(4, 201);
  open(PanelId::TeamLayer);
  // Takes the bag's item id, unlike showWeaponID, so the weapon counts as owned. No card carries
  // item 4, so the equip button leads to the carrier choice and sends no unequip.
  showWeaponItemID(4);
  frames.step();
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(popup()->owned());
  press(popup(), WeaponDetailLayer::kEquipTag);
  EXPECT_EQ(popup(), nullptr);
  ASSERT_EQ(showing(), PanelId::EquGodLayer);
  EXPECT_EQ(panel<EquGodLayer>(PanelId::EquGodLayer)->weaponItemId(), 4);
}

// --- unequip --------------------------------------------------------------------------

TEST_F(WeaponBagTest, UnequipWaitsForTheServerBeforeTheCardLetsGo) {
  struct Case {
    const char* name;
    int result;
    bool regivenMeanwhile;  // a card-list push gave the card another weapon
    // The item id that card 50 carries once the reply is in, or -1 for none.
    int afterwards;
  };
  const Case cases[] = {
      {"success", 1, false, -1},
      {"no_such_card", 2, false, 7},
      {"no_such_weapon", 3, false, 7},
      {"plain_failure", 0, false, 7},
      {"success_after_a_new_weapon", 1, true, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run in one world, so cards and weapons are thrown away and built anew each time;
    // otherwise the card freed by the first case would spoil the next ones.
    delete g->ownCardData;
    g->ownCardData = nullptr;
    delete g->ownWeaponData;
    g->ownWeaponData = nullptr;
    addWeapon(7, 301);
    addWeapon(8, 101);
    addCard(50, 1001, 7);
    open(PanelId::WeaponLayer);
    open(PanelId::WeaponDetailLayer, PanelId::WeaponLayer, 7);
    // The weapon is carried, so the button under kEquipTag now takes it off instead of opening the
    // carrier choice.
    ASSERT_FALSE(detail()->unbound());
    ASSERT_NE(detail()->boundLabel(), nullptr);
    EXPECT_EQ(detail()->boundLabel()->string(), "绑定卡1001");
    press(detail(), WeaponDetailLayer::kEquipTag);
    EXPECT_EQ(sent(), std::vector<Bytes>{equipRequest(-1, 7)});
    EXPECT_EQ(carried(50), 7) << "not before the reply";
    EXPECT_EQ(showing(), PanelId::WeaponDetailLayer) << "panel 18 waits for the reply";
    // Changed between request and reply: the request named weapon 7, the card now has 8, and a
    // success must clear the card only if it still carries 7.
    if (c.regivenMeanwhile) g->ownCardData->getUserCardById(50)->nEquipWeaponID = 8;
    ASSERT_TRUE(deliver(equipReply(c.result)));
    frames.step();
    EXPECT_EQ(carried(50), c.afterwards);
    // The detail goes back to the bag after every reply, failures included; the result decides
    // only what the card carries.
    EXPECT_EQ(showing(), PanelId::WeaponLayer);
  }
}

TEST_F(WeaponBagTest, UnequipFromThePopupClosesItAtOnce) {
  addWeapon(7, 301);
  addCard(50, 1001, 7);
  open(PanelId::TeamLayer);
  showWeaponItemID(7);
  frames.step();
  ASSERT_NE(popup(), nullptr);
  // The popup closes on the press, while panel 18 waits. The reply still has to free the card
  // afterwards, so handling it cannot depend on the popup being there.
  press(popup(), WeaponDetailLayer::kEquipTag);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(sent(), std::vector<Bytes>{equipRequest(-1, 7)});
  EXPECT_EQ(carried(50), 7);
  ASSERT_TRUE(deliver(equipReply(1)));
  EXPECT_EQ(carried(50), -1);
  EXPECT_EQ(showing(), PanelId::TeamLayer);
}

TEST_F(WeaponBagTest, TheCardListPushRelabelsTheDetailsEquipButton) {
  addWeapon(7, 301);
  addCard(50, 1001, -1);
  open(PanelId::WeaponDetailLayer, PanelId::WeaponLayer, 7);
  EXPECT_TRUE(detail()->unbound());
  // Writes the card directly and then calls syncCard() by hand, in place of a delivered push. The
  // label and the button must follow without the panel being opened again.
  g->ownCardData->getUserCardById(50)->nEquipWeaponID = 7;
  detail()->syncCard();
  EXPECT_FALSE(detail()->unbound());
  EXPECT_EQ(detail()->boundLabel()->string(), "绑定卡1001");
  // The button must stay reachable under the same tag after the relabelling, because press() and
  // the handler go by tag.
  ASSERT_NE(detail()->buttons(), nullptr);
  EXPECT_NE(detail()->buttons()->getItemByTag(WeaponDetailLayer::kEquipTag), nullptr);
}

}  // namespace
}  // namespace itemstest
