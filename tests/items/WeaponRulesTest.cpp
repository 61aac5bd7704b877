// The weapon bag's rules on their own: ten-row paging, the detail's return
// panel, the picker's mode and lists, the sale's four-star test, the ids
// handed to the upgrade and the carrier order.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ItemsWorld.h"
#include "control/PanelIds.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "items/WeaponRules.h"

namespace itemstest {
namespace {

using namespace weaponrules;

// Pages count from 1 but cells from 0. With 25 weapons, page 3 and cell 4 give (3 - 1) * 10 + 4 =
// 24, the last index; cell 5 would be 25, past the end, so -1.
struct PagingCase {
  int count;
  int pages;
  std::vector<int> rows;  // rows on pages 1, 2, ... (one past the last: 0)
  int page, cell, item;   // one row and the item it shows (-1: none)
};

// An empty bag still has one page, with no rows on it. Exactly ten weapons fit on one page and the
// eleventh opens a second; page 0 has no rows for any count.
TEST(WeaponPaging, PagesRowsAndItems) {
  const PagingCase cases[] = {
      {0, 1, {0, 0}, 1, 0, -1},          {1, 1, {1, 0}, 1, 0, 0},           {10, 1, {10, 0}, 1, 9, 9},
      {11, 2, {10, 1, 0}, 2, 0, 10},     {11, 2, {10, 1, 0}, 2, 1, -1},     {25, 3, {10, 10, 5, 0}, 3, 4, 24},
      {25, 3, {10, 10, 5, 0}, 2, 3, 13}, {25, 3, {10, 10, 5, 0}, 3, 5, -1},
  };
  for (const PagingCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " weapons");
    EXPECT_EQ(pageCount(c.count), c.pages);
    for (size_t p = 0; p < c.rows.size(); ++p)
      EXPECT_EQ(rowsOnPage(c.count, static_cast<int>(p) + 1), c.rows[p]);
    EXPECT_EQ(rowsOnPage(c.count, 0), 0);
    EXPECT_EQ(itemIndex(c.count, c.page, c.cell), c.item);
  }
}

// Coming back from the upgrade or the carrier choice gives the earlier panel; the bag and the team
// replace it with themselves.
TEST(WeaponDetailReturn, TheUpgradeAndTheCarrierChoiceKeepIt) {
  struct Case {
    int before, from, after;
  };
  const Case cases[] = {
      {0, PanelId::WeaponLayer, PanelId::WeaponLayer},
      {PanelId::TeamLayer, PanelId::UpWeapon, PanelId::TeamLayer},
      {PanelId::TeamLayer, PanelId::EquGodLayer, PanelId::TeamLayer},
      {PanelId::WeaponLayer, PanelId::TeamLayer, PanelId::TeamLayer},
      {PanelId::TeamLayer, PanelId::WeaponLayer, PanelId::WeaponLayer},
  };
  for (const Case& c : cases) EXPECT_EQ(detailReturnPanel(c.before, c.from), c.after) << c.from;
}

// The flag tells whether there is a record at all. Sender 0 with a record means equipping, so a
// missing record cannot be recognised by the sender alone.
TEST(WeaponPickerMode, ByTheRecordsSender) {
  EXPECT_EQ(pickerModeOf(false, 0), PickerMode::Selling);
  EXPECT_EQ(pickerModeOf(true, PanelId::WeaponLayer), PickerMode::Selling);
  EXPECT_EQ(pickerModeOf(true, PanelId::UpWeapon), PickerMode::Material);
  EXPECT_EQ(pickerModeOf(true, PanelId::TeamLayer), PickerMode::Equipping);
  EXPECT_EQ(pickerModeOf(true, 0), PickerMode::Equipping);
}

// The result has five places whatever the input: a sixth id is dropped, and the order given is
// kept.
TEST(WeaponUpgradeIds, FirstFivePaddedWithMinusOne) {
  EXPECT_EQ(upgradeIds({}), (std::array<int32_t, 5>{-1, -1, -1, -1, -1}));
  EXPECT_EQ(upgradeIds({7, 3, 9}), (std::array<int32_t, 5>{7, 3, 9, -1, -1}));
  EXPECT_EQ(upgradeIds({1, 2, 3, 4, 5, 6}), (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
}

class WeaponListRules : public ItemsWorld {
 protected:
  // The base sets the world up first, since the weapons and the card are added to it.
  void SetUp() override {
    ItemsWorld::SetUp();
    addWeapon(1, 401);
    addWeapon(2, 101);
    addWeapon(3, 999);  // no table row
    addWeapon(4, 201);
    addWeapon(5, 101);  // carried
    addWeapon(6, 301);
    addCard(50, 1001, 5);
  }
};

// Item 3 falls out for want of a table row, item 5 because card 50 carries it, and item 4 when it
// is the target. Target -1 leaves nothing out, and a null bag gives an empty list.
TEST_F(WeaponListRules, ThePickerListsUncarriedWeaponsWithRowsButTheTarget) {
  EXPECT_EQ(bagList(g->ownWeaponData), (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_EQ(pickerList(g->ownWeaponData, g->ownCardData, -1), (std::vector<int>{1, 2, 4, 6}));
  EXPECT_EQ(pickerList(g->ownWeaponData, g->ownCardData, 4), (std::vector<int>{1, 2, 6}));
  EXPECT_EQ(pickerList(nullptr, g->ownCardData, -1), std::vector<int>{});
}

// Item 3 has no table row and item 77 is not in the bag; the helpers pass over both, so the 500
// comes from items 6 and 4. The picked weapons keep the order of the input, 4 before 2.
TEST_F(WeaponListRules, PickAllSaleTotalAndTheFourStarQuestion) {
  EXPECT_EQ(lowStarWeapons({6, 4, 1, 2, 3, 77}, g->ownWeaponData), (std::vector<int>{4, 2}));
  EXPECT_EQ(sellTotal({6, 4, 3, 77}, g->ownWeaponData), 500);
  EXPECT_FALSE(hasFourStar({2, 4, 6, 3}, g->ownWeaponData));
  EXPECT_TRUE(hasFourStar({2, 1}, g->ownWeaponData));
}

// Slots 53 and 51 come first in slot order, then the remaining cards 50 and 52 in the order they
// were added, none of them twice.
TEST_F(WeaponListRules, CarriersTheLineUpFirstWithoutHelperOrEmptySlots) {
  addCard(51, 1002);
  addCard(52, 1001);
  addCard(53, 1002);
  // Slot 1 empty, slot 2 a helper's card, slot 5 repeats nothing.
  setSlots({53, -1, 9000, 51, -1, -1});
  EXPECT_EQ(carrierOrder(g->battleCardId, g->ownCardData), (std::vector<int>{53, 51, 50, 52}));
  // Before the battle slots arrive: six empty slots.
  EXPECT_EQ(carrierOrder(nullptr, g->ownCardData), (std::vector<int>{50, 51, 52, 53}));
}

}  // namespace
}  // namespace itemstest
