/*
 * Counts each request for the in-game scene and passes it to InGameScene.
 */
#include "entry/InGameSceneSeam.h"

#include "hub/InGameScene.h"

namespace {
int g_requests = 0;
}

void openInGameScene() {
  ++g_requests;
  InGameScene::open();
}

int inGameSceneRequests() {
  return g_requests;
}
