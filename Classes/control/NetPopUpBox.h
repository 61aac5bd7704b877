#pragma once
// The network-wait overlay: a spinning icon at the window centre that takes
// and swallows every touch at -129, above every toast and box, while a
// request is under way. At most one lies on a scene, at tag 1000.
//
// Use: (new NetPopUpBox)->addToParent(); later delFromParent(), or find it
// again by tag (callers may retag it after adding: 500, 501).
#include "trestle/nodes/Layer.h"

class NetPopUpBox : public trestle::Layer {
 public:
  static constexpr const char* kIcon = "ui/ConnetIcon.png";
  static constexpr const char* kSpinner = "ui/BottomNetIcon.png";
  static constexpr int kTag = 1000;
  static constexpr int kZOrder = 1000;

  NetPopUpBox();

  // Adds the box to the running scene (z 1000, tag 1000) unless there is
  // no running scene or it already has a child with tag 1000, then drops
  // the creator's reference. A box that was not added is destroyed: the
  // caller must not touch it when this answers false.
  bool addToParent();
  // Removes the box with clean-up.
  void delFromParent();

  bool touchBegan(trestle::Touch* touch) override;
  void onEnter() override;
  void onExit() override;

 private:
  bool m_handedOver = false;
};
