/*
 * Blocks touches for a set time, then swaps the tutorial overlay and removes itself. The
 * constructor enters the running scene, setDelayTime starts a one-shot timer and delayOver ends
 * the wait; without setDelayTime the blocking does not end.
 */
#include "entry/DelayLayer.h"

#include "control/IGuideOverlay.h"
#include "control/TouchPriorities.h"
#include "entry/GuideLayer.h"
#include "trestle/base/Log.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

DelayLayer::DelayLayer() {
  init();
  setTouchPriority(kModalTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  autorelease();
  if (trestle::Scene* scene = trestle::Director::instance().runningScene()) {
    scene->addChild(this, kSceneZ);
  } else {
    trestle::log("DelayLayer: no running scene");
  }
}

void DelayLayer::setDelayTime(int seconds) {
  scheduleOnce(trestle::timer(&DelayLayer::delayOver), static_cast<float>(seconds < 0 ? 0 : seconds));
}

void DelayLayer::delayOver(float) {
  // Keeps the layer alive to the end of the method, after the scene has let go of it.
  trestle::RefPtr<DelayLayer> keep(this);
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (scene) {
    // The old overlay goes first because the new one takes the same tag.
    scene->removeChildByTag(IGuideOverlay::kSceneTag, true);
    if (GuideLayer* guide = GuideLayer::create()) {
      guide->setXYWH(369, 0, 105, 100);
      guide->setCurrentLayerId(kGuideScreen, kGuideStep);
      scene->addChild(guide, IGuideOverlay::kSceneZ, IGuideOverlay::kSceneTag);
    }
  }
  m_bWaiting = false;
  unregisterWithTouchDispatcher();
  removeFromParent(true);
}
