#include "net/seams/FightScreens.h"

#include "net/commands/BattleInfo.h"

namespace {

FightScreens* g_installed = nullptr;

}  // namespace

FightScreens& FightScreens::current() {
  static RecordingFightScreens recording;
  return g_installed ? *g_installed : recording;
}

void FightScreens::install(FightScreens* screens) {
  g_installed = screens;
}

bool FightScreens::hasInstalled() {
  return g_installed != nullptr;
}

// Defined here because the unique_ptr member needs the complete BattleInfo to delete it.
RecordingFightScreens::RecordingFightScreens() = default;
RecordingFightScreens::~RecordingFightScreens() = default;

void RecordingFightScreens::openFightScene(const BattleInfo& record, int mapId) {
  ++openCount;
  // Replaces and frees the previous copy.
  lastRecord = std::make_unique<BattleInfo>(record);
  lastMapId = mapId;
}
