#include <gtest/gtest.h>

#include <vector>

#include "HolderFixtures.h"
#include "core/BattleCardID.h"
#include "core/OwnCardData.h"
#include "core/OwnWeaponData.h"
#include "core/WareHouse.h"
#include "trestle/testing/LogCapture.h"

using holder_test::addCards;
using holder_test::itemIds;
using holder_test::makeCard;

namespace {

TEST(OwnCardData, LookupsFallBackToTheWarehouse) {
  WareHouse ware;
  ware.addUserCard(makeCard(900, 20101, 0, 77));
  ware.addUserCard(makeCard(-1));  // a stored record that happens to hold -1
  OwnCardData own(&ware);
  own.addUserCard(makeCard(1, 10101, 0, -1));
  own.addUserCard(makeCard(2, 10102, 0, 55));
  own.addUserCard(makeCard(-1));

  EXPECT_EQ(nullptr, own.getUserCardById(-1));
  EXPECT_EQ(2, own.getUserCardById(2)->nItemID);
  EXPECT_EQ(20101, own.getUserCardById(900)->nCardID);
  EXPECT_EQ(nullptr, own.getUserCardById(901));

  EXPECT_EQ(2, own.getUserCardByWeaponID(55)->nItemID);
  EXPECT_EQ(900, own.getUserCardByWeaponID(77)->nItemID);
  EXPECT_EQ(nullptr, own.getUserCardByWeaponID(-1)) << "no card carries 'no weapon'";
  EXPECT_EQ(nullptr, own.getUserCardByWeaponID(78));

  OwnCardData alone(nullptr);
  alone.addUserCard(makeCard(1));
  EXPECT_EQ(nullptr, alone.getUserCardById(900));
}

TEST(OwnCardData, CaptainAndRemoval) {
  OwnCardData own(nullptr);
  EXPECT_EQ(nullptr, own.getCaptainCard());
  own.addUserCard(makeCard(1));
  own.addUserCard(makeCard(2, 10101, 1));
  own.addUserCard(makeCard(3, 10101, 1));
  own.addUserCard(makeCard(2, 10555));
  EXPECT_EQ(2, own.getCaptainCard()->nItemID);

  trestle::LogCapture log;
  own.clearByID(2);  // the first match only
  EXPECT_TRUE(log.contains("clearByID(2)"));
  EXPECT_EQ((std::vector<int>{1, 3, 2}), itemIds(own));
  EXPECT_EQ(3, own.count());
  EXPECT_EQ(10555, own.getUserCardById(2)->nCardID);
  own.clearByID(42);
  EXPECT_EQ(3, own.count());
  own.clear();
  EXPECT_EQ(0, own.count());
}

struct SortCase {
  const char* name;
  std::vector<int> slots;                  // six battle slots; shorter lists are padded with -1
  std::vector<std::pair<int, int>> cards;  // {item id, base card id} in list order
  std::vector<int> expected;               // item ids after sorting
};

TEST(OwnCardData, SortCardPutsLineupFirstAndExperienceCardsLast) {
  const SortCase cases[] = {
      {"line-up in slot order, then the rest in list order, experience cards last",
       {3, 1},
       {{1, 10101}, {2, 10102}, {80, 80101}, {3, 10103}, {4, 10104}},
       {3, 1, 2, 4, 80}},
      {"all three experience ids, former order kept",
       {},
       {{90, 90101}, {1, 10101}, {70, 70101}, {2, 10102}, {80, 80101}},
       {1, 2, 90, 70, 80}},
      {"a line-up experience card stays in the line-up", {-1, 70}, {{1, 10101}, {70, 70101}}, {70, 1}},
      {"helper and warehouse ids in the slots add nothing", {555, 2, 900}, {{1, 10101}, {2, 10102}}, {2, 1}},
      {"a slot repeated takes its card once", {2, 2, 1}, {{1, 10101}, {2, 10102}, {3, 10103}}, {2, 1, 3}},
  };
  for (const SortCase& c : cases) {
    WareHouse ware;
    ware.addUserCard(makeCard(900));
    OwnCardData own(&ware);
    for (auto [id, base] : c.cards) own.addUserCard(makeCard(id, base));
    BattleCardID battle;
    for (size_t i = 0; i < c.slots.size(); ++i) battle.battleCard[i] = c.slots[i];
    trestle::LogCapture log;
    own.sortCard(&battle);
    EXPECT_EQ(c.expected, itemIds(own)) << c.name;
    EXPECT_EQ(static_cast<int>(c.cards.size()), own.count()) << c.name;
    EXPECT_TRUE(log.contains("card size =" + std::to_string(c.cards.size()))) << c.name;
    EXPECT_EQ(1, ware.cardCount()) << c.name << ": the warehouse keeps its card";
  }
}

TEST(OwnCardData, SortKeepsTheRecordsThatLineupPointersBorrow) {
  OwnCardData own(nullptr);
  addCards(own, {1, 2, 3});
  UserCard_V5* three = own.getUserCardById(3);
  BattleCardID battle;
  battle.battleCard[0] = 3;
  own.sortCard(&battle);
  EXPECT_EQ(three, own.at(0)) << "records move, they are not copied";
  own.sortCard(nullptr);  // no line-up yet: order unchanged
  EXPECT_EQ((std::vector<int>{3, 1, 2}), itemIds(own));
}

TEST(OwnWeaponData, LookupFallsBackToTheWarehouseAndRemovesFirstMatch) {
  WareHouse ware;
  tagNetUserWeapon stored;
  stored.nWeaponItemID = 90;
  stored.nWeaponID = 20301;
  ware.addNetUserWeapon(stored);
  OwnWeaponData own(&ware);
  for (int id : {1, 2, 1}) {
    tagNetUserWeapon w;
    w.nWeaponItemID = id;
    w.nWeaponID = 20100 + own.count();
    own.addUserWeapon(w);
  }
  EXPECT_EQ(20100, own.getUserWeaponById(1)->nWeaponID);
  EXPECT_EQ(20301, own.getUserWeaponById(90)->nWeaponID);
  EXPECT_EQ(nullptr, own.getUserWeaponById(91));
  trestle::LogCapture log;
  own.clearByID(1);
  EXPECT_TRUE(log.contains("clearByID(1)"));
  EXPECT_EQ(2, own.count());
  EXPECT_EQ(20102, own.getUserWeaponById(1)->nWeaponID);
  own.clearByID(5);
  EXPECT_EQ(2, own.count());
}

TEST(WareHouse, LookupsAndClears) {
  WareHouse ware;
  EXPECT_EQ(nullptr, ware.getUserCardByItemID(1));
  ware.addUserCard(makeCard(1, 10101, 0, 40));
  ware.addUserCard(makeCard(2, 10102, 0, 41));
  tagNetUserWeapon w;
  w.nWeaponItemID = 40;
  ware.addNetUserWeapon(w);
  EXPECT_EQ(2, ware.getUserCardByItemID(2)->nItemID);
  EXPECT_EQ(2, ware.getUserCardByWeaponID(41)->nItemID);
  EXPECT_EQ(40, ware.getNetUserWeaponByWeaponID(40)->nWeaponItemID);
  EXPECT_EQ(nullptr, ware.getNetUserWeaponByWeaponID(41));
  ware.clearUserCard();
  EXPECT_EQ(0, ware.cardCount());
  EXPECT_EQ(1, ware.weaponCount());
  ware.clearNetUserWeapon();
  EXPECT_EQ(0, ware.weaponCount());
}

}  // namespace
