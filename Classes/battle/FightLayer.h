#pragma once
// The layer of the fight scene that plays back one wave of a battle
// record: the battle map, both formation grids, the fight's buttons, and
// the whole wave turned into one engine sequence built ahead of time and
// run on the layer.
//
// Flow of a wave (one sequence, built a few rounds a frame from the
// scene's entry or the next record, FightWaveChange.cpp): 1 s pause ->
// wave banner (boss picture in a campaign fight's last wave, else
// "wave/waves") -> per round the round counter, then per action the skill
// banner (with targets, a skill effect and animations on) and the
// action's steps -> 1 s pause -> fightEnd.
// While it is built every card's HP and anger are folded through the
// clamps of the bars, every number label is made hidden and deaths are
// placed where HP reaches 0; playing only reveals.
//
// The record is trusted for nothing: an action, target or status change
// that names a slot without a card is skipped with a log line, effect ids
// outside the table show nothing, attack types outside 1-3 play as 1.
//
// The end of a wave (FightLayerWaveEnd.cpp): fightEnd decides whether the
// fight is lost, won or goes on. Between waves the move-on icon waits (in
// automatic fight or trusteeship hidden, asking every 1 s, with every dead
// card revived at once by 40012; by hand blinking, the grid open to swaps
// and to taps on dead cards, which ask to revive them); moving on sends
// 40008 with the own ids in slot order (a dead card that was not revived
// keeps its id; one hidden since an earlier wave gives -1), and the next
// record marches the cards up the map (three waves only) before its
// timeline runs. Every button waits while revive replies are pending; a
// re-established link clears them (a lost revive request is never
// answered). The end plays the win or loss picture with a random tip and
// leaves through FightWaveEnd to the hub on 29, 57 or 0 by fight mode; a
// next wave whose record is refused leaves there at once (FightAttempt.h).
// This layer answers the battle replies through FightLayerReplies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/FightFrames.h"
#include "battle/Hero.h"
#include "control/ArmyFormationDelegate.h"
#include "control/PanelToast.h"
#include "control/MenuDeleGate.h"
#include "net/commands/BattleCommands.h"
#include "net/seams/FightScreens.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Layer.h"

struct BattleAction;
struct BattleInfo;
struct BattleStatus;
struct BattleTarget;
class ArmyFormation;
class CMenuUi;
class FightUILayer;
class ToastLayer;

namespace trestle {
class Action;
class AtlasLabel;
class Sprite;
class TiledMap;
}  // namespace trestle

// One step of the wave's timeline as it was built, for the tests and the
// benchmark: which step, its action in the sequence and the card it is on.
struct FightMark {
  enum class Kind {
    Pause,
    WaveBanner,
    Round,
    SkillBanner,
    Attack,
    CritAttack,
    Shake,
    Missile,
    TargetDelay,
    Defend,
    Effect,
    Number,
    Hp,
    Anger,
    StatusText,
    StatusChange,
    WaveEnd,
  };
  Kind kind;
  trestle::Action* action;  // in the timeline while it runs; compare only
  const Hero* card;         // null for steps on the layer
  int value;                // Number: the value; Hp: HP after; Anger: anger after; Round: r + 1;
                            // Effect: effect id (attack type for defend frames, as -type);
                            // StatusText: kind; StatusChange: 6/7 begin, -6/-7 end; TargetDelay: i
  int style;                // Number: NumberStyle; Attack: 1 with a missile-less type
};

class FightLayer : public trestle::Layer, public ArmyFormationDelegate, public MenuDeleGate, public HeroStage,
                   public FightLayerReplies {
 public:
  static constexpr int kEnemyGridZ = 49;
  static constexpr int kOwnGridZ = 50;
  static constexpr int kGridTag = 0;
  static constexpr int kToastZ = 10000;
  static constexpr int kSpeedToastZ = 200;
  static constexpr int kBannerZ = 100;
  static constexpr float kPauseSeconds = 1;
  static constexpr float kBannerGrowSeconds = 0.2f;
  static constexpr float kBannerStaySeconds = 0.5f;
  static constexpr float kBannerStartScale = 1.5f;
  static constexpr float kSkillBannerSeconds = 2;
  static constexpr float kMissileSeconds = 0.16f;
  static constexpr float kTargetStagger = 0.08f;
  static constexpr float kShakeDelay = 0.18f;
  static constexpr float kLargeEnemyScale = 1.4f;
  static constexpr int kScrollingWaves = 3;
  static constexpr const char* kGridBackground = "ui/Comm/armyBotton.png";
  static constexpr const char* kWaveBackground = "ui/Comm/waveBG.png";
  static constexpr const char* kBossPicture = "ui/Comm/bossShow.png";
  static constexpr const char* kWaveFont = "ui/Comm/waveNumber.png";
  static constexpr const char* kSpeedFont = "ui/Comm/acceleratorNumber.png";
  static constexpr const char* kHarmIcon = "harmIcon.png";

  // Made with `new`; the scene gives the record, fight mode and map before
  // adding it.
  FightLayer();
  ~FightLayer() override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;

  void setFightMode(int mode) { m_fightMode = mode; }
  int fightMode() const { return m_fightMode; }
  void setMapImgID(int id) { m_mapId = id; }
  int mapImgID() const { return m_mapId; }
  // The top bar the round counter and the drops are written to; not owned.
  void setTitleBar(FightUILayer* bar) { m_title = bar; }

  // FightLayerReplies
  bool getBReiceData() override { return m_waitingForWave; }
  void setFightData(const BattleInfo& record) override;
  void mapMoveStart() override;
  void showMessageBox(int result) override;
  void reviveHero(int result, int cardItemId) override;
  void linkRestored() override;
  // Leaves as ending here does, for the fight mode's panel.
  void nextWaveRefused() override;
  void setWaitingForWave(bool on) { m_waitingForWave = on; }

  // Between waves: the move-on icon (hidden and ticking in automatic fight
  // or trusteeship), the dead cards shown with their picture and, when
  // automatic, revived; on the story road the dialogue after the fight.
  void showFightEndIcon(bool withIcon);
  // No card of the list alive (own: visible without the dead picture;
  // enemy: visible).
  bool isBattleCardAllDie(const int32_t* ids, int count, bool own) const;
  // Prepares the own cards for the next wave and edits the id list.
  void getSurplusBattleCard(int32_t* ids, int count);
  // The end picture, the tip and then the hub.
  void fightEndAni(bool won);

  // The card whose own tag is `id`: its item id (own) or its enemy slot.
  Hero* getCardByIteamsID(int id, bool own) const;
  // The card a target, actor or status names; null (logged by the callers)
  // for an empty or unknown slot.
  Hero* cardAt(int side, int slot) const;
  Hero* getCardByTarget(const BattleTarget& target) const;

  // ArmyFormationDelegate
  void ArmyFormationForNum(ArrCardIteamID* list, bool own) override;
  void ArmyFormationForCard(ArmyCard* place, int index, trestle::Size gridSize, bool own) override;
  void ArmyFormationForTouchCard(int tag, bool own) override;
  // MenuDeleGate
  void menuCallBack(trestle::Node* item, void* tag) override;
  // HeroStage
  trestle::Node* stageNode() override { return this; }
  const fight::FightFrames& fightFrames() const override { return m_frames; }
  bool tallyOn() const override { return m_enemyCount == 1; }
  void addTally(int value) override;
  void dropCollected() override;

  // Rewrites the damage tally.
  void upDataTitle();
  // (Re)builds the enemy grid from the record.
  void addEnemyArmyCard();
  // Builds the wave's whole timeline at once and runs it, in place of a
  // build over frames under way (the tests' and the benchmark's measure
  // of that build).
  void initHeroAction();
  // A wave's share of a frame while its timeline is built (the first wave
  // from the scene's entry, a later one from its record): its rounds built
  // this many at a time, the last wave's timeline freed this many parts at
  // a time (FightWaveChange.cpp).
  static constexpr int kRoundsPerFrame = 6;
  static constexpr size_t kPartsFreedPerFrame = 300;

  // --- for the tests and the benchmark ---
  const BattleInfo* record() const { return m_record.get(); }
  const std::vector<FightMark>& marks() const { return m_marks; }
  trestle::Action* timeline() const { return m_timeline.get(); }
  int enemyCount() const { return m_enemyCount; }
  const int32_t* ownItemIds() const { return m_ownIds; }
  trestle::TiledMap* map() const { return m_map; }
  trestle::Node* mapNode() const { return m_mapNode; }
  trestle::AtlasLabel* damageLabel() const { return m_damage; }
  trestle::AtlasLabel* speedLabel() const { return m_speedLabel; }
  CMenuUi* menuOf(int tag) const;
  // The refusal shown last while it is on the layer, else null.
  ToastLayer* openPrompt() const;
  int waveEnds() const { return m_waveEnds; }
  // True from a wave's start (the first one's at the scene's entry) until
  // its timeline runs and the last wave's is freed.
  bool waveChanging() const { return m_waveChanging; }
  int pendingRevives() const { return m_pendingRevives; }
  void setPendingRevives(int n) { m_pendingRevives = n; }
  int revivesThisWave() const { return m_revivesThisWave; }
  int reviveCard() const { return m_reviveCard; }
  // The move-on icon (the menu item by hand, the hidden sprite when
  // automatic) while it waits, else null.
  trestle::Node* moveOnIcon() const { return m_moveOn; }
  CMenuUi* moveOnMenu() const { return m_moveOnMenu; }
  trestle::Sprite* ownGround() const { return m_ownGround; }
  ArmyFormation* ownGrid() const { return m_ownGrid; }
  trestle::Sprite* endButton() const { return m_endButton; }
  trestle::Sprite* endIcon() const { return m_endIcon; }
  const std::string& tip() const { return m_tip; }

  static constexpr const char* kMoveIcon = "ui/Comm/moveIcon.png";
  static constexpr float kMoveOnSeconds = 1;  // the hidden icon's tick
  static constexpr float kBlinkFadeSeconds = 0.7f;
  static constexpr float kBlinkWaitSeconds = 0.16f;
  static constexpr float kMapMoveDelay = 0.24f;
  static constexpr float kMapMoveSeconds = 1.68f;
  static constexpr float kFlankMarchDelay = 0.4f;
  static constexpr const char* kThirdWaveMusic = "music/backMusic6.OGG";
  static constexpr int kEndButtonZ = 51;
  static constexpr int kEndIconZ = 52;
  static constexpr float kEndTurnSeconds = 4;
  static constexpr float kEndTurnDegrees = 720;

 private:
  // Entry parts.
  void buildMap();
  void buildGrids();
  void createButtons();
  void createSpeedButton();
  void replaceToggle(int tag, bool on);
  void showRefusal(const char* text, int z);
  void createTally();
  // Timeline parts (FightLayerTimeline.cpp): the opening steps, the steps
  // of rounds [from, to), the closing steps and the run.
  void beginTimeline();
  void buildRounds(int from, int to);
  void finishTimeline();
  int roundsOfWave() const;
  // A wave's timeline built over frames, the first wave's and the next
  // ones' (FightWaveChange.cpp).
  void beginWaveChange();
  void waveChangeFrame(float);
  void endWaveChange();
  void mark(FightMark::Kind kind, trestle::Action* action, const Hero* card = nullptr, int value = 0,
            int style = 0);
  void append(trestle::Action* step);
  trestle::Action* waveBanner();
  trestle::Action* skillBanner(const Hero& actor, int skillEffect);
  void resolveDefendList(const BattleAction& action);
  trestle::Action* targetSteps(const BattleAction& action, Hero& actor, const BattleTarget& target, int index);
  trestle::Action* missile(const Hero& actor, const Hero& target);
  trestle::Action* selfSteps(const BattleAction& action, Hero& actor);
  trestle::Action* showFightStatus(const BattleAction& action, const Hero& actor);
  trestle::Action* screenShake(int attackType);
  trestle::Action* effectSteps(Hero& card, int effectId);
  // Wave end parts (FightLayerWaveEnd.cpp).
  void fightEnd();
  int activitySkipByte() const;
  void moveOn();
  void autoMoveOnTick(float);
  void removeMoveOnIcon();
  void startNextWave();
  void reviveConfirm(trestle::Ref*);
  void goOnConfirm(trestle::Ref*);
  void endHere(trestle::Ref*);
  // To the hub on `panelId` without the end animation (once).
  void leaveWithoutEnd(int panelId);
  void closeQuestion(trestle::Ref*);
  void callBackToBalanceUI();
  // The speed level's time scale into the engine and nAccelerate.
  void applySpeed(int level);
  void onSpeedTapped();
  void toggle(int tag);

  std::unique_ptr<BattleInfo> m_record;
  int32_t m_ownIds[6];
  int32_t m_enemySlots[6];
  int m_fightMode = 0;
  int m_mapId = 0;
  int32_t m_reviveCard = -1;
  int m_enemyCount = 0;
  int m_revivesThisWave = 0;
  int m_pendingRevives = 0;
  bool m_waitingForWave = false;
  int m_waveEnds = 0;

  fight::FightFrames m_frames;
  FightUILayer* m_title = nullptr;               // not owned (the scene's)
  trestle::Node* m_mapNode = nullptr;            // child: the map, or an empty node when it cannot load
  trestle::TiledMap* m_map = nullptr;            // the map, or null
  trestle::Sprite* m_ownGround = nullptr;        // child
  trestle::Sprite* m_enemyGround = nullptr;      // child
  ArmyFormation* m_ownGrid = nullptr;            // child of m_ownGround
  ArmyFormation* m_enemyGrid = nullptr;          // child of m_enemyGround
  trestle::AtlasLabel* m_damage = nullptr;       // child, only with the tally
  trestle::Node* m_moveOn = nullptr;             // the move-on icon or its item, while it waits
  CMenuUi* m_moveOnMenu = nullptr;               // child, by hand
  trestle::Sprite* m_endButton = nullptr;        // child, at the end
  trestle::Sprite* m_endIcon = nullptr;          // child, at the end
  std::string m_tip;
  bool m_fightOver = false;
  trestle::Sprite* m_speedButton = nullptr;      // child
  trestle::AtlasLabel* m_speedLabel = nullptr;   // child of the speed button
  CMenuUi* m_autoMenu = nullptr;                 // children
  CMenuUi* m_animationMenu = nullptr;
  CMenuUi* m_trusteeshipMenu = nullptr;
  PanelToast m_toast{this, kToastZ};             // the buttons' refusals
  PanelToast m_speedToast{this, kSpeedToastZ};   // the speed button's, under the menus
  std::vector<trestle::Action*> m_steps;         // the timeline being built (autoreleased parts)
  // The timeline's parts, held past the frame that made them (a wave
  // is built over several frames) and past the sequence (so that a
  // wave change frees them a batch a frame, from m_retired).
  std::vector<trestle::RefPtr<trestle::Action>> m_parts;
  std::vector<trestle::RefPtr<trestle::Action>> m_retired;
  int m_roundsBuilt = 0;
  bool m_buildAnimations = false;  // the skill banners' setting when the build began
  bool m_waveChanging = false;
  std::vector<FightMark> m_marks;
  // The wave's sequence, run on the layer; kept past its end (its calls
  // reach the layer by plain pointer: they run on it, so never after it).
  trestle::RefPtr<trestle::Action> m_timeline;
};
