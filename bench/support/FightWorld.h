#pragma once
// A fight world outside the test kit, for the fight benchmark and the
// fight fuzz target: a 720 x 1280 surface, every animation frame of the
// fight in the frame cache, a user record and battle slots, and a fight
// scene started at once on a record. Main thread.
#include "net/commands/BattleInfo.h"

class FightLayer;

namespace fightworld {

// Once per process.
void setUp();
// The largest record the reader accepts: 12 cards (six a side), 30 rounds
// of 12 actions with 6 targets and 24 status changes each; HP high enough
// that every card lives to the end.
BattleInfo maximalRecord();
// Drops the running scene and starts a fight scene on `record` in `mode`;
// its timeline's build is begun (a long record's takes a few frames more
// before it runs). The layer, or null.
FightLayer* startFight(const BattleInfo& record, int mode);
// Frames of `dt` until the wave ends or `maxFrames` ran; true when it ended.
bool playToEnd(FightLayer* layer, double dt, int maxFrames);
// Drops the running scene and everything it left queued.
void tearDown();

}  // namespace fightworld
