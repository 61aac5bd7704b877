/*
 * Forwards straight to the main menu once its entry transition has finished, after requesting the
 * chapter records if the player state lacks them. On the way out it clears the tutorial pointer.
 */
#include "hub/MainPageLayer.h"

#include "control/PanelIds.h"
#include "control/PanelRegistry.h"
#include "control/PanelSwitch.h"
#include "core/GlobalUserData.h"
#include "net/commands/CampaignCommands.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"

namespace {

const PanelRegistration kRegistration({PanelId::MainPageLayer,
                                       "MainPageLayer",
                                       makePanel<MainPageLayer>,
                                       true,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       {},
                                       {}});

}  // namespace

MainPageLayer::MainPageLayer() {
  init();
}

void MainPageLayer::onEnterTransitionDidFinish() {
  trestle::Layer::onEnterTransitionDidFinish();
  // With gameCopyData already set, a later pass through this panel sends no second request.
  if (!GlobalUserData::getInstance()->gameCopyData) getUserCopyInfoUp(kAllChapters);
  switchPanel(PanelId::MainMenuLayer);
}

void MainPageLayer::onExit() {
  trestle::Layer::onExit();
  // The pointer hangs on the scene, not on this layer, so it would outlive the panel during the
  // tutorial.
  if (GlobalUserData::getInstance()->bGuideOver) return;
  if (trestle::Scene* scene = trestle::Director::instance().runningScene())
    scene->removeChildByTag(kGuideTag, true);
}
