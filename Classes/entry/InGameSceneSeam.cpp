#include "entry/InGameSceneSeam.h"

#include "trestle/base/Log.h"

namespace {
int g_requests = 0;
}

void openInGameScene() {
  ++g_requests;
  trestle::log("in-game scene requested (not built in this build)");
}

int inGameSceneRequests() {
  return g_requests;
}
