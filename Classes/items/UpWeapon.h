#pragma once
// Panel 17, the weapon upgrade: one target weapon fed with up to five
// material weapons.
//
// Entry records: {16, five item ids} from the picker fills the slots
// (-1 empty) and makes the weapon detail (18) the return panel; any other
// {id, weapon item id} names the target and the return panel and empties
// the slots; no record keeps everything. Every change of the slots runs
// the preview (UpWeaponRules): silver, experience, the level reached, the
// bar's animation. A tap on a filled slot empties it, on an empty one
// opens the picker ({17, target}); the pop-up menu fills the slots by
// star level. Upgrade sends 20016 (asking first when a material is above
// three stars) and locks the input; 20017 with 1 removes the materials
// from the weapon holder and plays the bar and the effect, 11 / 12 / 13
// unlock with a toast, anything else waits for the weapon-list push
// (20009), which refreshes and unlocks. Once the bar has stopped and the
// target is at its top level, the panel returns with {17, target}.
//
// Target and materials are item ids, looked up at each use.
#include <cstdint>
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "items/UpWeaponRules.h"
#include "net/commands/WeaponCommands.h"
#include "trestle/base/RefPtr.h"

class BloodBar;
class CMenuUi;
class ToastLayer;
class WeaponSprite;

class UpWeapon : public MainUi, public MenuDeleGate, public UpWeaponReplies {
 public:
  static constexpr int kBackTag = 0;
  static constexpr int kAutoTag = 3;
  static constexpr int kPickTag = 4;
  static constexpr int kUpgradeTag = 5;
  static constexpr int kThreeStarTag = 6;  // 6, 7, 8: three, two, one stars
  static constexpr int kOneStarTag = 8;
  static constexpr int kPopMenuZ = 100;
  static constexpr int kSceneToastZ = 2000;
  static constexpr int kToastZ = 100;
  static constexpr int kEffectTag = 10;
  static constexpr float kHeaderBand = 200;
  static constexpr const char* kPlate = "ui/ka_lv.png";
  static constexpr const char* kValueSheet = "ui/LVBGui.png";
  static constexpr const char* kSumPlate = "ui/BroadCast.png";
  static constexpr const char* kBarBack = "ui/Total.png";
  static constexpr const char* kBarFill = "ui/Current.png";
  static constexpr const char* kSmallButton = "ui/button2.png";
  static constexpr const char* kButton = "ui/button.png";
  static constexpr const char* kPopButton = "ui/PopBtn.png";
  static constexpr const char* kEffectFrames = "animation/effect_guwu%d.png";
  static constexpr const char* kEffectSound = "music/effect_pofa.OGG";
  static constexpr const char* kNoMaterialText = "请选择要消耗的法宝";
  static constexpr const char* kFourStarQuestion = "吞噬法宝中含有四星以上的法宝，是否升级?";
  static constexpr const char* kTopLevelText = "法宝达到最大等级";

  UpWeapon();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  bool touchBegan(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  void createUPLV() override;
  void createMatWeapon() override;
  void setPopMenu() override;
  void setTouch(bool enabled) override;
  void AnalysisDown(uint8_t result) override;

  // The prompt's two buttons.
  void upWeapon(trestle::Ref* sender);
  void cancelUPWeapon(trestle::Ref* sender);

  int returnPanel() const { return m_returnPanel; }
  int target() const { return m_target; }
  const upweaponrules::Slots& slots() const { return m_slots; }
  int previewId() const { return m_previewId; }
  int silver() const { return m_silver; }
  int expGain() const { return m_exp; }
  bool inputEnabled() const { return m_input; }
  const std::vector<upweaponrules::BarStep>& barSteps() const { return m_steps; }
  BloodBar* bar() const { return m_bar; }
  WeaponSprite* slotIcon(int i) const {
    return i >= 0 && i < upweaponrules::kMaterials ? m_icons[i] : nullptr;
  }
  WeaponSprite* targetIcon() const { return m_targetIcon; }
  CMenuUi* popMenu() const { return m_popMenu; }
  // Current (0) and preview (1) power, level and effect.
  trestle::TextLabel* power(int column) const { return m_values[column][0]; }
  trestle::TextLabel* level(int column) const { return m_values[column][1]; }
  trestle::TextLabel* effect(int column) const { return m_values[column][2]; }
  trestle::TextLabel* silverLabel() const { return m_silverLabel; }
  trestle::TextLabel* expLabel() const { return m_expLabel; }
  ToastLayer* toast() const { return m_toast.current(); }
  ToastLayer* prompt() const { return m_prompt.get(); }

 private:
  int targetWeaponId() const;  // -1 when the holder lacks the target
  int targetExp() const;
  void buildValueSheet();
  void buildSlots();
  void buildMenus();
  void showResult();
  void fillByStar(int star);
  void askUpgrade();
  void sendUpgrade();
  void returnFromTop();
  void playSuccess();
  void leaveWithRecord(int panel);

  int m_returnPanel = -1;
  int m_target = -1;
  upweaponrules::Slots m_slots;
  int m_previewId = -1;
  int m_silver = 0;
  int m_exp = 0;
  std::vector<upweaponrules::BarStep> m_steps;
  bool m_input = true;
  bool m_returning = false;

  BloodBar* m_bar = nullptr;                              // children of the background
  WeaponSprite* m_icons[upweaponrules::kMaterials] = {};  // rebuilt by the preview
  trestle::TextLabel* m_slotLabels[upweaponrules::kMaterials] = {};
  WeaponSprite* m_targetIcon = nullptr;
  trestle::TextLabel* m_targetLevel = nullptr;
  trestle::TextLabel* m_values[2][3] = {};
  trestle::TextLabel* m_silverLabel = nullptr;
  trestle::TextLabel* m_expLabel = nullptr;
  CMenuUi* m_popMenu = nullptr;
  trestle::RefPtr<ToastLayer> m_prompt;  // on the running scene while asking
  PanelToast m_toast{this, kToastZ};
};
