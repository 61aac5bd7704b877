/*
 * Checks reference counting by comparing the number of live objects before and after, so objects
 * left by other tests do not matter.
 */
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/Ref.h"
#include "trestle/base/RefArray.h"

#include <gtest/gtest.h>

namespace trestle {
namespace {

TEST(RefTest, AutoreleasedObjectDiesAtDrainUnlessRetained) {
  long before = Ref::liveCount();
  auto* kept = new Ref;
  kept->autorelease();
  kept->retain();
  (new Ref)->autorelease();
  // Autorelease only postpones the release, so both objects are still alive before the drain.
  EXPECT_EQ(Ref::liveCount(), before + 2);
  AutoreleasePool::current().drain();
  EXPECT_EQ(Ref::liveCount(), before + 1);
  EXPECT_EQ(kept->refCount(), 1u);
  kept->release();
  EXPECT_EQ(Ref::liveCount(), before);
}

TEST(RefTest, ArrayRetainsWhatItHolds) {
  long before = Ref::liveCount();
  auto* array = new RefArray;
  auto* a = new Ref;
  array->add(a);
  // Leaves the array as sole owner, so releasing the array frees both.
  a->release();
  EXPECT_EQ(array->count(), 1u);
  EXPECT_EQ(array->at(0), a);
  EXPECT_EQ(array->at(5), nullptr);
  array->release();
  EXPECT_EQ(Ref::liveCount(), before);
}

}  // namespace
}  // namespace trestle
