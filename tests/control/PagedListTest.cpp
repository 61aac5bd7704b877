// The shared page arithmetic of the list screens: rows on a page, the
// list index of a row, the page count.
#include <gtest/gtest.h>

#include "control/PagedList.h"

namespace {

TEST(PagedList, PagesHoldTenRowsAndTheLastTheRest) {
  const struct {
    int count, page, rows;
  } cases[] = {{23, 1, 10}, {23, 2, 10}, {23, 3, 3}, {23, 4, 0}, {23, 0, 0}, {20, 2, 10},
               {20, 3, 0},  {50, 5, 10}, {5, 1, 5},  {0, 1, 0},  {-3, 1, 0}, {23, 7, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(pagedlist::rowsOnPage(c.count, c.page), c.rows) << c.count << " rows, page " << c.page;
  EXPECT_EQ(pagedlist::itemIndex(23, 3, 2), 22);
  EXPECT_EQ(pagedlist::itemIndex(23, 3, 3), -1);
  EXPECT_EQ(pagedlist::itemIndex(23, 1, -1), -1);
}

TEST(PagedList, PageCountIsAtLeastOne) {
  const int cases[][2] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {23, 3}, {50, 5}, {-4, 1}};
  for (const auto& c : cases) EXPECT_EQ(pagedlist::pageCount(c[0]), c[1]) << c[0];
}

}  // namespace
