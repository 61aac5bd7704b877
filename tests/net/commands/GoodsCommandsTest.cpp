// What the goods list leaves in the player state.
#include <gtest/gtest.h>

#include "../HubPanels.h"
#include "core/UserGoodsData.h"

namespace {

using hubtest::HubTest;
using testsupport::PayloadWriter;

// Delivers three goods lists in a row and checks that each takes the place of the one before, down
// to an empty reply that clears the goods.
class GoodsCommandsTest : public HubTest {};

TEST_F(GoodsCommandsTest, GoodsListReplacesTheGoods) {
  // Each entry is three 32-bit values: the reserved one, the id and the count.
  ASSERT_TRUE(deliver(PayloadWriter(20035).i32(-7).i32(3).i32(12).i32(0).i32(31).i32(2)));
  ASSERT_NE(g->userGoodsData, nullptr);
  ASSERT_EQ(g->userGoodsData->count(), 2);
  EXPECT_EQ(g->userGoodsData->getUserGoodsById(3)->nCount, 12);
  EXPECT_EQ(g->userGoodsData->getUserGoodsById(3)->nReserved, -7);  // kept unread
  EXPECT_EQ(g->userGoodsData->getUserGoodsById(31)->nCount, 2);

  // One whole entry and a single byte over; the remainder adds no goods.
  ASSERT_TRUE(deliver(PayloadWriter(20035).i32(0).i32(5).i32(1).u8(9)));
  ASSERT_EQ(g->userGoodsData->count(), 1);
  EXPECT_EQ(g->userGoodsData->getUserGoodsById(3), nullptr);

  ASSERT_TRUE(deliver(PayloadWriter(20035)));
  EXPECT_EQ(g->userGoodsData->count(), 0);
}

}  // namespace
