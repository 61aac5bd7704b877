// What the weapon replies leave in the player state, and the equip toasts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../HubPanels.h"
#include "core/GlobalUserData.h"
#include "core/OwnWeaponData.h"
#include "net/commands/SessionFlags.h"
#include "net/commands/WeaponCommands.h"
#include "support/PanelWorldParts.h"
#include "support/SessionPayloads.h"

namespace {

using hubtest::HubTest;
using testsupport::Bytes;
using testsupport::PayloadWriter;

PayloadWriter& weapon(PayloadWriter& w, int itemId, int weaponId, int exp) {
  return w.i32(itemId).i32(weaponId).i32(exp);
}

std::vector<int> itemIds(const OwnWeaponData& own) {
  std::vector<int> ids;
  for (const auto& w : own.ownWeapon()) ids.push_back(w->nWeaponItemID);
  return ids;
}

class WeaponCommandsTest : public HubTest {};

TEST_F(WeaponCommandsTest, WeaponListReplacesTheWeapons) {
  PayloadWriter first(20009);
  weapon(first, 1, 3001, 0);
  weapon(first, 2, 3002, 5);
  ASSERT_TRUE(deliver(first));
  ASSERT_NE(g->ownWeaponData, nullptr);

  PayloadWriter second(20009);
  weapon(second, 7, 3101, 40).u8(1).u8(2);  // a remainder is ignored
  ASSERT_TRUE(deliver(second));
  EXPECT_EQ(itemIds(*g->ownWeaponData), (std::vector<int>{7}));
  EXPECT_EQ(g->ownWeaponData->at(0)->nWeaponID, 3101);
  EXPECT_EQ(g->ownWeaponData->at(0)->nExp, 40);

  ASSERT_TRUE(deliver(PayloadWriter(20009)));  // an empty list empties it
  EXPECT_EQ(g->ownWeaponData->count(), 0);
}

TEST_F(WeaponCommandsTest, SingleWeaponPushAppendsEvenAHeldId) {
  PayloadWriter first(20023);
  weapon(first, 1, 3001, 0);
  ASSERT_TRUE(deliver(first));
  PayloadWriter again(20023);
  weapon(again, 1, 3001, 0);
  weapon(again, 2, 3005, 0);
  ASSERT_TRUE(deliver(again));
  EXPECT_EQ(itemIds(*g->ownWeaponData), (std::vector<int>{1, 1, 2}));
  EXPECT_TRUE(calls.empty());
}

TEST_F(WeaponCommandsTest, ASaleRemovesWhatWasSentAndEndsWithAnyAnswerAReconnectOrANewSession) {
  PayloadWriter bag(20009);
  for (int id : {1, 2, 3}) weapon(bag, id, 3000 + id, 0);
  const Bytes owned = bag;
  const int32_t sold[] = {1, 3};
  struct Case {
    const char* what;
    Bytes answer;
    std::vector<int> left;
  };
  const Case cases[] = {
      {"sold", PayloadWriter(20015).u8(1), {2}},
      {"refused", PayloadWriter(20015).u8(0), {1, 2, 3}},
      {"an unknown answer", PayloadWriter(20015).u8(9), {1, 2, 3}},
      {"the link re-established", PayloadWriter(10006).u8(1), {1, 2, 3}},
      {"a new session", testsupport::logonReply(1, 255, 1, 0, 1), {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(deliver(owned));
    sellWeaponUp(2, sold);
    EXPECT_EQ(sent().back(), Bytes(PayloadWriter(20014).i32(1).i32(3)));
    EXPECT_EQ(GlobalUserData::getInstance()->weaponSaleItemIds, (std::vector<int32_t>{1, 3}));
    // Through the whole game's index: the session family answers the last two.
    ASSERT_TRUE(testsupport::deliverReply(c.answer));
    sent();
    EXPECT_TRUE(GlobalUserData::getInstance()->weaponSaleItemIds.empty());
    EXPECT_EQ(itemIds(*GlobalUserData::getInstance()->ownWeaponData), c.left);
  }
  SessionFlags::instance().reset();  // the log-on reply marked an entry

  // A late answer after the sale was forgotten removes nothing.
  ASSERT_TRUE(deliver(PayloadWriter(20015).u8(1)));
  EXPECT_EQ(itemIds(*GlobalUserData::getInstance()->ownWeaponData), (std::vector<int>{1, 2, 3}));
}

TEST_F(WeaponCommandsTest, EquipToastsByResult) {
  show(0);
  const std::pair<int, const char*> kResults[] = {
      {1, nullptr},          {2, "没有对应的卡牌"},  {3, "没有对应的法宝"},
      {0, "服务器运行出错"}, {11, "服务器运行出错"},
  };
  std::vector<std::string> expected;
  for (const auto& [result, text] : kResults) {
    ASSERT_TRUE(deliver(PayloadWriter(20019).u8(result)));
    if (text) expected.push_back(text);
  }
  EXPECT_EQ(toasts(), expected);
  EXPECT_TRUE(calls.empty());
}

TEST_F(WeaponCommandsTest, EquipFailureStillTellsTheShowingPanel) {
  show(19);
  ASSERT_TRUE(deliver(PayloadWriter(20019).u8(3)));
  EXPECT_EQ(calls, (std::vector<std::string>{"19 EquOK"}));
  EXPECT_EQ(toasts(), (std::vector<std::string>{"没有对应的法宝"}));
}

}  // namespace
