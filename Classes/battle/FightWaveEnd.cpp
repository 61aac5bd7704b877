#include "battle/FightWaveEnd.h"

#include "battle/FightLayer.h"
#include "net/commands/BattleInfo.h"
#include "trestle/base/Log.h"

namespace {
FightWaveEnd* g_installed = nullptr;
}  // namespace

FightWaveEnd& FightWaveEnd::current() {
  static FightWaveEnd fallback;
  return g_installed ? *g_installed : fallback;
}

void FightWaveEnd::install(FightWaveEnd* handler) {
  g_installed = handler;
}

void FightWaveEnd::fightEnd(FightLayer&, const BattleInfo& record) {
  ++fightEnds;
  trestle::log("FightWaveEnd: wave %d of %d over, nothing decides what follows", record.GetCurrentWave(),
               record.GetMaxWave());
}

void FightWaveEnd::nextWave(FightLayer& layer) {
  layer.addEnemyArmyCard();
  layer.initHeroAction();
}

void FightWaveEnd::reviveResult(FightLayer&, int result) {
  trestle::log("FightWaveEnd: revive result %d", result);
}

void FightWaveEnd::reviveHero(FightLayer&, int, int) {}
