#pragma once
// A pressable entry of a Menu: tag, enabled flag, selected state and a
// callback (target + member function taking the item).
#include "trestle/nodes/Node.h"

namespace trestle {

class MenuItem : public Node {
 public:
  static MenuItem* create(Ref* target, ItemFn fn);
  bool initWithCallback(Ref* target, ItemFn fn);

  // The target is not retained: it is the item's owner in practice.
  void setCallback(Ref* target, ItemFn fn) {
    target_ = target;
    fn_ = fn;
  }
  Ref* callbackTarget() const { return target_; }

  // Calls the callback when the item is enabled.
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // The hit area, in the parent's space.
  Rect rect() const { return boundingBox(); }

 private:
  Ref* target_ = nullptr;
  ItemFn fn_ = nullptr;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace trestle
