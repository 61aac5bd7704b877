/*
 * Checks the helpers that tests use to look into a node tree and to notice destroyed objects.
 * Lookups go by tag path, type or visible text, and rectangles are worked out through the parents.
 * The death watch follows objects by id without keeping them alive.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/trestle/runtime/EngineWorld.h"
#include "trestle/nodes/Layer.h"
#include "trestle/testing/DeathWatch.h"
#include "trestle/testing/NodeQuery.h"

namespace trestle {
namespace {

// A node with text of its own: overriding displayedText() is what lets the text queries find it.
class Caption : public Node {
 public:
  static Caption* create(const char* text) {
    auto* c = new Caption(text);
    c->autorelease();
    return c;
  }
  explicit Caption(std::string t) : text(std::move(t)) {}
  const char* displayedText() const override { return text.c_str(); }
  std::string text;
};

class NodeQueryTest : public EngineWorld {};

TEST_F(NodeQueryTest, FindsByTagPathTypeAndVisibleText) {
  Node* root = Node::create();
  Layer* bar = Layer::create();
  root->addChild(bar, 0, 888);
  Node* menu = Node::create();
  bar->addChild(menu, 0, 889);
  Caption* button = Caption::create("系统");
  menu->addChild(button, 0, 5);
  Caption* hidden = Caption::create("secret");
  hidden->setVisible(false);
  menu->addChild(hidden);

  EXPECT_EQ(NodeQuery::byTagPath(root, {888, 889, 5}), button);
  // One wrong tag in the middle fails the path, though 888 and 5 both exist.
  EXPECT_EQ(NodeQuery::byTagPath(root, {888, 7, 5}), nullptr);
  EXPECT_EQ(NodeQuery::find<Layer>(root), bar);
  // Type lookups count the hidden caption; the text lookups below skip it, while the dump still
  // lists it.
  EXPECT_EQ(NodeQuery::findAll<Caption>(root).size(), 2u);
  EXPECT_EQ(NodeQuery::findText(root, "系统"), button);
  EXPECT_EQ(NodeQuery::findText(root, "secret"), nullptr);
  EXPECT_EQ(NodeQuery::texts(root), (std::vector<std::string>{"系统"}));
  std::string dump = NodeQuery::dump(root);
  EXPECT_NE(dump.find("tag=889"), std::string::npos) << dump;
  EXPECT_NE(dump.find("text=\"secret\""), std::string::npos) << dump;
}

TEST_F(NodeQueryTest, WorldRectFollowsTheAncestors) {
  Node* parent = Node::create();
  parent->setPosition(10, 20);
  parent->setScale(2);
  Node* child = Node::create();
  child->setContentSize(Size(30, 40));
  child->setPosition(5, 5);
  parent->addChild(child);
  // The parent's scale applies to offset and size: 10 + 2 * 5, 20 + 2 * 5, 2 * 30, 2 * 40.
  EXPECT_EQ(NodeQuery::worldRect(child), Rect(20, 30, 60, 80));
}

TEST(DeathWatchTest, ReportsEachWatchedObject) {
  DeathWatch watch;
  EXPECT_FALSE(watch.destroyed());
  auto* a = new Ref;
  auto* b = new Ref;
  uint64_t ida = watch.watch(a);
  watch.watch(b);
  a->release();
  EXPECT_TRUE(watch.destroyed(ida));
  // Without an id the question is about all watched objects, and `b` still lives.
  EXPECT_FALSE(watch.destroyed());
  EXPECT_EQ(watch.destroyedCount(), 1u);
  b->release();
  EXPECT_TRUE(watch.destroyed());
}

}  // namespace
}  // namespace trestle
