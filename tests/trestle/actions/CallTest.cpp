#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ActionTestWorld.h"
#include "trestle/actions/Call.h"
#include "trestle/base/RefPtr.h"

namespace trestle {
namespace {

using CallTest = ActionTestWorld;

struct Receiver : Ref {
  std::string calls;
  Node* node = nullptr;
  void* data = nullptr;
  void plainCall() { calls += "plain;"; }
  void withNode(Node* n) {
    calls += "node;";
    node = n;
  }
  void withData(Node* n, void* d) {
    calls += "data;";
    node = n;
    data = d;
  }
};

TEST_F(CallTest, ThreeMemberFormsAndTheClosure) {
  static int payload = 7;
  struct Case {
    const char* name;
    std::function<Call*(Receiver*)> make;
    const char* calls;
    bool passesNode;
    void* data;
  };
  const Case cases[] = {
      {"plain", [](Receiver* r) { return Call::create(r, plain(&Receiver::plainCall)); }, "plain;", false,
       nullptr},
      {"node", [](Receiver* r) { return Call::create(r, nodeCall(&Receiver::withNode)); }, "node;", true,
       nullptr},
      {"node and data",
       [](Receiver* r) { return Call::create(r, nodeDataCall(&Receiver::withData), &payload); }, "data;",
       true, &payload},
      {"closure", [](Receiver* r) { return Call::create([r](Node* n) { r->withNode(n); }); }, "node;", true,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RefPtr<Receiver> r(new Receiver);
    r->release();  // RefPtr holds the only reference
    Node* n = addNode();
    n->runAction(c.make(r.get()));
    EXPECT_EQ(r->calls, "");
    frames.step(1);
    EXPECT_EQ(r->calls, c.calls);
    EXPECT_EQ(r->node, c.passesNode ? n : nullptr);
    EXPECT_EQ(r->data, c.data);
    frames.step(1);
    EXPECT_EQ(r->calls, c.calls) << "runs once";
    n->removeFromParent();
  }
}

TEST_F(CallTest, ReceiverIsRetainedUntilTheActionIsGone) {
  auto* r = new Receiver;
  DeathWatch gone(r);
  Node* n = addNode();
  n->runAction(Call::create(r, plain(&Receiver::plainCall)));
  r->release();  // the pending call keeps it
  EXPECT_FALSE(gone.destroyed());
  frames.step(1);  // runs, finishes, and the frame's pool drops the action
  EXPECT_TRUE(gone.destroyed());
}

TEST_F(CallTest, CloneCallsTheSameMember) {
  RefPtr<Receiver> r(new Receiver);
  r->release();
  RefPtr<Action> original(Call::create(r.get(), plain(&Receiver::plainCall)));
  Node* n = addNode();
  n->runAction(original->clone());
  n->runAction(original.get());
  frames.step(1);
  EXPECT_EQ(r->calls, "plain;plain;");
}

}  // namespace
}  // namespace trestle
