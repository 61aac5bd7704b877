#pragma once
// A small layer around one engine menu whose items carry consecutive tags
// and report to a MenuDeleGate: the header of every panel, the message box
// buttons and most screens' menus.
//
// A press calls the delegate with the item and its tag, then plays the
// button sound when sound effects are on: the back sound for tag 0 of a
// three-item menu (a panel header's back button), the confirm sound for
// everything else. Without a delegate a press does nothing, not even a
// sound. The menu takes touches at -128, swallowing, on its items only.
#include "trestle/base/RefArray.h"
#include "trestle/nodes/Layer.h"

namespace trestle {
class Menu;
class MenuItem;
class Sprite;
}  // namespace trestle

class MenuDeleGate;

class CMenuUi : public trestle::Layer {
 public:
  static constexpr const char* kBackSound = "music/effect_ReturnBtn.OGG";
  static constexpr const char* kPressSound = "music/effect_SurBtn.OGG";
  static constexpr int kItemZ = 100;

  static CMenuUi* create();
  // The layer and its empty menu at (0, 0), no delegate.
  CMenuUi();
  bool init() override;

  // One item per image file (normal image only). An image that cannot be
  // made gives no item (logged); the item count is still n.
  void createByName(const char** names, int n);
  // One item per non-null sprite, the sprite serving as normal and pressed
  // image; null entries are skipped and not counted.
  void createBySprite(trestle::Sprite** sprites, int n);
  // Numbers the items in child order: first, first + 1, ...
  void setItemTag(int first);
  void setDeleGate(MenuDeleGate* delegate) { delegate_ = delegate; }
  MenuDeleGate* deleGate() const { return delegate_; }

  // Null when no item has that tag.
  trestle::MenuItem* getItemByTag(int tag) const;
  const trestle::RefArray& getALLMenuArray() const;
  // Centres the node on the item with that tag; nothing without such an item.
  void AddSprite(int tag, trestle::Node* sprite);
  void AddString(int tag, trestle::Node* label);

  trestle::Menu* menu() const { return menu_; }
  int itemCount() const { return itemCount_; }

 private:
  void addItem(trestle::MenuItem* item);
  void itemPressed(trestle::Ref* sender);

  trestle::Menu* menu_ = nullptr;  // child of the layer
  int itemCount_ = 0;
  MenuDeleGate* delegate_ = nullptr;
};
