#pragma once
// A list row for a recorded arena fight: a card of the fight, the date, the
// two players' names in their colours with who won and lost, and the replay
// button (its picture tells a won fight from a lost one).
#include "control/BtnWithSel.h"
#include "trestle/nodes/TextLabel.h"

class CardUI;
struct RankInfo;
struct RingBattleInfo;

class BtnBattleInfo : public BtnWithSel {
 public:
  static constexpr const char* kWonButton = "ui/c_successBtn.png";
  static constexpr const char* kLostButton = "ui/c_failBtn.png";

  BtnBattleInfo(const char* tickImage, const char* rowImage, BtnSelfFn callback, bool selected);

  // Records are borrowed and must outlive the row; `ranking` is kept for the
  // panel, not shown.
  void setUserCard(RingBattleInfo* record, bool showReplay, RankInfo* ranking);
  // False at once without a button; otherwise the button bounces, hit or not.
  bool isTouchAttackBtn(trestle::Point viewPoint);

  RingBattleInfo* record() const { return m_record; }
  RankInfo* ranking() const { return m_ranking; }
  CardUI* cardPicture() const { return m_cardPicture; }
  trestle::Sprite* replayButton() const { return m_replayButton; }

 private:
  void createStru();

  RingBattleInfo* m_record = nullptr;
  RankInfo* m_ranking = nullptr;
  CardUI* m_cardPicture = nullptr;
  trestle::Sprite* m_replayButton = nullptr;
  bool m_showReplay = false;
};
