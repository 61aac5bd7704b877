#pragma once
// Finding nodes in a tree for assertions and failure messages.
#include <initializer_list>
#include <string>
#include <vector>

#include "trestle/base/Geometry.h"
#include "trestle/nodes/Node.h"

namespace trestle {

class NodeQuery {
 public:
  // Follows child tags from `root` (root -> child tagged tags[0] -> ...);
  // null as soon as one is missing.
  static Node* byTagPath(const Node* root, std::initializer_list<int> tags);

  // Depth first, in draw order, `root` included.
  template <class T>
  static T* find(const Node* root) {
    T* found = nullptr;
    walk(root, [&](const Node* n) {
      if (!found) found = dynamic_cast<T*>(const_cast<Node*>(n));
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  static std::vector<T*> findAll(const Node* root) {
    std::vector<T*> out;
    walk(root, [&](const Node* n) {
      if (auto* t = dynamic_cast<T*>(const_cast<Node*>(n))) out.push_back(t);
      return true;
    });
    return out;
  }

  // A visible node (it and its ancestors up to `root`) showing exactly
  // `text`, through Node::displayedText.
  static Node* findText(const Node* root, const std::string& text);
  // Every text shown under `root` by visible nodes, in draw order.
  static std::vector<std::string> texts(const Node* root);

  // The content rectangle in world coordinates.
  static Rect worldRect(const Node* node);

  // One line per node: indentation, type, tag, z, position, size, flags, text.
  static std::string dump(const Node* root);

 private:
  // `visit` returns false to stop the walk.
  template <class F>
  static bool walk(const Node* n, F&& visit) {
    if (!n) return true;
    if (!visit(n)) return false;
    for (Ref* r : n->children())
      if (!walk(static_cast<const Node*>(r), visit)) return false;
    return true;
  }
};

}  // namespace trestle
