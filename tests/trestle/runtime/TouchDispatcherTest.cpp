#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/trestle/runtime/EngineWorld.h"
#include "trestle/base/RefPtr.h"
#include "trestle/runtime/Touch.h"
#include "trestle/runtime/TouchDispatcher.h"
#include "trestle/testing/DeathWatch.h"

namespace trestle {
namespace {

class Probe : public Ref, public TouchTarget {
 public:
  Probe(std::string name, bool claims, std::vector<std::string>* log)
      : name(std::move(name)), claims(claims), log(log) {}
  bool touchBegan(Touch*) override {
    log->push_back(name + ":began");
    if (auto fn = onBegan) fn();  // a copy: the hook may replace itself
    return claims;
  }
  void touchMoved(Touch*) override { log->push_back(name + ":moved"); }
  void touchEnded(Touch*) override { log->push_back(name + ":ended"); }
  void touchCancelled(Touch*) override { log->push_back(name + ":cancelled"); }

  std::string name;
  bool claims;
  std::vector<std::string>* log;
  std::function<void()> onBegan;
};

struct Registration {
  const char* name;
  int priority;
  bool swallows;
  bool claims;
};

struct OrderCase {
  const char* what;
  std::vector<Registration> registrations;  // in registration order
  std::vector<std::string> expected;        // began offers, then ended deliveries
};
// Printed by its description, so test names stay the same between runs.
void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.what;
}

class TouchOrderTest : public EngineWorld, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TouchOrderTest, OffersAndDeliversInOrder) {
  const OrderCase& c = GetParam();
  std::vector<std::string> log;
  std::vector<RefPtr<Probe>> probes;
  for (const Registration& r : c.registrations) {
    auto* p = new Probe(r.name, r.claims, &log);
    probes.emplace_back(p);
    p->release();
    director().touches().addTargeted(p, r.priority, r.swallows);
  }
  touch_.press(Point(10, 10)).moveTo(Point(12, 12)).release();
  EXPECT_EQ(log, c.expected) << c.what;
  director().touches().removeAll();
}

INSTANTIATE_TEST_SUITE_P(
    Table, TouchOrderTest,
    ::testing::Values(OrderCase{"equal priority: last registered asked first",
                                {{"a", 0, false, true}, {"b", 0, false, true}, {"c", 0, false, true}},
                                {"c:began", "b:began", "a:began", "c:moved", "b:moved", "a:moved", "c:ended",
                                 "b:ended", "a:ended"}},
                      OrderCase{"a swallowing claim stops the offer",
                                {{"a", 0, true, true}, {"b", 0, true, true}},
                                {"b:began", "b:moved", "b:ended"}},
                      OrderCase{"a swallowing handler that declines does not stop it",
                                {{"a", 0, true, true}, {"b", 0, true, false}},
                                {"b:began", "a:began", "a:moved", "a:ended"}},
                      OrderCase{
                          "lower priority number first, whatever the registration order",
                          {{"late", 10, false, true}, {"menu", -128, false, true}, {"table", 0, false, true}},
                          {"menu:began", "table:began", "late:began", "menu:moved", "table:moved",
                           "late:moved", "menu:ended", "table:ended", "late:ended"}},
                      OrderCase{"network overlay at -129 above a prompt at -128 registered later",
                                {{"overlay", -129, true, true}, {"prompt", -128, true, true}},
                                {"overlay:began", "overlay:moved", "overlay:ended"}},
                      OrderCase{"network overlay at -129 above a prompt at -128 registered earlier",
                                {{"prompt", -128, true, true}, {"overlay", -129, true, true}},
                                {"overlay:began", "overlay:moved", "overlay:ended"}},
                      OrderCase{"only claimers hear the rest of the touch",
                                {{"a", 0, false, true}, {"b", 0, false, false}, {"c", -5, false, false}},
                                {"c:began", "b:began", "a:began", "a:moved", "a:ended"}},
                      OrderCase{"non-swallowing claim above a swallowing one",
                                {{"panel", 0, true, true}, {"status", -127, false, true}},
                                {"status:began", "panel:began", "status:moved", "panel:moved", "status:ended",
                                 "panel:ended"}}),
    [](const auto& info) { return caseName(info.param.what); });

class TouchDispatchTest : public EngineWorld {
 protected:
  Probe* probe(const char* name, bool claims) {
    auto* p = new Probe(name, claims, &log_);
    p->autorelease();
    return p;
  }
  TouchDispatcher& touches() { return director().touches(); }
  std::vector<std::string> log_;
};

TEST_F(TouchDispatchTest, ChangesDuringDispatchTakeEffectAfterIt) {
  Probe* first = probe("first", false);
  Probe* gone = probe("gone", true);
  Probe* late = probe("late", true);
  touches().addTargeted(gone, 0, false);
  touches().addTargeted(first, -10, false);
  first->onBegan = [&] {
    touches().addTargeted(late, -200, true);  // would be asked first
    touches().remove(gone);
    first->onBegan = nullptr;
  };
  touch_.tap(Point(1, 1));
  EXPECT_EQ(log_, (std::vector<std::string>{"first:began"}));
  EXPECT_TRUE(touches().isRegistered(late));
  EXPECT_FALSE(touches().isRegistered(gone));

  log_.clear();
  touch_.tap(Point(1, 1));
  EXPECT_EQ(log_, (std::vector<std::string>{"late:began", "late:ended"}));
  touches().removeAll();
}

TEST_F(TouchDispatchTest, ReAddingReplacesAndCountsAsLatest) {
  Probe* a = probe("a", false);
  Probe* b = probe("b", false);
  touches().addTargeted(a, 0, false);
  touches().addTargeted(b, 0, false);
  touches().addTargeted(a, 0, true);
  EXPECT_EQ(touches().handlerCount(), 2u);
  touch_.tap(Point(1, 1));
  EXPECT_EQ(log_, (std::vector<std::string>{"a:began", "b:began"}));
  touches().removeAll();
}

TEST_F(TouchDispatchTest, SetPriorityMovesTheHandler) {
  Probe* a = probe("a", false);
  Probe* b = probe("b", false);
  touches().addTargeted(a, 0, false);
  touches().addTargeted(b, -1, false);
  touches().setPriority(a, -2);
  EXPECT_EQ(touches().priorityOf(a), -2);
  touch_.tap(Point(1, 1));
  EXPECT_EQ(log_, (std::vector<std::string>{"a:began", "b:began"}));
  touches().removeAll();
}

TEST_F(TouchDispatchTest, RetainsHandlersWhileRegistered) {
  auto* p = new Probe("p", true, &log_);
  DeathWatch watch(p);
  touches().addTargeted(p, 0, true);
  p->release();
  EXPECT_FALSE(watch.destroyed());
  // Removing itself while its own touch is being handled is safe.
  p->onBegan = [&] { touches().remove(p); };
  touch_.tap(Point(1, 1));
  EXPECT_TRUE(watch.destroyed());
  EXPECT_EQ(log_, (std::vector<std::string>{"p:began"}));
}

// A swallowing claimer keeps its claim whatever it does to itself inside
// its own touch-began: the handler beneath (a stage row under a closing
// dialogue) never hears of the tap, and a claimer that is registered again
// hears the rest of the touch.
TEST_F(TouchDispatchTest, AClaimStandsWhateverTheClaimerDoesToItself) {
  struct Case {
    const char* what;
    std::function<void(TouchDispatcher&, Probe*)> doToItself;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"removes itself", [](TouchDispatcher& t, Probe* p) { t.remove(p); }, {"top:began"}},
      {"removes itself and registers again",
       [](TouchDispatcher& t, Probe* p) {
         t.remove(p);
         t.addTargeted(p, -128, true);
       },
       {"top:began", "top:moved", "top:ended"}},
      {"registers again at another priority", [](TouchDispatcher& t, Probe* p) { t.addTargeted(p, 5, true); },
       {"top:began", "top:moved", "top:ended"}},
      {"moves itself below the other", [](TouchDispatcher& t, Probe* p) { t.setPriority(p, 5); },
       {"top:began", "top:moved", "top:ended"}},
      {"removes every handler", [](TouchDispatcher& t, Probe*) { t.removeAll(); }, {"top:began"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log_.clear();
    Probe* below = probe("below", true);
    Probe* top = probe("top", true);
    touches().addTargeted(below, 0, true);
    touches().addTargeted(top, -128, true);
    top->onBegan = [&, top] {
      top->onBegan = nullptr;
      c.doToItself(touches(), top);
    };
    touch_.press(Point(10, 10)).moveTo(Point(12, 12)).release();
    EXPECT_EQ(log_, c.expected);
    touches().removeAll();
  }
}

TEST_F(TouchDispatchTest, TouchCarriesViewAndGlLocations) {
  runScene();
  auto* p = probe("p", true);
  touches().addTargeted(p, 0, true);
  auto press = touch_.press(Point(100, 200));
  Touch* t = press.touch();
  EXPECT_EQ(t->location(), Point(100, 200));
  EXPECT_EQ(t->locationInView(), Point(100, 1080));
  press.moveTo(Point(110, 190));
  EXPECT_EQ(t->previousLocation(), Point(100, 200));
  EXPECT_EQ(t->startLocation(), Point(100, 200));
  EXPECT_EQ(t->delta(), Point(10, -10));
  press.cancel();
  EXPECT_EQ(log_.back(), "p:cancelled");
  touches().removeAll();
}

}  // namespace
}  // namespace trestle
