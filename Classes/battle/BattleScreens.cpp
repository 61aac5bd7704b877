/*
 * Swaps in a new fight scene and looks up the current one afresh on request, keeping no pointer to
 * it.
 */
#include "battle/BattleScreens.h"

#include "battle/FightLayer.h"
#include "battle/FightScene.h"
#include "trestle/actions/FadeTransition.h"
#include "trestle/runtime/Director.h"

void BattleScreens::installOnce() {
  // Built on the first call only; later calls install the same object again.
  static BattleScreens screens;
  FightScreens::install(&screens);
}

void BattleScreens::openFightScene(const BattleInfo& record, int mapId) {
  auto* scene = new FightScene(record);
  if (mapId != FightScreens::kDefaultMap) scene->setMapImgID(mapId);
  trestle::Director::instance().replaceScene(trestle::FadeTransition::create(kFadeSeconds, scene));
  scene->release();  // the fade holds it now
}

FightLayerReplies* BattleScreens::runningFightLayer() {
  FightScene* scene = FightScene::current();
  // Callers must expect null while no fight scene is current.
  return scene ? scene->getFightLayer() : nullptr;
}
