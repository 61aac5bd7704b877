#pragma once
// Depth-first lookups in the running scene for the host's reporter and demo
// player (the host ships without the test kit's node queries).
#include <string>
#include <vector>

#include "trestle/nodes/ClassName.h"
#include "trestle/nodes/Node.h"

// The node's class ("trestle::Scene", "GameLevelLayer").
inline std::string typeName(const trestle::Node* node) {
  return trestle::classNameOf(node);
}

// Whether `node` or a visible node under it is of the class named.
inline bool showsClass(const trestle::Node* node, const std::string& className) {
  if (!node || !node->isVisible()) return false;
  if (typeName(node) == className) return true;
  for (trestle::Ref* r : node->children())
    if (showsClass(static_cast<const trestle::Node*>(r), className)) return true;
  return false;
}

template <class T>
T* findFirst(trestle::Node* node) {
  if (!node) return nullptr;
  if (auto* hit = dynamic_cast<T*>(node)) return hit;
  for (trestle::Ref* r : node->children())
    if (T* hit = findFirst<T>(static_cast<trestle::Node*>(r))) return hit;
  return nullptr;
}

template <class T>
void findAll(trestle::Node* node, std::vector<T*>& out) {
  if (!node) return;
  if (auto* hit = dynamic_cast<T*>(node)) out.push_back(hit);
  for (trestle::Ref* r : node->children()) findAll<T>(static_cast<trestle::Node*>(r), out);
}

// The texts shown under `node` by visible nodes, in draw order.
inline void shownTexts(const trestle::Node* node, std::vector<std::string>& out) {
  if (!node || !node->isVisible()) return;
  if (const char* text = node->displayedText()) {
    if (*text) out.push_back(text);
  }
  for (trestle::Ref* r : node->children()) shownTexts(static_cast<const trestle::Node*>(r), out);
}
