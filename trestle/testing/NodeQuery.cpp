/*
 * Walks node trees, parent before children, to find nodes, collect shown text or print a dump. The
 * text searches skip a hidden node with its whole subtree, while the dump prints hidden nodes too.
 * A null root gives null or an empty result. Constness is cast away on return, so callers can act
 * on the nodes found.
 */
#include "trestle/testing/NodeQuery.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace trestle {
namespace {

std::string typeName(const Node* n) {
  // typeid on the dereferenced node gives its dynamic type. The demangled buffer comes from
  // malloc, hence std::free; on failure the raw name is used.
  const char* raw = typeid(*n).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  return status == 0 && d ? d.get() : raw;
}

void collectTexts(const Node* n, std::vector<std::string>& out) {
  if (!n->isVisible()) return;
  if (const char* t = n->displayedText()) out.emplace_back(t);
  for (Ref* r : n->children()) collectTexts(static_cast<const Node*>(r), out);
}

const Node* findTextIn(const Node* n, const std::string& text) {
  if (!n->isVisible()) return nullptr;
  const char* t = n->displayedText();
  if (t && text == t) return n;
  for (Ref* r : n->children())
    if (const Node* hit = findTextIn(static_cast<const Node*>(r), text)) return hit;
  return nullptr;
}

void dumpInto(const Node* n, int depth, std::string& out) {
  char line[512];
  Point p = n->position();
  Size s = n->contentSize();
  // The width argument pads an empty string, so depth 3 indents by 6 spaces. snprintf cuts at 511
  // characters; the text is appended afterwards and is not cut.
  std::snprintf(line, sizeof line, "%*s%s tag=%d z=%d pos=(%g,%g) size=(%gx%g)%s%s", depth * 2, "",
                typeName(n).c_str(), n->tag(), n->zOrder(), p.x, p.y, s.width, s.height,
                n->isVisible() ? "" : " hidden", n->isRunning() ? "" : " not-running");
  out += line;
  if (const char* t = n->displayedText()) {
    out += " text=\"";
    out += t;
    out += "\"";
  }
  out += "\n";
  for (Ref* r : n->children()) dumpInto(static_cast<const Node*>(r), depth + 1, out);
}

}  // namespace

Node* NodeQuery::byTagPath(const Node* root, std::initializer_list<int> tags) {
  const Node* n = root;
  for (int tag : tags) {
    // A null from the last tag falls through to the return, and an empty list gives root itself.
    if (!n) return nullptr;
    n = n->getChildByTag(tag);
  }
  return const_cast<Node*>(n);
}

Node* NodeQuery::findText(const Node* root, const std::string& text) {
  return root ? const_cast<Node*>(findTextIn(root, text)) : nullptr;
}

std::vector<std::string> NodeQuery::texts(const Node* root) {
  std::vector<std::string> out;
  if (root) collectTexts(root, out);
  return out;
}

Rect NodeQuery::worldRect(const Node* node) {
  if (!node) return Rect();
  return node->nodeToWorldTransform().apply(Rect(Point(0, 0), node->contentSize()));
}

std::string NodeQuery::dump(const Node* root) {
  std::string out;
  if (root) dumpInto(root, 0, out);
  return out;
}

}  // namespace trestle
