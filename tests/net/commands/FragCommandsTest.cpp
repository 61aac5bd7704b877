// What the fragment lists leave in the player state.
#include <gtest/gtest.h>

#include <vector>

#include "../HubPanels.h"
#include "core/UserFragData.h"

namespace {

using hubtest::HubTest;
using testsupport::PayloadWriter;

std::vector<int> entryIds(const std::vector<tagFragInfo>& list) {
  std::vector<int> ids;
  for (const tagFragInfo& f : list) ids.push_back(f.nID);
  return ids;
}

class FragCommandsTest : public HubTest {};

TEST_F(FragCommandsTest, EachListReplacesOnlyItsOwnKindAndRaisesItsBadge) {
  g->cardFragBadge = 0;
  g->weaponFragBadge = 0;
  ASSERT_TRUE(deliver(PayloadWriter(20027).i32(9).i32(4001).i32(3)));
  ASSERT_NE(g->userFragData, nullptr);
  EXPECT_EQ(g->weaponFragBadge, 1);
  EXPECT_EQ(g->cardFragBadge, 0);

  ASSERT_TRUE(deliver(PayloadWriter(20025).i32(1).i32(3001).i32(5).i32(2).i32(3002).i32(6).u8(0)));
  ASSERT_TRUE(deliver(PayloadWriter(20025).i32(3).i32(3003).i32(1).i32(4).i32(3004).i32(2)));
  EXPECT_EQ(g->cardFragBadge, 1);
  // Nothing can be composed before the extra-info record arrives, so the
  // sort leaves one group, reversed.
  EXPECT_EQ(entryIds(g->userFragData->cardFragVtl), (std::vector<int>{4, 3}));
  EXPECT_EQ(entryIds(g->userFragData->weaponFragVtl), (std::vector<int>{9}));
  EXPECT_EQ(g->userFragData->cardFragVtl[0].nCount, 2);

  ASSERT_TRUE(deliver(PayloadWriter(20025)));
  EXPECT_TRUE(g->userFragData->cardFragVtl.empty());
}

}  // namespace
