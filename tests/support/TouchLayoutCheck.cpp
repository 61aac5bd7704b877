/*
 * Lists the touch areas under a root, names them, and tests each one against the window and
 * against the areas after it, so a pair is looked at once. A finding that matches an accepted case
 * is dropped; the others become one line of text with the positions.
 */
#include "support/TouchLayoutCheck.h"

#include <cstring>

#include "trestle/assets/SpriteFrame.h"
#include "trestle/nodes/ClassName.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TouchReach.h"

namespace testsupport {
namespace {

constexpr float kWindowWidth = 720, kWindowHeight = 1280;
constexpr float kSlack = 1;  // rounding: edges that meet are no overlap

// Searches depth first: the node's own frame name, then its texture name, then its children in
// order. A container without a picture of its own is thus named after the first picture found
// inside it.
std::string pictureName(const trestle::Node* node) {
  if (auto* sprite = dynamic_cast<const trestle::Sprite*>(node)) {
    if (const trestle::SpriteFrame* f = sprite->displayFrame(); f && !f->name().empty()) return f->name();
    if (const trestle::Texture* t = sprite->texture()) return t->name();
  }
  for (const trestle::Ref* r : node->children()) {
    const std::string inner = pictureName(static_cast<const trestle::Node*>(r));
    if (!inner.empty()) return inner;
  }
  return "";
}

std::string nameOf(const trestle::Node* node) {
  std::string out = trestle::classNameOf(node) + " #" + std::to_string(node->tag());
  const std::string picture = pictureName(node);
  if (!picture.empty()) out += " " + picture;
  return out;
}

// Walks up from both sides, since either node may be the ancestor; a node also counts as related
// to itself.
bool related(const trestle::Node* a, const trestle::Node* b) {
  for (const trestle::Node* n = a; n; n = n->parent())
    if (n == b) return true;
  for (const trestle::Node* n = b; n; n = n->parent())
    if (n == a) return true;
  return false;
}

bool has(const std::string& text, const char* part) {
  return part && text.find(part) != std::string::npos;
}

// A case with a second name serves pairs, in either order, and one without serves the window, so
// neither can excuse the other kind of problem.
bool accepted(const std::vector<AcceptedTouchCase>& cases, const std::string& context, const std::string& a,
              const std::string& b, bool window) {
  for (const AcceptedTouchCase& c : cases) {
    if (!has(context, c.panel)) continue;
    if (window) {
      if (!c.second && has(a, c.first)) return true;
    } else if (c.second && ((has(a, c.first) && has(b, c.second)) || (has(b, c.first) && has(a, c.second)))) {
      return true;
    }
  }
  return false;
}

// Fractions are dropped: a right edge at 721.5 is reported but printed as 721.
std::string show(const trestle::Rect& r) {
  auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
  return "(" + n(r.minX()) + ".." + n(r.maxX()) + ", " + n(r.minY()) + ".." + n(r.maxY()) + ")";
}

}  // namespace

std::vector<std::string> touchLayoutProblems(trestle::Node* root, const std::string& context,
                                             const std::vector<AcceptedTouchCase>& cases) {
  std::vector<std::string> out;
  const std::vector<trestle::TouchArea> areas = trestle::touchAreasOf(root);
  std::vector<std::string> names;
  for (const trestle::TouchArea& a : areas) names.push_back(nameOf(a.node));
  for (size_t i = 0; i < areas.size(); ++i) {
    const trestle::Rect& r = areas[i].area;
    if ((r.minX() < -kSlack || r.minY() < -kSlack || r.maxX() > kWindowWidth + kSlack ||
         r.maxY() > kWindowHeight + kSlack) &&
        !accepted(cases, context, names[i], "", true)) {
      out.push_back(context + ": " + names[i] + " " + show(r) + " leaves the window");
    }
    for (size_t j = i + 1; j < areas.size(); ++j) {
      if (related(areas[i].node, areas[j].node)) continue;
      const trestle::Rect shared = r.intersection(areas[j].area);
      // Both sides of the shared part must exceed the slack: areas 0..100 and 99..200 share a
      // width of 1 and pass, while 98..200 shares 2 and counts if the heights overlap as well.
      if (shared.size.width <= kSlack || shared.size.height <= kSlack) continue;
      if (accepted(cases, context, names[i], names[j], false)) continue;
      out.push_back(context + ": " + names[i] + " " + show(r) + " overlaps " + names[j] + " " +
                    show(areas[j].area));
    }
  }
  return out;
}

}  // namespace testsupport
