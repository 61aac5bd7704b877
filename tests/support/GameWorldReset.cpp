/*
 * Tears the game's global state down in dependency order: installed seams first, then the scene
 * tree, then the application and the singletons the panels may use, and last the static lists and
 * settings. A new singleton that panels reach while leaving belongs below the purge.
 */
#include "support/GameWorldReset.h"

#include "battle/FightWaveEnd.h"
#include "core/ChargeType.h"
#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/LifecycleHooks.h"
#include "entry/EntryServices.h"
#include "entry/GuideLayer.h"
#include "core/LoginConfig.h"
#include "entry/LoginUiLayer.h"
#include "entry/StoryDialogueList.h"
#include "entry/StoryFight.h"
#include "entry/TalkingLayer.h"
#include "net/commands/FightAttempt.h"
#include "net/protocol/AnalyPackange.h"
#include "net/seams/FightScreens.h"
#include "net/seams/NetDialogs.h"
#include "net/seams/SignInScreens.h"
#include "net/link/TcpClient.h"
#include "net/web/WebServiceConfig.h"
#include "trestle/runtime/Application.h"
#include "trestle/runtime/Director.h"

namespace testsupport {

void resetGameWorld() {
  // The seams are emptied before the purge, so nothing that runs while the scenes leave can call
  // into a test's own screen objects.
  SignInScreens::install(nullptr);
  StoryFight::install(nullptr);
  uninstallEntryServices();
  GuideLayer::uninstallOverlayMaker();
  NetDialogs::install(nullptr);
  FightScreens::install(nullptr);
  FightWaveEnd::install(nullptr);
  // The scene tree goes first: panels still showing may talk to the pump
  // and the player state while they leave.
  trestle::Director::instance().purge();
  // Deleting a null pointer does nothing, so a test that made no application passes here.
  delete trestle::Application::shared();
  if (AnalyPackange::hasInstance()) AnalyPackange::destroyInstance();
  FightAttempt::reset();
  CCTcpClient::destroyInstance();
  GlobalUserData::distroyInstance();
  LMMemData::destroyInstance();
  storyDialogueList().clear();
  TalkingLayer::veInfo.clear();
  GuideLayer::veNewInfo.clear();
  LoginUiLayer::resetProcessFlags();
  WebServiceConfig::resetShared();
  // Assigned over in place: the shared object stays where it is and only its values return to the
  // defaults.
  LoginConfig::shared() = LoginConfig();
  setChargeType(kDefaultChargeType);
  LifecycleHooks::resetForTests();
}

}  // namespace testsupport
