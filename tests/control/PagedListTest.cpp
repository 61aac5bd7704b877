// The shared page arithmetic of the list screens: rows on a page, the
// list index of a row, the page count.
#include <gtest/gtest.h>

#include <climits>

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

// A total near INT_MAX (from the server) must neither overflow the
// rounding nor give a count whose rows can no longer be numbered.
TEST(PagedList, PagesForRoundsUpInSixtyFourBitsAndKeepsRowsNumberable) {
  const struct {
    int perPage, total, pages;
  } cases[] = {{5, 0, 1},
               {5, 1, 1},
               {5, 5, 1},
               {5, INT_MAX, INT_MAX / 5},
               {10, 0, 1},
               {10, 1, 1},
               {10, 10, 1},
               {10, INT_MAX, INT_MAX / 10},
               {16, 0, 1},
               {16, 1, 1},
               {16, 16, 1},
               {16, INT_MAX, INT_MAX / 16},
               {1, INT_MAX, INT_MAX},
               {5, INT_MAX - 3, INT_MAX / 5},
               {5, -7, 1},
               {0, 30, 1}};
  for (const auto& c : cases) {
    const int pages = pagedlist::pagesFor(c.perPage, c.total);
    EXPECT_EQ(pages, c.pages) << c.total << " rows, " << c.perPage << " a page";
    if (c.perPage > 0) {
      EXPECT_LE(static_cast<long long>(pages) * c.perPage, INT_MAX);
    }
  }
  EXPECT_EQ(pagedlist::pageCount(INT_MAX), INT_MAX / 10);
}

}  // namespace
