/*
 * Exercises event delivery through the shared notification centre. Listeners keep the objects they
 * are handed, so a test can tell which posts reached whom and in what order. Registration is per
 * name, and a listener can unregister another one while a post is still being delivered.
 */
#include "trestle/services/Notifications.h"

#include <gtest/gtest.h>

#include <vector>

#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

struct Listener : Ref {
  std::vector<Ref*> got;
  Listener* removeOther = nullptr;
  void heard(Ref* object) {
    got.push_back(object);
    if (removeOther) Notifications::instance().removeAllObservers(removeOther);
  }
};

class NotificationsTest : public HeadlessTest {
 protected:
  Notifications& center = Notifications::instance();
};

TEST_F(NotificationsTest, PostReachesObserversOfThatNameAndCounts) {
  RefPtr<Listener> a(new Listener), b(new Listener);
  // The RefPtr holds its own reference, so giving up the one from `new` leaves it as sole owner.
  a->release();
  b->release();
  center.addObserver(a.get(), notify(&Listener::heard), "event_come_to_foreground");
  center.addObserver(a.get(), notify(&Listener::heard), "event_come_to_foreground");  // ignored
  center.addObserver(b.get(), notify(&Listener::heard), "other");
  center.post("event_come_to_foreground");
  center.post("event_come_to_foreground", b.get());
  center.post("nobody");
  // The first post passes no object and arrives as null; the doubled registration adds no third
  // entry.
  EXPECT_EQ(a->got, (std::vector<Ref*>{nullptr, b.get()}));
  EXPECT_TRUE(b->got.empty());
  EXPECT_EQ(center.postCount("event_come_to_foreground"), 2);
  // Posts count even when nobody listens.
  EXPECT_EQ(center.postCount("nobody"), 1);
  center.removeObserver(a.get(), "event_come_to_foreground");
  center.post("event_come_to_foreground");
  EXPECT_EQ(a->got.size(), 2u);
}

TEST_F(NotificationsTest, ObserverRemovedDuringAPostIsSkippedAndDeadOnesAreDropped) {
  RefPtr<Listener> first(new Listener), second(new Listener);
  first->release();
  second->release();
  first->removeOther = second.get();
  center.addObserver(first.get(), notify(&Listener::heard), "e");
  center.addObserver(second.get(), notify(&Listener::heard), "e");
  // `first` registered earlier, so it hears the event and removes `second` before its turn.
  center.post("e");
  EXPECT_EQ(first->got.size(), 1u);
  EXPECT_TRUE(second->got.empty());

  first.reset();  // destroyed while registered
  EXPECT_EQ(center.observerCount("e"), 0u);
  center.post("e");  // must not call into the dead object
}

}  // namespace
}  // namespace trestle
