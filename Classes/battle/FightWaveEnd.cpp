/*
 * Gives the end of a fight one shared handler, with a fallback when none is installed; the
 * versions here count and log their calls.
 */
#include "battle/FightWaveEnd.h"

#include "trestle/base/Log.h"

namespace {
FightWaveEnd* g_installed = nullptr;
}  // namespace

FightWaveEnd& FightWaveEnd::current() {
  static FightWaveEnd fallback;
  return g_installed ? *g_installed : fallback;
}

void FightWaveEnd::install(FightWaveEnd* handler) {
  // Only the pointer is kept: the handler must outlive its use, and null restores the fallback.
  g_installed = handler;
}

bool FightWaveEnd::hasInstalled() {
  return g_installed != nullptr;
}

void FightWaveEnd::openHub(int panelId) {
  ++hubOpens;
  lastHubPanel = panelId;
  trestle::log("FightWaveEnd: the fight is over, the hub opens on panel %d", panelId);
}

void FightWaveEnd::openStoryEnd() {
  ++storyEnds;
  trestle::log("FightWaveEnd: the scripted fight's wave is over");
}
