#include "trestle/nodes/MenuItem.h"

#include "trestle/base/RefPtr.h"

namespace trestle {

MenuItem* MenuItem::create(Ref* target, ItemFn fn) {
  auto* m = new MenuItem;
  return autoreleasedIf(m, m->initWithCallback(target, fn));
}

bool MenuItem::initWithCallback(Ref* target, ItemFn fn) {
  setAnchorPoint(Point(0.5f, 0.5f));
  setCallback(target, fn);
  return Node::init();
}

void MenuItem::activate() {
  if (!enabled_ || !target_ || !fn_) return;
  // The callback may remove the item (and the menu) from the screen.
  RefPtr<Ref> keepSelf(this);
  RefPtr<Ref> keepTarget(target_);
  (target_->*fn_)(this);
}

}  // namespace trestle
