#pragma once
// Depth-first lookups in the running scene for the host's reporter and demo
// player (the host ships without the test kit's node queries).
#include <string>
#include <vector>

#include "trestle/nodes/Node.h"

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
