// The log-in screens' way into the in-game scene (entry/InGameSceneSeam.h):
// the scene belongs to the hub, which the log-in screens may not include,
// so the definition sits here, above both.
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
