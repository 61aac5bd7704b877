/*
 * Takes a finished fight to the hub or the story dialogue: each override runs the base's part
 * first, then opens its screen.
 */
#include "game/FightExitScreens.h"

#include "entry/NewTalkingLayer.h"
#include "hub/InGameScene.h"

void FightExitScreens::installOnce() {
  static FightExitScreens screens;
  FightWaveEnd::install(&screens);
}

void FightExitScreens::openHub(int panelId) {
  FightWaveEnd::openHub(panelId);
  InGameScene::openAt(panelId);
}

void FightExitScreens::openStoryEnd() {
  FightWaveEnd::openStoryEnd();
  NewTalkingLayer::showFightEndDialogue();
}
