// The carrier choice (19): its card order and rows, the one equip request
// with the wait box, the reply's EquOK and the return to the detail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsWorld.h"
#include "control/NetPopUpBox.h"
#include "control/PageTableView.h"
#include "control/PanelIds.h"
#include "control/WeaponSprite.h"
#include "core/OwnCardData.h"
#include "items/EquCardSprite.h"
#include "items/EquGodLayer.h"
#include "items/WeaponDetailLayer.h"
#include "items/WeaponLayer.h"
#include "trestle/assets/Texture.h"
#include "trestle/base/RefArray.h"
#include "trestle/nodes/TextLabel.h"
#include "trestle/testing/NodeQuery.h"

namespace itemstest {
namespace {

using trestle::NodeQuery;

// Cards 1001 and 1002 have star 20 and match the single property row at level 5; card 1003 has
// star 30 and matches none. Slots 0 and 4 name own cards 52 and 51, so these lead the list in slot
// order, and 50 and 53 follow in the order added. Id 9000 is no own card and gets no row.
class CarrierTest : public ItemsWorld {
 protected:
  void SetUp() override {
    ItemsWorld::SetUp();
    addWeapon(7, 301);
    addWeapon(8, 201);
    addCard(50, 1001);
    addCard(51, 1002, 8);
    addCard(52, 1001);
    addCard(53, 1003);  // no property row: the background alone
    // Slot 0 card 52, slot 2 a helper's card, slot 4 card 51.
    setSlots({52, -1, 9000, -1, 51, -1});
  }
  EquGodLayer* carriers() const { return panel<EquGodLayer>(PanelId::EquGodLayer); }
  // Null stands for a missing table, an index past the last row or a row of another type, so check
  // it before use.
  EquCardSprite* row(unsigned i) const {
    trestle::RefArray* rows = carriers()->table() ? carriers()->table()->rows() : nullptr;
    return rows && i < rows->count() ? dynamic_cast<EquCardSprite*>(rows->at(i)) : nullptr;
  }
  // A failed assertion leaves just this helper, not the test that called it.
  void tap(unsigned i) {
    ASSERT_NE(row(i), nullptr);
    touch.tapNode(row(i));
    frames.step();
  }
};

TEST_F(CarrierTest, TheLineUpComesFirstMarkedAndEachRowShowsItsWeapon) {
  open(PanelId::EquGodLayer, PanelId::WeaponDetailLayer, 7);
  EXPECT_EQ(carriers()->weaponItemId(), 7);
  EXPECT_EQ(carriers()->listed(), (std::vector<int>{52, 51, 50, 53}));
  ASSERT_NE(row(1), nullptr);
  EXPECT_NE(NodeQuery::findText(row(0), "卡1001"), nullptr);
  EXPECT_NE(NodeQuery::findText(row(0), "生命:0"), nullptr);
  EXPECT_NE(NodeQuery::findText(row(0), "LV:5"), nullptr);
  // Looks for the mark by texture name among the row's sprites, so its place in the row does not
  // matter.
  auto hasMark = [](const trestle::Node* r) {
    for (trestle::Sprite* s : NodeQuery::findAll<trestle::Sprite>(r))
      if (s->texture() && s->texture()->name() == CardSprite::kInBattleMark) return true;
    return false;
  };
  EXPECT_TRUE(hasMark(row(0)));
  EXPECT_TRUE(hasMark(row(1)));
  EXPECT_FALSE(hasMark(row(2)));
  // Card 51 carries weapon 8: its name in green; the others the empty slot.
  trestle::Node* name = NodeQuery::findText(row(1), "法宝201");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(dynamic_cast<trestle::TextLabel*>(name)->color(), trestle::Color3(0, 255, 0));
  EXPECT_EQ(NodeQuery::findText(row(0), "法宝201"), nullptr);
  ASSERT_NE(row(3), nullptr);
  EXPECT_EQ(row(3)->portrait(), nullptr) << "without a property row only the background";
}

// Row 2 is card 50 and row 1 is card 51. The second tap lands before the reply, while ready() is
// false, so one request for card 50 and weapon 7 goes out. Results 1 and 2 must end alike, on page
// 1 of the bag.
TEST_F(CarrierTest, TwoQuickTapsSendOneRequestAndTheReplyOpensTheBagWhateverItSays) {
  for (int result : {1, 2}) {
    SCOPED_TRACE(result);
    open(PanelId::EquGodLayer, PanelId::WeaponDetailLayer, 7);
    tap(2);
    tap(1);
    EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20018).i32(50).i32(7).bytes()});
    EXPECT_FALSE(carriers()->ready());
    EXPECT_NE(scene->getChildByTag(NetPopUpBox::kTag), nullptr);
    ASSERT_TRUE(deliver(PayloadWriter(20019).u8(result)));
    frames.step();
    EXPECT_TRUE(carriers()->ready());
    EXPECT_EQ(showing(), PanelId::WeaponLayer);
    EXPECT_EQ(panel<WeaponLayer>(PanelId::WeaponLayer)->currentPage(), 1);
    EXPECT_EQ(g->ownCardData->getUserCardById(50)->nEquipWeaponID.get(), -1) << "no local change";
    // A box left on the scene would let the second pass's wait box check succeed without a new
    // one.
    if (auto* box = dynamic_cast<NetPopUpBox*>(scene->getChildByTag(NetPopUpBox::kTag))) box->delFromParent();
  }
}

TEST_F(CarrierTest, ACardTheTablesLackSendsNothingAndKeepsTheListOpen) {
  // The pointer must be nulled after the delete, because addCard builds a new list when it finds
  // null. Cards 60 and 61 then become rows 0 and 1.
  delete g->ownCardData;
  g->ownCardData = nullptr;
  addCard(60, 4040);  // no base card
  addCard(61, 1002);
  setSlots({});
  open(PanelId::EquGodLayer, PanelId::WeaponDetailLayer, 7);
  tap(0);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(carriers()->ready());
  // The refused tap must not leave the panel waiting: the next row still sends its request.
  tap(1);
  EXPECT_EQ(sent(), std::vector<Bytes>{PayloadWriter(20018).i32(61).i32(7).bytes()});
}

// The detail is opened from the team panel first, so that the last check can tell whether its
// return panel survives the detour or is replaced by the carrier panel.
TEST_F(CarrierTest, TheHeaderReturnsToTheSameWeaponsDetail) {
  open(PanelId::WeaponDetailLayer, PanelId::TeamLayer, 7);
  open(PanelId::EquGodLayer, PanelId::WeaponDetailLayer, 7);
  carriers()->menuCallBack(nullptr, menuTagArg(0));
  frames.step();
  ASSERT_EQ(showing(), PanelId::WeaponDetailLayer);
  auto* detail = panel<WeaponDetailLayer>(PanelId::WeaponDetailLayer);
  EXPECT_EQ(detail->weaponItemId(), 7);
  EXPECT_EQ(detail->returnPanel(), PanelId::TeamLayer);
}

// The slots still name cards 52 and 51 here, but without an own card list they yield no rows.
TEST_F(CarrierTest, WithoutCardsNoTable) {
  delete g->ownCardData;
  g->ownCardData = nullptr;
  open(PanelId::EquGodLayer, PanelId::WeaponDetailLayer, 7);
  EXPECT_EQ(carriers()->table(), nullptr);
}

}  // namespace
}  // namespace itemstest
