// The card row of the decompose and split lists: the split text.
#include <gtest/gtest.h>

#include "control/CardDecomposeCell.h"

namespace {

TEST(CardDecomposeCellTest, SplitTextAddsThePillForSixStars) {
  EXPECT_EQ(CardDecomposeCell::splitText(50, 5, "卡1001", 2), "可折分获得5级卡1001*2");
  EXPECT_EQ(CardDecomposeCell::splitText(60, 10, "卡1001", 4), "可折分获得10级卡1001*4与一颗渡劫丹");
  EXPECT_EQ(CardDecomposeCell::splitText(65, 10, "卡1001", 4), "可折分获得10级卡1001*4");
}

}  // namespace
