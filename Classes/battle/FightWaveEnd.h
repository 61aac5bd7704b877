#pragma once
// What the fight layer hands on at the end of a wave and for the replies
// that continue a fight: the end-of-wave decision (next wave, revives, the
// end of the fight), the next wave's start once its record is in, and the
// revive results. The fight's wave-end screens implement it and install
// themselves; until they do, the default keeps a count and a log line and
// starts a next wave in place. Main thread only.
struct BattleInfo;
class FightLayer;

class FightWaveEnd {
 public:
  virtual ~FightWaveEnd() = default;

  // The installed one, or the default.
  static FightWaveEnd& current();
  // Not owned; null restores the default.
  static void install(FightWaveEnd* handler);

  // The last step of a wave's timeline.
  virtual void fightEnd(FightLayer& layer, const BattleInfo& record);
  // The next wave's record was given to the layer (setFightData).
  virtual void nextWave(FightLayer& layer);
  // Reply 40013.
  virtual void reviveResult(FightLayer& layer, int result);
  virtual void reviveHero(FightLayer& layer, int result, int cardItemId);

  int fightEnds = 0;  // calls of the default fightEnd
};
