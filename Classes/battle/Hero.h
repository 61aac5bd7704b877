#pragma once
// One card standing on a formation grid of the fight layer: the portrait
// with an HP bar and an anger bar, and the motions and marks a wave's
// playback is made of. The builders (get..., create..., hero...) return a
// step for the fight layer's one sequence (null when it would show
// nothing); the others act at once.
//
// The card keeps HP, anger and its remembered status byte as bookkeeping:
// the timeline builder advances them step by step while it builds, so each
// step carries the value it shows, and the bars catch up when it plays.
//
// Every vertical distance and rotation of a motion is written for an own
// card and negated for an enemy card; every duration is a multiple of the
// time unit 0.04 s and divided by the engine's time scale.
#include <cstdint>

#include "battle/FightFrames.h"
#include "battle/FightRules.h"
#include "control/CardUI.h"
#include "trestle/base/RefPtr.h"

namespace trestle {
class Action;
class Node;
class ProgressBar;
class Sprite;
}  // namespace trestle

// What a card asks of the fight layer it stands on.
class HeroStage {
 public:
  // The layer: numbers, death and box pictures are put on it.
  virtual trestle::Node* stageNode() = 0;
  virtual const fight::FightFrames& fightFrames() const = 0;
  // The damage tally is on (one enemy in an activity fight).
  virtual bool tallyOn() const = 0;
  // Damage (a negative value) dealt to the one enemy.
  virtual void addTally(int value) = 0;
  // An enemy carrying a treasure box died: one more drop in the top bar.
  virtual void dropCollected() = 0;

 protected:
  ~HeroStage() = default;
};

class Hero : public CardUI {
 public:
  static constexpr float kLargeScale = 1.0f;
  static constexpr float kSmallScale = 0.6f;
  static constexpr int kRaisedZ = 10000;
  static constexpr int kNumberZ = 100;
  static constexpr float kStatusSeconds = 1;
  static constexpr float kBoxSeconds = 1;
  static constexpr int kDeadPicture = 500;
  static constexpr int kDeadQuality = 10;
  static constexpr const char* kBarBottom = "ui/Comm/bossHpBottom.png";
  static constexpr const char* kHpBarImage = "ui/Comm/bossHp.png";
  static constexpr const char* kAngerBarImage = "ui/Comm/bossAnger.png";
  static constexpr const char* kDieIcon = "ui/Comm/fightDieIcon.png";
  static constexpr const char* kTreasureBox = "ui/Comm/treasureBox.png";
  static constexpr const char* kArrow = "ui/Comm/directionIcon.png";
  static constexpr const char* kCloud = "ui/Comm/cloud.png";
  static constexpr const char* kDieSound = "music/effect_Die.OGG";
  static constexpr const char* kReviveSound = "music/effect_CardRevive.OGG";

  // Animation kinds of getFightAni.
  enum class AnimKind { Effect = 0, Attack = 1, Defend = 2 };

  // `attackType` outside 1 to 3 plays as type 1 (logged). Made with `new`.
  Hero(int baseCardId, int attackType, bool large, bool own);
  ~Hero() override;

  // Not owned; set before the card enters.
  void setStage(HeroStage* stage) { m_stage = stage; }
  void setHeroAttribute(int hp, int anger);
  void setHeroGoods(bool box) { m_box = box; }
  void setFightMode(int mode) { m_fightMode = mode; }

  // Entry builds the bars (once).
  void onEnter() override;

  // --- steps for the timeline ---
  // The attack on the world point `aim`; the return phase runs on its own
  // once the attack's last part has played.
  trestle::Action* getAttack(trestle::Point aim);
  trestle::Action* getCritAttack(trestle::Point aim);
  trestle::Action* getDefend();
  // Frames `frames` played on the card at one unit a frame, with `sound`
  // (may be null) when effects are on; null for an empty list. With
  // `runNow` it starts at once and null is returned.
  trestle::Action* getFightAni(const fight::FrameList& frames, AnimKind kind, const char* sound, bool runNow);
  trestle::Action* getEffectAni(int effectId);
  trestle::Action* getAttackAni();
  trestle::Action* getDefendAni(int attackType);
  // A floating number; with `tally` damage to the one enemy is counted.
  trestle::Action* createBloodTips(int value, fight::NumberStyle style, bool tally);
  // HP change: the bar moves; at HP 0 the card hides and dies.
  trestle::Action* heroLoseBlood(int delta);
  trestle::Action* heroAddAnger(int delta);
  trestle::Action* heroShowStatusText(int kind, bool turned);

  // --- at once ---
  void initBlood();
  void initReduceAnger();
  void heroAddShedBlood();
  void heroRemoveShedBlood();
  void heroAddDurance();
  void heroRemoveDurance();
  void startHeroDieActon();
  void startHeroReviveAction();
  // The dead-card portrait as a child with the card's own tag.
  void addDeadPicture();
  // Visible with the dead-card portrait: dead. Kept as the card's own
  // state: a child that merely shares the card's tag (the upgrade mark is
  // tag 100, and item ids are the server's) says nothing.
  bool isDead() const;
  bool hasDeadPicture() const { return m_deadPicture != nullptr; }
  // The death icon left on the fight layer (own cards, and every card of
  // an arena fight), tagged with the card's tag; removed by the card that
  // left it, never looked up by that tag.
  trestle::Sprite* deathIcon() const { return m_deathIcon.get(); }
  void removeDeathIcon();
  // Back to life (a revive): shown, the dead picture gone, the revival
  // effect played.
  void revive();
  // For the next wave: the wave-start HP again and `anger`, both bars set
  // at once; no status, no marks.
  void restoreForNextWave(int anger);

  // The march between waves and its dust cloud.
  trestle::Action* createHeroMoveAni(int slot);
  void createCloudMoveAni();

  int baseCardId() const { return m_baseId; }
  int hp() const { return m_hp; }
  int startHp() const { return m_startHp; }
  int anger() const { return m_anger; }
  int attackType() const { return m_attackType; }
  bool isOwn() const { return m_own; }
  bool hasBox() const { return m_box; }
  bool deathScheduled() const { return m_deathScheduled; }
  uint8_t battleStatus() const { return m_status; }
  void setBattleStatus(uint8_t status) { m_status = status; }
  float cardScale() const { return m_large ? kLargeScale : kSmallScale; }
  trestle::ProgressBar* hpBar() const { return m_hpBar; }
  trestle::ProgressBar* angerBar() const { return m_angerBar; }
  trestle::Sprite* bleedingMark() const { return m_bleeding; }
  trestle::Sprite* boundMark() const { return m_bound; }
  // The card's centre in world coordinates.
  trestle::Point worldCentre() const;

 private:
  trestle::Action* onCard(trestle::Action* motion);
  trestle::Action* raisedAttack(trestle::Action* attack, trestle::Action* back);
  trestle::Sprite* loopingMark(int effectId);
  void finishDeath(trestle::Sprite* effect);
  float sign() const { return m_own ? 1.0f : -1.0f; }

  HeroStage* m_stage = nullptr;
  int m_baseId;
  bool m_large;
  bool m_own;
  bool m_box = false;
  int m_hp = 0;
  int m_startHp = 0;
  int m_anger = 0;
  int m_attackType;
  int m_fightMode = 0;
  bool m_deathScheduled = false;
  trestle::ProgressBar* m_hpBar = nullptr;     // child
  trestle::ProgressBar* m_angerBar = nullptr;  // child
  trestle::Sprite* m_bleeding = nullptr;       // child, or null
  trestle::Sprite* m_bound = nullptr;          // child, or null
  CardUI* m_deadPicture = nullptr;             // child, or null
  trestle::RefPtr<trestle::Sprite> m_deathIcon;  // on the fight layer, or null
  uint8_t m_status = 0;
};
