// The response queue's reserved places: an item put behind a place that is
// still empty waits until the place is filled or cancelled.
#include <gtest/gtest.h>

#include <memory>

#include "net/link/Queue.h"

namespace {

struct Item {
  explicit Item(int v) : value(v) {}
  int value;
};

int take(Queue<Item>& q) {
  std::unique_ptr<Item> item(q.pop_msg());
  return item ? item->value : -1;
}

TEST(QueueTest, ItemsWaitBehindAReservedPlaceUntilItIsFilled) {
  Queue<Item> q;
  q.put_msg(new Item(1));
  uint64_t place = q.reserve();
  q.put_msg(new Item(3));
  EXPECT_EQ(take(q), 1);
  EXPECT_FALSE(q.ready());
  EXPECT_EQ(q.count(), 2) << "the place counts as an entry";
  EXPECT_EQ(take(q), -1) << "the reserved place holds back what came after it";
  q.fill(place, new Item(2));
  EXPECT_TRUE(q.ready());
  EXPECT_EQ(take(q), 2);
  EXPECT_EQ(take(q), 3);
  EXPECT_EQ(take(q), -1);
}

TEST(QueueTest, ACancelledPlaceLetsTheRestThroughAndLateFillsAreDropped) {
  Queue<Item> q;
  uint64_t place = q.reserve();
  q.put_msg(new Item(7));
  q.cancel(place);
  EXPECT_EQ(take(q), 7);
  q.fill(place, new Item(8));  // no place any more: deleted, never queued
  EXPECT_EQ(take(q), -1);
  uint64_t kept = q.reserve();
  q.clear();
  q.fill(kept, new Item(9));
  EXPECT_EQ(q.count(), 0);
}

}  // namespace
