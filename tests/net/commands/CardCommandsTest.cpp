// What the card replies leave in the player state, and the split toast.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../HubPanels.h"
#include "core/ArenaLists.h"
#include "core/BattleCardID.h"
#include "core/OwnCardData.h"
#include "core/UserCardStatus.h"

namespace {

using hubtest::HubTest;
using testsupport::Bytes;
using testsupport::PayloadWriter;

// Makes a card that differs between calls in item id and level, the two values these tests look
// at.
UserCard_V5 card(int itemId, int level) {
  UserCard_V5 c;
  c.nItemID = itemId;
  c.nCardID = 10101;
  c.cbLevel = static_cast<uint8_t>(level);
  c.nEquipWeaponID = -1;
  return c;
}

// Appends the struct's own bytes, as the reply carries cards in exactly this layout.
PayloadWriter& put(PayloadWriter& w, const UserCard_V5& c) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&c);
  return w.raw(Bytes(p, p + sizeof c));
}

// Lists the item ids in holding order, so a test can see both what was added and where.
std::vector<int> itemIds(const OwnCardData& own) {
  std::vector<int> ids;
  for (const auto& c : own.ownCard()) ids.push_back(c->nItemID);
  return ids;
}

class CardCommandsTest : public HubTest {};

TEST_F(CardCommandsTest, SingleCardPushMergesByItemId) {
  // The holder is given the warehouse's address, which ties the two together: an item id may
  // already be in either place.
  g->ownCardData = new OwnCardData(&g->wareHouse);
  for (int id : {1, 2, 3}) g->ownCardData->addUserCard(card(id, 10));
  g->wareHouse.addUserCard(card(50, 10));

  PayloadWriter w(20021);
  put(w, card(2, 41));   // held: changes in place
  put(w, card(9, 5));    // new: appended, no sorting
  put(w, card(50, 33));  // in the warehouse: changes there
  w.u8(7);               // a remainder, ignored
  ASSERT_TRUE(deliver(w));

  // Card 9 sits at the end and 50 is absent. A card that is in the warehouse must be updated there
  // and not be added to the held cards as well.
  EXPECT_EQ(itemIds(*g->ownCardData), (std::vector<int>{1, 2, 3, 9}));
  EXPECT_EQ(g->ownCardData->at(1)->cbLevel, 41);
  EXPECT_EQ(g->ownCardData->at(3)->cbLevel, 5);
  ASSERT_EQ(g->wareHouse.cardCount(), 1);
  EXPECT_EQ(g->wareHouse.getUserCardByItemID(50)->cbLevel, 33);
}

// The push may be the first card reply to arrive, so the handler makes the holder itself when
// there is none.
TEST_F(CardCommandsTest, SingleCardPushMakesTheCardHolder) {
  PayloadWriter w(20021);
  put(w, card(4, 1));
  ASSERT_TRUE(deliver(w));
  ASSERT_NE(g->ownCardData, nullptr);
  EXPECT_EQ(itemIds(*g->ownCardData), (std::vector<int>{4}));
}

TEST_F(CardCommandsTest, LineUpReplacesAllSixSlots) {
  // The six ids are stored by position, and the -1 in the third slot is kept as sent.
  ASSERT_TRUE(deliver(PayloadWriter(20011).i32(5).i32(6).i32(-1).i32(8).i32(9).i32(10)));
  ASSERT_NE(g->battleCardId, nullptr);
  EXPECT_EQ(std::vector<int>(g->battleCardId->battleCard, g->battleCardId->battleCard + 6),
            (std::vector<int>{5, 6, -1, 8, 9, 10}));

  // Half a line-up is refused before it can blank the slots.
  EXPECT_FALSE(deliver(PayloadWriter(20011).i32(1).i32(2)));
  EXPECT_EQ(g->battleCardId->battleCard[0], 5);
}

TEST_F(CardCommandsTest, CollectionRecordTakesAtMost160Bytes) {
  PayloadWriter full(20047);
  // Each byte holds its own index, so the checks below can tell where a byte came from. 200 bytes
  // are sent, and the last one stored is byte 159.
  for (int i = 0; i < 200; ++i) full.u8(i);
  ASSERT_TRUE(deliver(full));
  ASSERT_NE(g->userCardStatus, nullptr);
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(g->userCardStatus);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[159], 159);
  // Card number 6 is looked up as bit 5, so the numbers within this byte start at 1.
  EXPECT_TRUE(g->userCardStatus->isCollected(6));  // byte 32 is 32: bit 5

  // Cleared by hand so that the next reply has to make a new record. Otherwise bytes of the
  // 200-byte reply would still be in it.
  delete g->userCardStatus;
  g->userCardStatus = nullptr;
  // A reply shorter than the record is accepted, and its two bytes fill the start.
  ASSERT_TRUE(deliver(PayloadWriter(20047).u8(0xAA).u8(0xBB)));
  bytes = reinterpret_cast<const uint8_t*>(g->userCardStatus);
  EXPECT_EQ(bytes[0], 0xAA);
  EXPECT_EQ(bytes[1], 0xBB);
  EXPECT_EQ(bytes[2], 0);  // the rest of a fresh record stays zero
}

TEST_F(CardCommandsTest, RenameCountAndExchangeTime) {
  ASSERT_TRUE(deliver(PayloadWriter(20041).i32(3)));
  EXPECT_EQ(g->reNameCount, 3);
  // The exchange time is kept in crossRivalUserList, which has to exist after this reply even
  // though no rival list was delivered here.
  ASSERT_TRUE(deliver(PayloadWriter(20061).i32(86400)));
  ASSERT_NE(g->crossRivalUserList, nullptr);
  EXPECT_EQ(g->crossRivalUserList->m_nChangeTime, 86400);
  EXPECT_FALSE(deliver(PayloadWriter(20041).u8(1)));  // too short for its count
  EXPECT_EQ(g->reNameCount, 3);
}

// A success result with a panel showing leads to neither a panel call nor a toast.
TEST_F(CardCommandsTest, CaptainReplyIsOnlyLogged) {
  show(12);
  ASSERT_TRUE(deliver(PayloadWriter(20005).u8(1)));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(toasts().empty());
}

// The split result is a toast on whatever shows, the split panel or not.
TEST_F(CardCommandsTest, SplitResultIsAlwaysAToast) {
  struct Toast {
    int result;
    const char* text;
  };
  const Toast kToasts[] = {
      {1, "操作成功"},
      {11, "没有拆分的卡牌"},
      {12, "元宝不足,请及时充值"},
      {13, "卡牌在阵型中，无法折分"},
      {0, "服务器运行出错"},
      {0xC8, "服务器运行出错"},
  };
  show(0);
  std::vector<std::string> expected;
  for (const Toast& t : kToasts) {
    ASSERT_TRUE(deliver(PayloadWriter(20051).u8(t.result)));
    expected.push_back(t.text);
  }
  EXPECT_EQ(toasts(), expected);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
