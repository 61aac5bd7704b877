/*
 * Drives the game's panels inside a running scene for the screen tests. `enterGame` sets the
 * player state, `runPanels` or `runInGameScene` then fills `scene` and `panels`, and the other
 * panel methods work through those pointers, so they must come after. Each switch ends with one
 * frame step, letting the new panel settle before the test looks at it.
 */
#include "support/PanelWorld.h"

#include "control/PanelMap.h"
#include "hub/BaseScene.h"
#include "hub/InGameScene.h"
#include "net/seams/FightFlag.h"
#include "support/GameWorldReset.h"
#include "support/PanelWorldParts.h"
#include "trestle/nodes/Layer.h"
#include "trestle/runtime/Director.h"

namespace testsupport {

void PanelWorld::TearDown() {
  resetGameWorld();
  HeadlessTest::TearDown();
}

void PanelWorld::enterGame() {
  isFight = false;
  g = GlobalUserData::getInstance();
  g->bGuideOver = true;
}

void PanelWorld::runPanels() {
  scene = trestle::Scene::create();
  panels = trestle::LayerMultiplexer::create(trestle::Layer::create());
  PanelMap::addPanels(panels);
  scene->addChild(panels, 0, 0);
  trestle::Director::instance().runWithScene(scene);
  frames.step();
}

void PanelWorld::runInGameScene() {
  // Kept as the derived type for the child lookup and the release below, while `scene` holds the
  // same object.
  BaseScene* inGame = InGameScene::assemble(-1);
  scene = inGame;
  // The cast is unchecked: the child under this tag must be the multiplexer.
  panels = static_cast<trestle::LayerMultiplexer*>(inGame->getChildByTag(InGameScene::kMultiplexerTag));
  trestle::Director::instance().runWithScene(inGame);
  inGame->release();  // the director holds it
  frames.step();
}

void PanelWorld::open(int id) {
  panels->switchTo(static_cast<unsigned>(id));
  frames.step();
}

void PanelWorld::open(int id, int fromId, intptr_t payload) {
  switchWithRecord(panels, id, fromId, payload);
  frames.step();
}

int PanelWorld::addPlaceholder() {
  // Ids count from 0, so the present layer count is the id the appended layer will get; it has to
  // be read before `addLayer`.
  const int id = static_cast<int>(panels->layerCount());
  trestle::Layer* layer = PanelPlaceholder::make(id, "Placeholder");
  panels->addLayer(layer);
  // Gives up the reference `make` returned; the multiplexer keeps the layer from here on.
  layer->release();
  return id;
}

bool PanelWorld::deliver(const Bytes& payload) {
  return deliverReply(payload);
}

std::vector<Bytes> PanelWorld::sent() {
  return takeSentRequests();
}

}  // namespace testsupport
