#pragma once
// Told of a press on an item of a CMenuUi or on a message box button.
// `tag` carries the item's integer tag in a pointer (menuTagOf reads it
// back); header menus use 0 (back), 1 (middle, never sent: disabled) and
// 2 (right), menu screens number their own items from 3.
#include <cstdint>

namespace trestle {
class Node;
}

class MenuDeleGate {
 public:
  virtual void menuCallBack(trestle::Node* item, void* tag) = 0;

 protected:
  // Not deletable through the interface: implementers are engine objects
  // owned by reference counting.
  ~MenuDeleGate() = default;
};

inline void* menuTagArg(int tag) {
  return reinterpret_cast<void*>(static_cast<intptr_t>(tag));
}
inline int menuTagOf(void* tag) {
  return static_cast<int>(reinterpret_cast<intptr_t>(tag));
}
