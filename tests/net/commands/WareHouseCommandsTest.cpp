// The warehouse replies: the lists replace the stored cards and weapons, and
// the deposit and withdrawal results are told in toasts (weapons know one
// refusal more).
#include <gtest/gtest.h>

#include "../SocialPanels.h"
#include "trestle/testing/LogCapture.h"

namespace {

using namespace socialtest;

class WareHouseCommandsTest : public SocialTest {};

TEST_F(WareHouseCommandsTest, ListsReplaceTheStoredItems) {
  g->wareHouse.addUserCard(UserCard_V5());
  tagNetUserWeapon old;
  old.nWeaponItemID = 1;
  g->wareHouse.addNetUserWeapon(old);

  UserCard_V5 card;
  card.nItemID = 41;
  UserCard_V5 other = card;
  other.nItemID = 42;
  show(50);
  ASSERT_TRUE(deliver(PayloadWriter(17005).raw(bytesOf(card)).raw(bytesOf(other)).u8(3)));
  ASSERT_EQ(g->wareHouse.cardCount(), 2);
  EXPECT_EQ(g->wareHouse.userCards()[1]->nItemID, 42);

  PayloadWriter weapons(17011);
  for (int id : {7, 8, 9}) weapons.i32(id).i32(3000 + id).i32(0);
  show(52);
  ASSERT_TRUE(deliver(weapons));
  show(51);
  ASSERT_TRUE(deliver(PayloadWriter(17011).i32(5).i32(3005).i32(0)));
  ASSERT_EQ(g->wareHouse.weaponCount(), 1);
  EXPECT_EQ(g->wareHouse.netUserWeapons()[0]->nWeaponItemID, 5);
  EXPECT_EQ(calls, (Log{"50 synCardList", "52 synCardList", "51 UpdateSize"}));
}

TEST_F(WareHouseCommandsTest, TheStoredCardListKeepsOneCardPerItemIdTheLaterOne) {
  trestle::LogCapture log;
  UserCard_V5 first;
  first.nItemID = 41;
  first.cbLevel = 1;
  UserCard_V5 other = first;
  other.nItemID = 42;
  UserCard_V5 again = first;
  again.cbLevel = 9;
  ASSERT_TRUE(deliver(PayloadWriter(17005).raw(bytesOf(first)).raw(bytesOf(other)).raw(bytesOf(again))));
  ASSERT_EQ(g->wareHouse.cardCount(), 2);
  EXPECT_EQ(g->wareHouse.userCards()[0]->nItemID, 41);
  EXPECT_EQ(g->wareHouse.userCards()[0]->cbLevel, 9);
  EXPECT_EQ(g->wareHouse.userCards()[1]->nItemID, 42);
  EXPECT_TRUE(log.contains("stored card list: item id 41 sent twice, the later record kept"));
}

TEST_F(WareHouseCommandsTest, ResultToasts) {
  struct Case {
    int command;
    int result;
    const char* toast;
  } cases[] = {
      {17001, 1, "操作成功"},
      {17001, 11, "卡牌仓库满载,请扩容"},
      {17003, 12, "卡牌背包满载,请扩容"},
      {17003, 13, "服务器运行出错"},
      {17007, 11, "法宝仓库满载,请扩容"},
      {17009, 12, "法宝背包满载,请扩容"},
      {17007, 13, "法宝找不到，或者法宝装备中，不允许进仓库"},
      {17009, 0, "服务器运行出错"},
  };
  show(49);
  for (const Case& c : cases) {
    dialogs.clear();
    ASSERT_TRUE(deliver(PayloadWriter(c.command).u8(c.result)));
    EXPECT_EQ(toasts(), (std::vector<std::string>{c.toast})) << c.command << " " << c.result;
  }
  EXPECT_EQ(g->wareHouse.cardCount(), 0);  // only the list replies change the lists
  EXPECT_TRUE(calls.empty());
}

}  // namespace
