#pragma once
// Panel 18, one weapon's detail: icon, name, stars, level, power, the card
// carrying it, its effect with the effect's level, anger cost and
// description, and for an owned weapon the upgrade (17), equip (19) or
// unequip buttons. The same class is the popup other screens lay over the
// running scene (tag kWeaponPopupTag, control/WeaponPopupSeams.h): for a
// table weapon with the return button only, or for an owned weapon.
//
// Records in (as panel 18): {from, weapon item id}. From the upgrade (17)
// and the carrier choice (19) the return panel stays; any other sender
// but panel 18 itself becomes it (15 the weapon bag, 12 the team). An item
// the weapon holder does not know shows the header alone. No record
// changes nothing.
//
// Records out: {18, item} to 17 and 19 (a popup puts it on the panel
// showing beneath it, makes that panel panel 18's return panel, since 17
// and 19 lead back through 18, and removes itself first); the return hands {18, 0}
// to the weapon bag, so that it reopens its page, and no record elsewhere.
//
// Unequip sends 20018 (-1, item) and keeps the pair for the reply, which
// alone clears the card's weapon, on success; the popup closes at once,
// panel 18 waits for the reply (LeftWeapon) and then returns.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "net/commands/WeaponCommands.h"

class CMenuUi;

class WeaponDetailLayer : public MainUi, public MenuDeleGate, public WeaponDetailLayerReplies {
 public:
  static constexpr int kUpgradeTag = 3;
  static constexpr int kEquipTag = 4;
  static constexpr int kReturnTag = 5;
  // The panels' own priority; registered after the panel beneath (a list
  // at the same priority), a popup is asked first.
  static constexpr int kTouchPriority = 0;
  static constexpr const char* kSheetImage = "ui/WeaponDis.png";
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kUpgradeCaption = "upGradeBtnStr.png";
  static constexpr const char* kEquipCaption = "equipBtnStr.png";
  static constexpr const char* kUnequipCaption = "unsnatchBtnStr.png";
  static constexpr const char* kReturnCaption = "returnBtnStr.png";
  static constexpr const char* kTopLevelText = "法宝达到最大等级";
  static constexpr const char* kAngerCaption = "怒气消耗:";

  WeaponDetailLayer();
  bool init() override;

  // The popup forms: the instance lays itself over the running scene.
  void showWeaponID(int weaponId);
  void showWeaponItemID(int weaponItemId);

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  // Every touch that reaches it is taken, so a popup blocks the screen.
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;

  void LeftWeapon() override;
  void syncCard() override;

  int returnPanel() const { return m_returnPanel; }
  int weaponId() const { return m_weaponId; }
  int weaponItemId() const { return m_weaponItemId; }
  bool owned() const { return m_owned; }
  bool unbound() const { return m_unbound; }
  bool isPopup() const { return m_popup; }
  CMenuUi* buttons() const { return m_buttons; }
  trestle::TextLabel* boundLabel() const { return m_boundLabel; }

 private:
  void showOn(bool owned, int weaponItemId, int weaponId);
  void buildSheets();
  void buildButtons();
  void readCarrier();
  // Hands {18, item} to `panel` and switches there; a popup first leaves.
  void handOver(int panel);
  void leavePopup();
  void goBack();

  int m_returnPanel = 0;
  int m_weaponId = -1;
  int m_weaponItemId = -1;
  bool m_owned = false;
  bool m_unbound = true;
  bool m_popup = false;
  trestle::TextLabel* m_boundLabel = nullptr;  // on the upper sheet
  CMenuUi* m_buttons = nullptr;                // on the background
};
