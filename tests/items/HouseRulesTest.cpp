// The warehouse rules on their own: the strict selection limit, the
// count's colour and what the deposit panels offer.
#include <gtest/gtest.h>

#include <vector>

#include "ItemsWorld.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "items/HouseRules.h"

namespace itemstest {
namespace {

using namespace houserules;

TEST(HouseLimit, AnotherItemOnlyWhileBelowTheLimit) {
  struct Case {
    int count, chosen, limit;
    bool more, red;  // red: count + chosen at or above the limit
  };
  const Case cases[] = {
      {0, 0, 0, false, true},  // no capacity: nothing can be chosen
      {0, 0, 1, true, false}, {0, 1, 1, false, true}, {3, 1, 5, true, false},
      {3, 2, 5, false, true}, {6, 0, 5, false, true},  // over the limit already
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " + " << c.chosen << " of " << c.limit);
    EXPECT_EQ(canSelect(c.count, c.chosen, c.limit), c.more);
    EXPECT_EQ(atLimit(c.count + c.chosen, c.limit), c.red);
  }
}

class HouseLists : public ItemsWorld {};

TEST_F(HouseLists, LineUpCardsAndCarriedWeaponsAreNeverOffered) {
  addCard(10, 1001, 2);
  addCard(11, 1002);
  addCard(12, 1001);
  setSlots({12, -1, -1, -1, -1, -1});
  for (int item = 1; item <= 3; ++item) addWeapon(item, 101);
  EXPECT_EQ(depositCards(g->ownCardData, g->battleCardId), (std::vector<int>{10, 11}));
  EXPECT_EQ(depositCards(g->ownCardData, nullptr), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(depositWeapons(g->ownWeaponData, g->ownCardData), (std::vector<int>{1, 3}));
  EXPECT_TRUE(depositCards(nullptr, nullptr).empty());
  EXPECT_TRUE(depositWeapons(nullptr, nullptr).empty());

  UserCard_V5 stored{};
  stored.nItemID = 40;
  g->wareHouse.addUserCard(stored);
  tagNetUserWeapon weapon;
  weapon.nWeaponItemID = 41;
  g->wareHouse.addNetUserWeapon(weapon);
  EXPECT_EQ(storedCards(g->wareHouse), (std::vector<int>{40}));
  EXPECT_EQ(storedWeapons(g->wareHouse), (std::vector<int>{41}));
}

}  // namespace
}  // namespace itemstest
