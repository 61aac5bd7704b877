/*
 * Turns one touch at a time into selecting and activating a menu item. A touch that begins on an
 * item makes it the tracked one; moves toggle its selected state, and the end, a cancel or the
 * menu's exit lets it go. Hit testing is done afresh at each step, so an item disabled or hidden
 * during the press no longer counts as under the finger.
 */
#include "trestle/nodes/Menu.h"

#include "trestle/nodes/MenuItem.h"

namespace trestle {

Menu* Menu::create() {
  return createWithArray(nullptr);
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
  Menu* m = createWithArray(nullptr);
  if (m) {
    for (MenuItem* item : items)
      if (item) m->addChild(item);
  }
  return m;
}

Menu* Menu::createWithArray(RefArray* items) {
  auto* m = new Menu;
  return autoreleasedIf(m, m->initWithArray(items));
}

bool Menu::initWithArray(RefArray* items) {
  if (!Layer::init()) return false;
  setPosition(Point(0, 0));
  setTouchPriority(kMenuPriority);
  setSwallowsTouches(true);
  // The menu is not running yet, so this only sets the flag; registration comes on entry, with the
  // priority and swallowing set above.
  setTouchEnabled(true);
  if (items) {
    for (Ref* r : *items) {
      // Entries that are not menu items are skipped.
      if (auto* item = dynamic_cast<MenuItem*>(r)) addChild(item);
    }
  }
  return true;
}

bool Menu::shownAndEnabled() const {
  if (!enabled_) return false;
  for (const Node* n = this; n; n = n->parent())
    if (!n->isVisible()) return false;
  return true;
}

// Topmost first: the last child in draw order wins where items overlap.
MenuItem* Menu::itemAt(Touch* touch) const {
  // Item bounding boxes are in the menu's space, so the touch is brought there first.
  Point local = convertTouchToNodeSpace(touch);
  const RefArray& kids = children();
  for (size_t i = kids.count(); i-- > 0;) {
    auto* item = dynamic_cast<MenuItem*>(kids.at(i));
    if (item && item->isVisible() && item->isEnabled() && item->boundingBox().containsPoint(local))
      return item;
  }
  return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
  // While one press is tracked, a second finger is turned away, so it cannot replace the tracked
  // item.
  if (tracked_ || !shownAndEnabled()) return false;
  MenuItem* item = itemAt(touch);
  if (!item) return false;
  tracked_ = item;
  item->selected();
  return true;
}

void Menu::touchMoved(Touch* touch) {
  if (!tracked_) return;
  if (itemAt(touch) == tracked_.get()) {
    if (!tracked_->isSelected()) tracked_->selected();
  } else if (tracked_->isSelected()) {
    tracked_->unselected();
  }
}

void Menu::touchEnded(Touch* touch) {
  // Taken out of tracked_ first: the callback may remove this menu, and onExit should then find no
  // press to undo. The local reference keeps the item alive until the end.
  RefPtr<MenuItem> item = std::move(tracked_);
  if (!item) return;
  bool over = itemAt(touch) == item.get();
  // Deselected before activation, so the callback meets the item in its normal state.
  item->unselected();
  if (over) item->activate();
}

void Menu::touchCancelled(Touch*) {
  RefPtr<MenuItem> item = std::move(tracked_);
  if (item) item->unselected();
}

void Menu::onExit() {
  // Leaving the screen in the middle of a press: nothing is activated.
  if (tracked_) {
    tracked_->unselected();
    tracked_.reset();
  }
  Layer::onExit();
}

}  // namespace trestle
