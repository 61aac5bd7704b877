#pragma once
// A menu item showing one of up to three nodes: the normal one, the one
// while pressed and the one while disabled (each falls back to the normal
// node when absent). The same node may be given for several states; it is
// added once. The item takes the normal node's content size.
#include <string>

#include "trestle/nodes/MenuItem.h"

namespace trestle {

class ImageItem : public MenuItem {
 public:
  // Null when `normal` is null.
  static ImageItem* create(Node* normal, Node* selected, Ref* target, ItemFn fn);
  static ImageItem* create(Node* normal, Node* selected, Node* disabled, Ref* target, ItemFn fn);
  // Sprites from image files (`selected` / `disabled` may be null or "");
  // null when an image cannot be made.
  static ImageItem* createFromFiles(const char* normal, const char* selected, Ref* target, ItemFn fn);
  static ImageItem* createFromFiles(const char* normal, const char* selected, const char* disabled, Ref* target,
                                    ItemFn fn);

  bool initWithNodes(Node* normal, Node* selected, Node* disabled, Ref* target, ItemFn fn);

  Node* normalImage() const { return normal_; }
  Node* selectedImage() const { return selected_; }
  Node* disabledImage() const { return disabled_; }
  void setNormalImage(Node* node);
  void setSelectedImage(Node* node);
  void setDisabledImage(Node* node);
  // The node showing now.
  Node* shownImage() const;

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  void replaceImage(Node*& slot, Node* node);
  void updateImages();

  // Children of the item (the item's children hold the references).
  Node* normal_ = nullptr;
  Node* selected_ = nullptr;
  Node* disabled_ = nullptr;
};

}  // namespace trestle
