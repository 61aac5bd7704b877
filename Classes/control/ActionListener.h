#pragma once
// Told when one of the program's own buttons (CCButton) fires.
namespace trestle {
class Node;
}

class ActionListener {
 public:
  virtual void action(trestle::Node* sender) = 0;

 protected:
  ~ActionListener() = default;
};
