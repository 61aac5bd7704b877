#pragma once
// A window-sized node that can take targeted touches. Positioned by its
// lower-left corner. A touch-enabled layer registers when it enters, before
// its children enter, and leaves the dispatcher when it exits.
#include "trestle/nodes/Node.h"
#include "trestle/runtime/TouchDispatcher.h"

namespace trestle {

class Layer : public Node, public TouchTarget {
 public:
  static Layer* create();
  bool init() override;

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchPriority(int priority);
  int touchPriority() const { return touchPriority_; }
  void setSwallowsTouches(bool swallows);
  bool swallowsTouches() const { return swallows_; }

  // Default: targeted at touchPriority() with the swallow flag.
  virtual void registerWithTouchDispatcher();
  virtual void unregisterWithTouchDispatcher();

  bool touchBegan(Touch*) override { return false; }

  void onExit() override;

 protected:
  void onEnterBeforeChildren() override;

 private:
  bool touchEnabled_ = false;
  int touchPriority_ = 0;
  bool swallows_ = false;
  bool registered_ = false;
};

}  // namespace trestle
