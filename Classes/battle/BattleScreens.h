#pragma once
// The battle replies' way into the fight screens: a new fight scene behind
// a 0.5 s fade through black, and the running fight's layer for the later
// waves and the revives. Installed by the panel map whenever it fills a
// multiplexer (the log-in and the in-game scenes), before any fight can
// start. Main thread only.
#include "net/commands/BattleCommands.h"
#include "net/seams/FightScreens.h"

class BattleScreens : public FightScreens {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  // The process's instance, installed as the current FightScreens.
  static void installOnce();

  void openFightScene(const BattleInfo& record, int mapId) override;
  FightLayerReplies* runningFightLayer() override;
};
