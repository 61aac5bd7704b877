// The card finders answer from indexes built at load; a file-order scan of
// the same rows must find the same record for every key, present or not.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "../support/TableDataGenerator.h"
#include "AssetDir.h"
#include "core/LMMemData.h"
#include "support/FullSizeTablesTest.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"
#include "trestle/testing/TempDir.h"

namespace {

class CardTablesIndexTest : public testsupport::FullSizeTablesTest {
 protected:
  void SetUp() override {
    FullSizeTablesTest::SetUp();
    LMMemData* d = LMMemData::GetInstance();
    d->setCardPropertymVtl();
    d->setCardSplit();
    d->setCardResolveMap();
  }
};

TEST_F(CardTablesIndexTest, PropertiesMatchTheFileOrderScan) {
  LMMemData* d = LMMemData::GetInstance();
  const auto& table = d->cardPropertyTable();
  ASSERT_GE(table.size(), 20000u);
  // The scan is linear per key, so compare a spread of the keys (every
  // 13th row) and all the repeated ones at the end of the file.
  std::set<std::array<int, 4>> keys;
  const auto& rows = table.rows();
  for (size_t i = 0; i < rows.size(); i += 13) keys.insert(rows[i].first);
  for (size_t i = rows.size() - 240; i < rows.size(); ++i) keys.insert(rows[i].first);
  // Keys around the present ones, so misses are compared too.
  for (int star : {10, 31, 75, 99})
    for (int lv : {0, 1, 84, 85})
      for (int up : {-1, 0, 3, 4})
        for (int atk : {0, 1, 6, 7}) keys.insert({star, lv, up, atk});
  size_t repeatsSeen = 0;
  for (const auto& k : keys) {
    const CardProperty* scan = table.find(k);
    EXPECT_EQ(d->findCardProperty(k[0], k[1], k[2], k[3]), scan);
    if (scan && scan->hp < 0) ++repeatsSeen;  // a later repeated row must never win
  }
  EXPECT_EQ(repeatsSeen, 0u);
}

TEST_F(CardTablesIndexTest, SplitsAndDecompositionMatchTheFileOrderScan) {
  LMMemData* d = LMMemData::GetInstance();
  for (int star = 0; star <= 100; ++star) {
    for (int up = -1; up <= 7; ++up) {
      const CardSplit* scan = d->cardSplitTable().lookup({star, up});
      CardSplit found = d->findCardSplitBystarGrade(star, up);
      if (scan) {
        EXPECT_EQ(found.gold, scan->gold);
        EXPECT_EQ(found.cardCount, scan->cardCount);
        EXPECT_LT(found.cardCount, 1000);  // the first of the two rows of each pair
      } else {
        EXPECT_EQ(found.star, -1);
      }
      int fragments = 0;
      for (const auto& row : d->cardResolveTable().rows()) {
        if (row.second.star == star && row.second.upgrade == up) {
          fragments = row.second.fragments;
          break;
        }
      }
      EXPECT_EQ(d->findCardResolveById(star, up), fragments) << star << "/" << up;
    }
  }
}

}  // namespace
