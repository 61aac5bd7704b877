/*
 * Keeps up to three child nodes and makes one of them visible to match the item's state. The image
 * setters share one routine that swaps children, and changes of image or state end by choosing the
 * node to show and hiding the others. The pressed and enabled flags live in MenuItem, so the
 * overrides call the base first and then refresh from the new state.
 */
#include "trestle/nodes/ImageItem.h"

#include "trestle/nodes/Sprite.h"

namespace trestle {

ImageItem* ImageItem::create(Node* normal, Node* selected, Ref* target, ItemFn fn) {
  return create(normal, selected, nullptr, target, fn);
}

ImageItem* ImageItem::create(Node* normal, Node* selected, Node* disabled, Ref* target, ItemFn fn) {
  if (!normal) return nullptr;
  auto* item = new ImageItem;
  return autoreleasedIf(item, item->initWithNodes(normal, selected, disabled, target, fn));
}

ImageItem* ImageItem::createFromFiles(const char* normal, const char* selected, Ref* target, ItemFn fn) {
  return createFromFiles(normal, selected, nullptr, target, fn);
}

ImageItem* ImageItem::createFromFiles(const char* normal, const char* selected, const char* disabled, Ref* target,
                                      ItemFn fn) {
  if (!normal || !*normal) return nullptr;
  Sprite* n = Sprite::create(normal);
  if (!n) return nullptr;
  Sprite* s = nullptr;
  if (selected && *selected) {
    s = Sprite::create(selected);
    if (!s) return nullptr;
  }
  Sprite* d = nullptr;
  if (disabled && *disabled) {
    d = Sprite::create(disabled);
    if (!d) return nullptr;
  }
  return create(n, s, d, target, fn);
}

bool ImageItem::initWithNodes(Node* normal, Node* selected, Node* disabled, Ref* target, ItemFn fn) {
  if (!normal || !initWithCallback(target, fn)) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

void ImageItem::replaceImage(Node*& slot, Node* node) {
  if (slot == node) return;
  Node* old = slot;
  // Written before the test below, so the old node counts as in use only if another slot still
  // names it. With node A as both normal and selected, replacing the selected one by B keeps A as
  // a child.
  slot = node;
  // A node no other slot uses any more leaves the item.
  if (old && old != normal_ && old != selected_ && old != disabled_) removeChild(old, true);
  // A node already serving another slot is a child already; addChild would refuse it a second
  // time.
  if (node && node->parent() != this) {
    node->setAnchorPoint(Point(0, 0));
    node->setPosition(Point(0, 0));
    addChild(node);
  }
  updateImages();
}

void ImageItem::setNormalImage(Node* node) {
  // Unlike the other two slots this one cannot be cleared, since it is the fallback: null leaves
  // the item as it was.
  if (!node) return;
  replaceImage(normal_, node);
  setContentSize(node->contentSize());
}

void ImageItem::setSelectedImage(Node* node) { replaceImage(selected_, node); }

void ImageItem::setDisabledImage(Node* node) { replaceImage(disabled_, node); }

Node* ImageItem::shownImage() const {
  if (!isEnabled() && disabled_) return disabled_;
  // A disabled item without a disabled node skips this line too and shows the normal one, even if
  // it is still marked selected.
  if (isEnabled() && isSelected() && selected_) return selected_;
  return normal_;
}

void ImageItem::updateImages() {
  Node* shown = shownImage();
  for (Node* n : {normal_, selected_, disabled_})
    if (n) n->setVisible(n == shown);
}

void ImageItem::selected() {
  MenuItem::selected();
  updateImages();
}

void ImageItem::unselected() {
  MenuItem::unselected();
  updateImages();
}

void ImageItem::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImages();
}

}  // namespace trestle
