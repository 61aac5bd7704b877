/*
 * Keeps the installed overlay maker and puts overlays on the running scene. Showing one goes
 * through a single tag: whatever the scene holds under it is removed first, then the new node is
 * added.
 */
#include "control/IGuideOverlay.h"

#include <utility>

#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

std::vector<NewInfo> IGuideOverlay::veNewInfo;

namespace {

// Built on first use, so a maker can be installed even during static initialisation.
GuideOverlayMaker& maker() {
  static GuideOverlayMaker m;
  return m;
}

}  // namespace

void setGuideOverlayMaker(GuideOverlayMaker m) {
  maker() = std::move(m);
}

IGuideOverlay* makeGuideOverlay() {
  return maker() ? maker()() : nullptr;
}

void removeGuideOverlay() {
  if (trestle::Scene* scene = trestle::Director::instance().runningScene())
    scene->removeChildByTag(IGuideOverlay::kSceneTag, true);
}

void showGuideOverlay(IGuideOverlay* overlay) {
  removeGuideOverlay();
  trestle::Scene* scene = trestle::Director::instance().runningScene();
  if (!overlay || !scene) return;
  scene->addChild(overlay->overlayNode(), IGuideOverlay::kSceneZ, IGuideOverlay::kSceneTag);
}

void showGuideOverlay(int x, int y, int width, int height, int screenId, int textStep) {
  IGuideOverlay* overlay = makeGuideOverlay();
  if (!overlay) return;
  // Rectangle and key are set before the overlay joins the scene, so it enters with both in place.
  overlay->setXYWH(x, y, width, height);
  overlay->setCurrentLayerId(screenId, textStep);
  showGuideOverlay(overlay);
}
