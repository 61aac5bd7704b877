#pragma once
// Panel 20, the card level-up: one target card fed with up to five other
// cards.
//
// Entry records: {22, the picker's list of ticked item ids} merges the list
// into the slots (an empty list keeps them) and keeps the return panel; any
// other {id, card item id} names the target and the return panel (but a
// record from this panel itself keeps the return panel) and empties the
// slots; no record keeps everything. Every change of the slots
// runs the preview (UpLVRules): the fed experience, the silver, the level
// reached with the after column and the bar's steps. A tap on a filled
// slot empties it, on an empty one opens the picker ({20, target}); the
// pop-up fills the slots with experience cards or cards of one star code.
// Level-up asks first when a fed card has four stars or more, then sends
// 20006. Reply 20007 with 1 removes the fed cards from the holder, plays
// the bar and the effect and locks the touches until the card-list push
// (20003) refreshes the target; 13 offers the purchase panel (34).
//
// The target and the fed cards are item ids, looked up at each use.
#include <cstdint>
#include <vector>

#include "cards/UpLVRules.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/CardCommands.h"

class BloodBar;
class CMenuUi;
class CardUI;
class ToastLayer;
struct UserCard_V5;

class UpLVLayer : public MainUi, public MenuDeleGate, public UpLVLayerReplies {
 public:
  static constexpr int kBackTag = 0;
  static constexpr int kEvolveTag = 2;
  static constexpr int kAutoTag = 3;
  static constexpr int kPickTag = 4;
  static constexpr int kLevelUpTag = 5;
  static constexpr int kExperienceTag = 6;  // 6 to 9: experience cards, 3, 2, 1 stars
  static constexpr int kOneStarTag = 9;
  static constexpr int kPopMenuZ = 100;
  static constexpr int kToastZ = 100;
  static constexpr int kEffectTag = 10;
  static constexpr float kHeaderBand = 200;
  // The two questions MessageCallBak answers.
  static constexpr int kHighStarQuestion = 0;
  static constexpr int kSilverQuestion = 1;
  static constexpr const char* kBoard = "ui/LVBGui.png";
  static constexpr const char* kBadge = "ui/ka_lv.png";
  static constexpr const char* kStrip = "ui/BroadCast.png";
  static constexpr const char* kBarBack = "ui/Total.png";
  static constexpr const char* kBarFill = "ui/Current.png";
  static constexpr const char* kSmallButton = "ui/button2.png";
  static constexpr const char* kButton = "ui/button.png";
  static constexpr const char* kPopBack = "ui/PopMenuBG.png";
  static constexpr const char* kPopButton = "ui/PopBtn.png";
  static constexpr const char* kEffectFrames = "animation/effect_guwu%d.png";
  static constexpr const char* kEffectSound = "music/effect_pofa.OGG";
  static constexpr const char* kAtMaxText = "卡牌已经是最大等级，无法升级";
  static constexpr const char* kNothingFedText = "请选择要吞噬的卡牌";
  static constexpr const char* kHighStarText = "吞噬卡牌中含有四星以上的卡牌，是否升级?";
  static constexpr const char* kSilverText = "你的银两不足，是否现在购买";

  UpLVLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;

  bool touchBegan(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;
  void menuCallBack(trestle::Node* item, void* tag) override;
  void MessageCallBak(int tag) override;

  void getResult(uint8_t result) override;
  void setUserCard() override;
  void setLeftLabel() override;
  void setUpLabel() override;
  void setTouch(bool enabled) override;

  int returnPanel() const { return m_returnPanel; }
  int target() const { return m_target; }
  const uplvrules::Slots& slots() const { return m_slots; }
  const uplvrules::Preview& preview() const { return m_preview; }
  bool touchEnabled() const { return m_touch; }
  BloodBar* bar() const { return m_bar; }
  CardUI* slotPortrait(int i) const { return i >= 0 && i < uplvrules::kSlots ? m_portraits[i] : nullptr; }
  CMenuUi* popMenu() const { return m_popMenu; }
  CMenuUi* buttons() const { return m_buttons; }
  // The current (0) and after (1) column: level, life, attack, power, speed.
  trestle::TextLabel* value(int column, int row) const { return m_values[column][row]; }
  trestle::TextLabel* expLabel() const { return m_expLabel; }
  trestle::TextLabel* silverLabel() const { return m_silverLabel; }
  trestle::TextLabel* gainLabel() const { return m_gainLabel; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  static constexpr int kRows = 5;
  const UserCard_V5* targetCard() const;
  void buildBoard();
  void buildButtons();
  void buildPopMenu();
  // While the tutorial stands at the level-up step: the pointer at the
  // pick button on the process's first entry, at the level-up button on
  // the later ones.
  void showGuide();
  void createSelCard();  // the fed row and the preview
  void setPopMenu();
  void fillSlots(int kind);
  void openPicker();
  void levelUp();
  void sendLevelUp();
  void playSuccess();
  void leave(int panel, int recordId, bool withRecord);

  int m_returnPanel = -1;
  int m_target = -1;
  uplvrules::Slots m_slots;
  uplvrules::Preview m_preview;
  int m_question = kHighStarQuestion;
  bool m_touch = true;

  BloodBar* m_bar = nullptr;  // children of the background
  CardUI* m_targetPortrait = nullptr;
  trestle::TextLabel* m_name = nullptr;
  CardUI* m_portraits[uplvrules::kSlots] = {};
  trestle::TextLabel* m_slotLabels[uplvrules::kSlots] = {};
  trestle::TextLabel* m_values[2][kRows] = {};
  trestle::TextLabel* m_expLabel = nullptr;
  trestle::TextLabel* m_silverLabel = nullptr;
  trestle::TextLabel* m_gainLabel = nullptr;
  CMenuUi* m_popMenu = nullptr;
  CMenuUi* m_buttons = nullptr;  // auto-fill, pick, level up
  PanelToast m_toast{this, kToastZ};
};
