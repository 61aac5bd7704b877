#pragma once
// An invisible window-sized layer that takes and swallows every touch at
// -128 while it is on the screen (the battle result holds input off with
// it). The caller adds and removes it.
#include "trestle/nodes/ColorLayer.h"

class LockLayer : public trestle::ColorLayer {
 public:
  static LockLayer* create();
  bool touchBegan(trestle::Touch* touch) override;

 private:
  LockLayer() = default;
};
