#pragma once
// The in-game scene's status bar takes touches or lets them pass. A panel
// that lays its own strip over the bar (the hero leaderboards) turns the
// bar's touch off while it shows. The scene (hub/BaseScene) implements
// this; panels reach it through the running scene without including it.
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

class TitleBarTouch {
 public:
  // The status bar's touch handling on (true) or off (false).
  virtual void setHideHeadIcon(bool on) = 0;

 protected:
  ~TitleBarTouch() = default;
};

// The running scene's status bar, or null when the running scene has none.
inline TitleBarTouch* runningTitleBar() {
  return dynamic_cast<TitleBarTouch*>(trestle::Director::instance().runningScene());
}
