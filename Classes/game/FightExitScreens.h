#pragma once
// The fight's ways out (battle/FightWaveEnd.h) as the screens give them:
// the hub's in-game scene on a panel, and the entry screens' story dialogue
// after the scripted fight. Installed by the panel map with the battle
// screens. Main thread only.
#include "battle/FightWaveEnd.h"

class FightExitScreens : public FightWaveEnd {
 public:
  // The process's instance, installed as the current FightWaveEnd.
  static void installOnce();

  void openHub(int panelId) override;
  void openStoryEnd() override;
};
