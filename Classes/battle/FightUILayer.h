#pragma once
// The top bar of the fight: drops collected, silver and gold gained, and
// the rounds left in this wave. The fight layer and its cards change the
// counters and then call upDataTitle. Drops and money add up over every
// wave of the fight; the rounds restart with each wave (the label keeps its
// last text until the new wave's first round begins).
#include <string>

#include "trestle/nodes/Layer.h"

namespace trestle {
class TextLabel;
}

class FightUILayer : public trestle::Layer {
 public:
  static constexpr int kRoundsPerWave = 15;
  static constexpr const char* kFont = "Arial";
  static constexpr float kFontSize = 30;
  static constexpr const char* kDropIcon = "ui/fightGoodsIcon.png";
  static constexpr const char* kSilverIcon = "ui/myinbi.png";
  static constexpr const char* kGoldIcon = "ui/myuanbao.png";
  static constexpr const char* kRoundsCaption = "剩余回合";

  // Made with `new`; counters at 0.
  FightUILayer();

  void onEnter() override;
  void createTitle();
  void upDataTitle();

  int drops = 0;
  int silver = 0;
  int gold = 0;
  int roundsPlayed = 0;

  // The label texts (tests).
  std::string dropText() const;
  std::string silverText() const;
  std::string goldText() const;
  std::string roundText() const;

 private:
  trestle::TextLabel* m_drops = nullptr;
  trestle::TextLabel* m_silver = nullptr;
  trestle::TextLabel* m_gold = nullptr;
  trestle::TextLabel* m_rounds = nullptr;
};
