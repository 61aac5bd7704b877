/*
 * Fills an engine menu with image items and passes their presses on to a delegate. Both creation
 * methods bind each item to the same handler, so the tag is what tells the items apart. Call
 * setItemTag after the items are made, since it numbers only the children present at that moment;
 * lookups by tag and the decorations placed on items depend on those numbers.
 */
#include "control/CMenuUi.h"

#include "control/MenuDeleGate.h"
#include "core/GlobalUserData.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/ImageItem.h"
#include "trestle/nodes/Menu.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/services/AudioPlayer.h"

using trestle::ImageItem;
using trestle::MenuItem;

CMenuUi* CMenuUi::create() {
  auto* ui = new CMenuUi;
  ui->autorelease();
  return ui;
}

CMenuUi::CMenuUi() {
  init();
}

bool CMenuUi::init() {
  if (!Layer::init()) return false;
  setPosition(0, 0);
  // The guard keeps a repeated init from adding a second menu; the constructor has already run
  // init once.
  if (!menu_) {
    menu_ = trestle::Menu::create();
    menu_->setPosition(0, 0);
    addChild(menu_);
  }
  return true;
}

void CMenuUi::addItem(MenuItem* item) {
  menu_->addChild(item, kItemZ);
}

void CMenuUi::createByName(const char** names, int n) {
  for (int i = 0; i < n; ++i) {
    const char* name = names ? names[i] : nullptr;
    ImageItem* item =
        name ? ImageItem::createFromFiles(name, nullptr, this, trestle::item(&CMenuUi::itemPressed))
             : nullptr;
    if (item)
      addItem(item);
    else
      trestle::log("CMenuUi::createByName: no image %s", name ? name : "(null)");
  }
  itemCount_ = n;
}

void CMenuUi::createBySprite(trestle::Sprite** sprites, int n) {
  int made = 0;
  for (int i = 0; i < n; ++i) {
    // A null array is read as n null entries, so nothing is dereferenced and the count becomes 0.
    trestle::Sprite* sprite = sprites ? sprites[i] : nullptr;
    if (!sprite) continue;
    addItem(ImageItem::create(sprite, sprite, this, trestle::item(&CMenuUi::itemPressed)));
    ++made;
  }
  itemCount_ = made;
}

void CMenuUi::setItemTag(int first) {
  int tag = first;
  // With first = 5 and three items the tags become 5, 6 and 7.
  for (trestle::Ref* r : menu_->children()) static_cast<trestle::Node*>(r)->setTag(tag++);
}

MenuItem* CMenuUi::getItemByTag(int tag) const {
  // The cast also gives null when the tagged child is not a menu item.
  return dynamic_cast<MenuItem*>(menu_->getChildByTag(tag));
}

const trestle::RefArray& CMenuUi::getALLMenuArray() const {
  return menu_->children();
}

void CMenuUi::AddSprite(int tag, trestle::Node* sprite) {
  MenuItem* item = getItemByTag(tag);
  if (!item || !sprite) return;
  trestle::Size size = item->contentSize();
  // The position is in the item's own coordinates: on a 100 by 40 item it is (50, 20).
  sprite->setPosition(size.width / 2, size.height / 2);
  item->addChild(sprite);
}

void CMenuUi::AddString(int tag, trestle::Node* label) {
  AddSprite(tag, label);
}

void CMenuUi::itemPressed(trestle::Ref* sender) {
  if (!delegate_) return;
  // The delegate may switch panels and so free this menu: keep it alive
  // and count the items before calling out.
  trestle::RefPtr<CMenuUi> keep(this);
  auto* item = static_cast<trestle::Node*>(sender);
  int tag = item->tag();
  unsigned items = menu_->childCount();
  delegate_->menuCallBack(item, menuTagArg(tag));
  if (GlobalUserData::getInstance()->effectOn)
    trestle::AudioPlayer::instance().playEffect(items == 3 && tag == 0 ? kBackSound : kPressSound);
}
