#pragma once
// Panel 25, the line-up confirmation before a fight: the six battle slots
// (five team cards and the helper's card) on the formation grid, where a
// drag swaps two slots, and the start button.
//
// Entry with {24 | 37 | 56, start record} (the helper choice, the arena and
// cross-server rivals) keeps a copy of the record and the panel to go back
// to; without a record both stay. The grid's ids are the battle slots
// themselves, so a drag reorders the line-up the start sends.
//
// Start works once per entry: from 24 the stage entry (40006: the record
// with the slots copied in, also saved as the player state's startBattle),
// from 37 the arena challenge (80006), from 56 the cross-server challenge
// (160006), both with m_nFightID, the rival's rank. The slots are read
// again first: a card the player no longer holds (and that is not the
// helper's) refuses the start with "卡牌不存在", sending nothing. A refused
// stage entry or sweep (showMessageBox) or challenge (showMessageBox1)
// shows why; whatever ends the attempt without a fight (those refusals, a
// refused record, the lost link: fightNotStarted) lets start work again.
// The right button sweeps the stage (40026), offered only for a campaign
// stage reached through the helper choice.
#include "control/ArmyFormationDelegate.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "core/BattleEntryRecords.h"
#include "net/commands/BattleCommands.h"

class ArmyFormation;
class ToastLayer;

class ConfirmArmy : public MainUi,
                    public MenuDeleGate,
                    public ArmyFormationDelegate,
                    public ConfirmArmyReplies {
 public:
  static constexpr int kStartTag = 100;
  static constexpr int kToastZ = 100;
  static constexpr float kCardScale = 0.77f;
  static constexpr float kBadgeScale = 1.23f;
  static constexpr const char* kFormationImage = "ui/armyFormationIcon.png";
  static constexpr const char* kStartImage = "ui/button2.png";
  static constexpr const char* kStartCaption = "startFightBtnStr.png";
  static constexpr const char* kLevelBadge = "ui/ka_lv.png";
  static constexpr const char* kSweepCaption = "SweepStr";

  ConfirmArmy();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }
  // The sweep only where it can work.
  const char* getRight() override;

  void menuCallBack(trestle::Node* item, void* tag) override;

  void ArmyFormationForNum(ArrCardIteamID* list, bool side) override;
  void ArmyFormationForCard(ArmyCard* place, int index, trestle::Size gridSize, bool side) override;
  void ArmyFormationForTouchCard(int tag, bool side) override;

  void showMessageBox(int code) override;
  void showMessageBox1(int code) override;
  void fightNotStarted() override { m_startAllowed = true; }

  // Prompt buttons.
  void callBackCardCapacity(trestle::Ref* sender);
  void callBackWeaponCapacity(trestle::Ref* sender);
  void callBackBuyCardCapacity(trestle::Ref* sender);
  void callBackBuyWeaponCapacity(trestle::Ref* sender);
  void callBackBuySweep(trestle::Ref* sender);
  void callBackSkip(trestle::Ref* sender);
  void BuyCallBack(trestle::Ref* sender);

  const tagStartBattle& record() const { return m_record; }
  int returnPanel() const { return m_nReturnID; }
  bool startAllowed() const { return m_startAllowed; }
  ArmyFormation* formation() const { return m_formation; }
  CMenuUi* startMenu() const { return m_startMenu; }
  // The toast or prompt shown last while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  void start();
  // Every slot's card is one the player holds, or the helper's.
  bool slotsHeld() const;
  void sweep();
  void buy(int kind);
  void bagFull(bool cards);

  tagStartBattle m_record;
  int m_nReturnID = 0;
  bool m_startAllowed = true;
  // The six slots the grid and the requests read when there is no line-up
  // yet: all empty.
  int32_t m_noSlots[6] = {-1, -1, -1, -1, -1, -1};
  ArmyFormation* m_formation = nullptr;  // child of the formation picture
  CMenuUi* m_startMenu = nullptr;        // child of the background
  PanelToast m_toast{this, kToastZ};
};
