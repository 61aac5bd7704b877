#pragma once
// The tutorial's pause after the card level-up: for a few seconds every
// touch is swallowed (-128), then the overlay of the level-up screen's
// second text (key (20, 2), rectangle (369, 0, 105, 100)) replaces the
// running scene's overlay and the layer removes itself.
//
// Made with `new` and no factory: the constructor adds the layer to the
// running scene at z-order 10, which keeps it (the creation reference is
// handed to the autorelease pool). Without a running scene nothing happens.
//   (new DelayLayer())->setDelayTime(2);
#include "control/PanelIds.h"
#include "trestle/nodes/Layer.h"

class DelayLayer : public trestle::Layer {
 public:
  static constexpr int kSceneZ = 10;
  static constexpr int kGuideScreen = PanelId::UpLVLayer;
  static constexpr int kGuideStep = 2;

  DelayLayer();

  // Starts the wait of `seconds` whole seconds.
  void setDelayTime(int seconds);
  bool isWaiting() const { return m_bWaiting; }

  bool touchBegan(trestle::Touch*) override { return m_bWaiting; }

 private:
  ~DelayLayer() override = default;
  void delayOver(float dt);

  bool m_bWaiting = true;
};
