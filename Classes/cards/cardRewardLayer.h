#pragma once
// Panel 45, the collection rewards: per star level how many of its base
// cards are collected (the elite levels 7 to 9 count with 4 to 6), and the
// eight attribute bonuses the server computed for the collection, from the
// record the handbook's last request brought. Before that record exists
// only the header shows. The left header button returns to the handbook.
#include "cards/HandbookRules.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"

class cardRewardLayer : public MainUi, public MenuDeleGate {
 public:
  static constexpr const char* kBoard = "ui/CardRewardBG.png";
  static constexpr float kTextSize = 30;
  static constexpr float kNoteSize = 33;

  cardRewardLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  const handbook::StarCounts& counts() const { return m_counts; }
  // The two boards; null while not showing or before the record exists.
  trestle::Sprite* starBoard() const { return m_starBoard; }
  trestle::Sprite* bonusBoard() const { return m_bonusBoard; }

 private:
  void buildStars();
  void buildBonuses();

  handbook::StarCounts m_counts;
  trestle::Sprite* m_starBoard = nullptr;
  trestle::Sprite* m_bonusBoard = nullptr;
};
