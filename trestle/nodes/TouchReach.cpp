/*
 * Decides from draw records and the dispatcher's state which nodes would get a touch. The
 * constructor gathers the swallowing layers once; takesTouch then finds a node's handler and tests
 * its visible part against them. Any overlap, even a partial one, rules the node out.
 */
#include "trestle/nodes/TouchReach.h"

#include "trestle/nodes/Layer.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/MenuItem.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/TouchDispatcher.h"

namespace trestle {
namespace {

bool isAncestor(const Node* maybeAncestor, const Node* node) {
  for (const Node* n = node ? node->parent() : nullptr; n; n = n->parent())
    if (n == maybeAncestor) return true;
  return false;
}

bool hasArea(const Rect& r) {
  return r.size.width > 0 && r.size.height > 0;
}

}  // namespace

const TouchTarget* TouchReach::handlerOf(const Node* node) {
  const TouchDispatcher& touches = Director::instance().touches();
  if (auto* item = dynamic_cast<const MenuItem*>(node)) {
    auto* menu = dynamic_cast<const Menu*>(item->parent());
    if (!item->isEnabled() || !menu || !menu->isEnabled() || !touches.isRegistered(menu)) return nullptr;
    return menu;
  }
  auto* target = dynamic_cast<const TouchTarget*>(node);
  if (!target || dynamic_cast<const Layer*>(node) || !touches.isRegistered(target)) return nullptr;
  return target;
}

// Keeps a reference to the draws, so they must outlive this object.
TouchReach::TouchReach(const std::vector<DrawRecord>& draws) : draws_(draws) {
  const TouchDispatcher& touches = Director::instance().touches();
  for (const DrawRecord& record : draws) {
    auto* layer = dynamic_cast<const Layer*>(record.node);
    if (!layer || dynamic_cast<const Menu*>(layer) || !touches.swallows(layer)) continue;
    modals_.push_back({record.node, touches.askingRank(layer), record.world});
  }
}

bool TouchReach::takesTouch(const DrawRecord& record) const {
  const TouchTarget* handler = handlerOf(record.node);
  if (!handler) return false;
  const Rect area = record.visiblePart();
  if (!hasArea(area)) return false;
  const int rank = Director::instance().touches().askingRank(handler);
  for (const Modal& m : modals_) {
    // Lower ranks are asked first and negative ones are passed over: for a handler of rank 3, an
    // overlapping modal of rank 1 blocks it, one of rank 5 does not. A modal's own descendants are
    // not blocked by it.
    if (m.rank < 0 || m.rank >= rank || isAncestor(m.layer, record.node)) continue;
    if (hasArea(m.area.intersection(area))) return false;
  }
  return true;
}

std::vector<TouchArea> TouchReach::areas() const {
  std::vector<TouchArea> out;
  for (const DrawRecord& record : draws_)
    if (takesTouch(record)) out.push_back({record.node, record.visiblePart()});
  return out;
}

std::vector<TouchArea> touchAreasOf(Node* root) {
  if (!root) return {};
  DrawCapture capture;
  root->visit();
  // The areas are worked out within this statement, while the capture still exists.
  return TouchReach(capture.draws()).areas();
}

}  // namespace trestle
