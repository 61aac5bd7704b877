/*
 * Checks the life of nodes in the tree: the order of their enter, exit and cleanup hooks, scene
 * replacement, child order, drawing, and who owns what. Lifecycle tests let logging nodes write to
 * one log and compare it whole, so an extra or misplaced hook fails as well as a lacking one. Tree
 * tests build nodes without running a scene and look at the children or at what was drawn. Several
 * tests change the tree from inside a hook or a draw, where a node must stay alive until the walk
 * over it has ended. Nodes from create() are autoreleased, so a test that needs one past a frame
 * or a drain holds its own reference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/trestle/runtime/EngineWorld.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Node.h"
#include "trestle/runtime/TouchDispatcher.h"
#include "trestle/runtime/Director.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Layer.h"
#include "trestle/testing/DeathWatch.h"

namespace trestle {
namespace {

using Log = std::vector<std::string>;

class NodeLifecycleTest : public EngineWorld {
 protected:
  Log log_;
};

TEST_F(NodeLifecycleTest, EnteringOrderIsRecordChildrenTimersRunning) {
  Scene* scene = runScene();
  LoggingNode* parent = LoggingNode::create("p", &log_);
  LoggingNode* child = LoggingNode::create("c", &log_);
  parent->addChild(child);
  // The child enters while the parent is not yet running.
  struct Probe : Node {
    explicit Probe(Log* l) : l(l) {}
    void onEnter() override {
      // The base call comes first, so the probe itself has entered when it looks at its parent.
      Node::onEnter();
      l->push_back(std::string("probe sees parent ") + (parent()->isRunning() ? "running" : "not running"));
    }
    Log* l;
  };
  auto* probe = new Probe(&log_);
  child->addChild(probe);
  // The tree now holds the probe, and the creation reference from plain new has to go.
  probe->release();
  parent->setOnEnterTransitionData(new TransitionRecord{7, 0});

  scene->addChild(parent);  // entry is immediate: no frame needed
  // A node gets its record before its children enter, and reports itself entered after them. The
  // finish hooks follow as a second pass once the whole subtree has entered, again child before
  // parent.
  EXPECT_EQ(log_, (Log{"p:record", "p:before-children", "c:no-record", "c:before-children",
                       "probe sees parent not running", "c:entered", "p:entered", "c:finish", "p:finish"}));
  // Entry has used up the record, so the node must not keep a pointer to it.
  EXPECT_EQ(parent->getOnEnterTransitionData(), nullptr);
}

TEST_F(NodeLifecycleTest, ChildAddedToARunningParentGetsBothHooksAtOnce) {
  Scene* scene = runScene();
  LoggingNode* panel = LoggingNode::create("panel", &log_);
  scene->addChild(panel);
  log_.clear();
  LoggingNode* added = LoggingNode::create("added", &log_);
  // The parent is not running yet, so this logs nothing; both nodes enter together when the panel
  // takes them in.
  added->addChild(LoggingNode::create("inner", &log_));
  panel->addChild(added);
  EXPECT_EQ(log_, (Log{"added:no-record", "added:before-children", "inner:no-record", "inner:before-children",
                       "inner:entered", "added:entered", "inner:finish", "added:finish"}));
  EXPECT_TRUE(added->isRunning());
}

TEST_F(NodeLifecycleTest, ReplaceSceneTakesEffectInTheNextFrame) {
  director().runWithScene(LoggingScene::create("A", &log_));
  LoggingNode* a1 = LoggingNode::create("a1", &log_);
  director().runningScene()->addChild(a1);
  DeathWatch oldScene(director().runningScene());
  log_.clear();

  LoggingScene* b = LoggingScene::create("B", &log_);
  b->addChild(LoggingNode::create("b1", &log_));
  director().replaceScene(b);
  // The call only notes the next scene. The old one stays in charge, with no hook run, until the
  // frame.
  EXPECT_TRUE(log_.empty());
  EXPECT_NE(director().runningScene(), b);

  frames.step();
  // The old scene exits and is cleaned up completely before the new one starts to enter. Exits go
  // from parent to child, while entries are reported from child to parent.
  EXPECT_EQ(log_,
            (Log{"A:exit-start", "a1:exit-start", "A:exit", "a1:exit", "A:cleanup", "a1:cleanup",
                 "b1:no-record", "b1:before-children", "b1:entered", "B:entered", "b1:finish", "B:finish"}));
  EXPECT_TRUE(oldScene.destroyed());
  EXPECT_EQ(director().runningScene(), b);
}

TEST_F(NodeLifecycleTest, SecondReplaceBeforeTheFrameWins) {
  runScene();
  LoggingScene* first = LoggingScene::create("first", &log_);
  DeathWatch watch(first);
  director().replaceScene(first);
  director().replaceScene(LoggingScene::create("second", &log_));
  frames.step();
  // The scene that was replaced while waiting never entered, so it logs nothing and is simply
  // freed.
  EXPECT_EQ(log_, (Log{"second:entered", "second:finish"}));
  EXPECT_TRUE(watch.destroyed());
}

TEST_F(NodeLifecycleTest, RemoveWithCleanupStopsTheSubtreeWithoutIt) {
  Scene* scene = runScene();
  // The reference held here keeps the parent and its child alive while they are out of the scene,
  // so that they can be added again.
  RefPtr<Node> parent(Node::create());
  Node* child = Node::create();
  parent->addChild(child);
  scene->addChild(parent.get());
  int fired = 0;
  // The timer belongs to the child, while the parent is what gets removed, so pausing and stopping
  // must reach down the subtree. Interval 0 fires once a frame.
  scheduler().schedule(
      child, "t", [&](float) { ++fired; }, 0, false);

  parent->removeFromParent(false);
  frames.step(2);
  EXPECT_EQ(fired, 0);  // paused while off the screen
  EXPECT_TRUE(scheduler().isScheduled(child, "t"));
  scene->addChild(parent.get());
  frames.step(2);
  // Only the two frames after the return count; the two spent off the screen are not made up for.
  EXPECT_EQ(fired, 2);

  parent->removeFromParent(true);
  EXPECT_FALSE(scheduler().isScheduled(child, "t"));
}

TEST_F(NodeLifecycleTest, RemovingChildrenFromInsideAnExitHookIsSafe) {
  Scene* scene = runScene();
  struct Sweeper : Node {
    void onExit() override {
      Node::onExit();
      // This runs while removeChild() below is still taking this very node out, so the holder's
      // child list is emptied in the middle of its own removal.
      if (parent()) parent()->removeAllChildren(true);
    }
  };
  Node* holder = Node::create();
  scene->addChild(holder);
  auto* s = new Sweeper;
  holder->addChild(s);
  // From here on the holder has the only reference to s. It must outlive its exit hook and be
  // freed by the time removeChild() returns, without waiting for a frame.
  s->release();
  holder->addChild(Node::create());
  holder->addChild(Node::create());
  DeathWatch watch(s);
  holder->removeChild(s, true);
  EXPECT_EQ(holder->childCount(), 0u);
  EXPECT_TRUE(watch.destroyed());
}

class NodeTreeTest : public EngineWorld {};

TEST_F(NodeLifecycleTest, ALayerThatEndsItselfWhileItsSceneEntersExitsAndUnregisters) {
  // A dialogue with nothing to show ends in its own entry, while the scene
  // around it is still entering (not yet running).
  struct EndsAtOnce : Layer {
    void onEnter() override {
      Layer::onEnter();
      removeFromParent();
    }
  };
  auto* layer = new EndsAtOnce;
  layer->setTouchEnabled(true);
  // Without this reference the layer would be freed on removing itself, and the checks on it below
  // would read freed memory.
  RefPtr<Layer> keep(layer);
  layer->release();
  Scene* next = Scene::create();
  next->addChild(layer);
  Director::instance().replaceScene(next);
  // One tick makes the scene change: the layer enters, registers for touches and removes itself
  // before the scene counts as running. Its exit must still run, or it would stay registered
  // without a parent.
  Director::instance().tick(1 / 60.0);
  EXPECT_EQ(layer->parent(), nullptr);
  EXPECT_FALSE(layer->isRunning());
  EXPECT_FALSE(Director::instance().touches().isRegistered(layer));
  EXPECT_TRUE(next->isRunning());
}

TEST_F(NodeTreeTest, ChildrenAreOrderedByZThenArrival) {
  Node* root = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  Node* d = Node::create();
  // The third argument is the tag, by which the lists below name the nodes. By z the order is b
  // (-1), d (0), then a and c, which share 5 and keep their order of arrival.
  root->addChild(a, 5, 1);
  root->addChild(b, -1, 2);
  root->addChild(c, 5, 3);
  root->addChild(d, 0);
  auto tags = [&] {
    std::vector<int> out;
    for (Ref* r : root->children()) out.push_back(static_cast<Node*>(r)->tag());
    return out;
  };
  EXPECT_EQ(tags(), (std::vector<int>{2, kNoTag, 1, 3}));
  root->reorderChild(a, 5);  // latest arrival among z 5
  EXPECT_EQ(tags(), (std::vector<int>{2, kNoTag, 3, 1}));
  EXPECT_EQ(root->getChildByTag(3), c);
  EXPECT_EQ(root->getChildByTag(99), nullptr);
  root->removeChildByTag(2);
  EXPECT_EQ(tags(), (std::vector<int>{kNoTag, 3, 1}));
  EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(NodeTreeTest, AddingAChildThatHasAParentIsRefused) {
  Node* p1 = Node::create();
  Node* p2 = Node::create();
  Node* c = Node::create();
  p1->addChild(c, 0, 4);
  p2->addChild(c);
  // The refused call must leave both parents as they were: the child is not moved over.
  EXPECT_EQ(c->parent(), p1);
  EXPECT_EQ(p2->childCount(), 0u);
}

TEST_F(NodeTreeTest, OpacityAndColourStayWithTheirNode) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(0);
  parent->setColor(Color3(100, 100, 100));
  EXPECT_EQ(child->opacity(), 255);
  EXPECT_EQ(child->color(), Color3(255, 255, 255));
}

TEST_F(NodeTreeTest, DestroyingANodeLeavesItsRecordAlone) {
  auto* record = new TransitionRecord{3, 42};
  {
    RefPtr<Node> n(Node::create());
    n->setOnEnterTransitionData(record);
    // This drops the creation reference, so the end of the block really destroys the node while
    // the record is still set on it.
    AutoreleasePool::current().drain();
  }
  EXPECT_EQ(record->payload, 42);  // still ours (ASan would flag a free)
  // A record is freed by a node's entry, and this node never entered, so the test still has to
  // delete it.
  delete record;
}

TEST_F(NodeTreeTest, VisitDrawsNegativeZFirstAndSkipsHidden) {
  std::vector<int> drawn;
  struct Drawer : Node {
    Drawer(int id, std::vector<int>* d) : id(id), d(d) {}
    void draw() override { d->push_back(id); }
    int id;
    std::vector<int>* d;
  };
  auto make = [&](int id) {
    auto* n = new Drawer(id, &drawn);
    n->autorelease();
    return n;
  };
  Drawer* root = make(0);
  root->addChild(make(1), 1);
  root->addChild(make(-1), -1);
  Drawer* hidden = make(9);
  hidden->addChild(make(10));
  hidden->setVisible(false);
  root->addChild(hidden, 2);
  root->visit();
  // Children with negative z come before their parent's own draw, the others after it. Hiding node
  // 9 also leaves out its child 10, though that one is visible itself.
  EXPECT_EQ(drawn, (std::vector<int>{-1, 0, 1}));
}

// A draw that changes the tree (a toast removing itself, a panel adding its
// successor) does not change the walk under way: the children a visit
// started with are all visited, alive, even when the change dropped the last
// reference to one; a child added during the visit is drawn from the next one.
TEST_F(NodeTreeTest, AVisitWalksTheChildrenItStartedWith) {
  std::vector<std::string> drawn;
  struct Drawer : Node {
    Drawer(std::string name, std::vector<std::string>* d) : name(std::move(name)), d(d) {}
    void draw() override {
      d->push_back(name);
      if (onDraw) {
        auto f = std::move(onDraw);  // once
        // The callable now lives in f, so it stays intact while it runs even if this node is
        // dropped. A moved-from std::function may still hold something, hence the explicit null.
        onDraw = nullptr;
        f();
      }
    }
    std::string name;
    std::vector<std::string>* d;
    std::function<void()> onDraw;
  };
  auto make = [&](const char* name) {
    auto* n = new Drawer(name, &drawn);
    n->autorelease();
    return n;
  };
  RefPtr<Drawer> root(make("root"));
  Drawer* a = make("a");
  Drawer* b = make("b");
  Drawer* b1 = make("b1");
  Drawer* c = make("c");
  Drawer* d = make("d");
  root->addChild(a, -1);
  root->addChild(b, 1);
  b->addChild(b1);
  root->addChild(c, 2);
  // d is not in the tree yet, so the drain below would free it without this reference.
  RefPtr<Drawer> keepD(d);
  AutoreleasePool::current().drain();  // the tree holds the only references now
  DeathWatch cGone(c), bGone(b);
  bool cAliveWhenDrawn = false;
  c->onDraw = [&] { cAliveWhenDrawn = !cGone.destroyed(); };
  // b takes c and itself out of the tree and puts d in.
  b->onDraw = [&] {
    // c has z 2 and b has z 1, so c is removed before its turn and loses its last reference from
    // the tree.
    root->removeChild(c);
    b->removeFromParent();
    root->addChild(d, 3);
  };

  root->visit();
  // b1 is drawn although b has just left the tree, and c although it was removed before being
  // reached. d was added too late for this walk.
  EXPECT_EQ(drawn, (std::vector<std::string>{"a", "root", "b", "b1", "c"}));
  EXPECT_TRUE(cAliveWhenDrawn);
  EXPECT_TRUE(cGone.destroyed());  // freed once the visit let go of it
  EXPECT_TRUE(bGone.destroyed());

  drawn.clear();
  root->visit();
  // The second visit sees the changed tree: b and c are gone with their children, and d takes its
  // place after the root.
  EXPECT_EQ(drawn, (std::vector<std::string>{"a", "root", "d"}));
}

}  // namespace
}  // namespace trestle
