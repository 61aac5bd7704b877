/*
 * Builds the scene with its panels, then gives it to the director, dropping each creation
 * reference once the next owner holds the object. open and openAt differ only in the panel id they
 * pass on.
 */
#include "hub/InGameScene.h"

#include "control/PanelMap.h"
#include "hub/BaseScene.h"
#include "hub/EveryDayScreens.h"
#include "hub/MainPageLayer.h"
#include "net/seams/SignInScreens.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/runtime/Director.h"

namespace InGameScene {

namespace {

// The screen-side answers to what the replies open over the in-game scene.
void installScreens() {
  // A function-local static is built once and outlives every scene, so installing the same pointer
  // again at each opening is harmless.
  static EveryDayScreens calendar;
  SignInScreens::install(&calendar);
}

void replaceWith(BaseScene* scene) {
  installScreens();
  trestle::Director::instance().replaceScene(scene);
  scene->release();  // the director holds it now
}

}  // namespace

BaseScene* assemble(int firstPanel) {
  auto* scene = new BaseScene();
  auto* home = new MainPageLayer();
  trestle::LayerMultiplexer* panels = trestle::LayerMultiplexer::create(home);
  PanelMap::addPanels(panels);
  home->release();
  scene->addChild(panels, 0, kMultiplexerTag);
  if (firstPanel >= 0) panels->switchTo(static_cast<unsigned>(firstPanel));
  return scene;
}

void open() {
  replaceWith(assemble(-1));
}

void openAt(int panelId) {
  replaceWith(assemble(panelId));
}

}  // namespace InGameScene
