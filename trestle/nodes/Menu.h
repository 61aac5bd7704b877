#pragma once
// A layer of menu items. It takes targeted touches at priority -128 and
// swallows, but claims a touch only when it begins on a visible, enabled
// item while the menu is enabled and it and all its ancestors are visible,
// so touches beside the items fall through to what lies below. The item
// under the finger is selected; releasing over the same item activates it;
// moving off it or a cancel deselects it.
#include <initializer_list>

#include "trestle/base/RefArray.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Layer.h"

namespace trestle {

class MenuItem;

class Menu : public Layer {
 public:
  static constexpr int kMenuPriority = -128;

  static Menu* create();
  static Menu* create(std::initializer_list<MenuItem*> items);
  // The items become the menu's children, in array order.
  static Menu* createWithArray(RefArray* items);
  bool initWithArray(RefArray* items);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;
  void onExit() override;

 private:
  MenuItem* itemAt(Touch* touch) const;
  bool shownAndEnabled() const;

  bool enabled_ = true;
  RefPtr<MenuItem> tracked_;  // the item the current touch began on
};

}  // namespace trestle
