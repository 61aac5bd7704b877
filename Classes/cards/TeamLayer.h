#pragma once
// Panel 12, the team: the five line-up slots (slot 0 the captain) with the
// sum of their leadership costs against the limit, the server's strength
// value, and the values, stars, passive skill, combinations and weapon of
// the card in the selected slot.
//
// Dragging a card onto another occupied slot swaps the two line-up ids;
// when position 0 changes the new captain goes to the server (20004), and
// nothing else is sent (the picker saves the whole line-up). A drop on an
// empty slot or off every slot snaps back; a release less than 10 points
// away in x is a tap. A tap selects a slot, opens the detail popup of the
// selected card, opens the picker ({12, 0} to 22) on an empty slot, the
// weapon panels from the weapon icon and refining (63) from level 50.
// The buttons open level-up (20) and evolution (21) with {12, card} unless
// the card cannot grow, the detail popup and the picker.
//
// The line-up is read by item id at each use; the user-record push (20001)
// refreshes the strength, the card-list push (20003) the selected card.
// Entered before the user record, it shows the header alone until one of
// those pushes builds the rest.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/CardCommands.h"
#include "trestle/base/Geometry.h"

class CardUI;
class CMenuUi;
class ToastLayer;
class WeaponSprite;
struct UserCard_V5;

class TeamLayer : public MainUi, public MenuDeleGate, public TeamLayerReplies {
 public:
  static constexpr int kSlots = 5;
  static constexpr int kStars = 6;
  static constexpr int kUpgradeTag = 4;
  static constexpr int kEvolveTag = 5;
  static constexpr int kDetailTag = 6;
  static constexpr int kPickTag = 7;
  static constexpr int kToastZ = 100;
  static constexpr int kRefineLevel = 50;
  // A release nearer than this in x to where it began is a tap.
  static constexpr float kDragDistance = 10;
  // Touches in this band under the top edge belong to the header.
  static constexpr float kHeaderBand = 200;
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kMarker = "ui/selState.png";
  static constexpr const char* kArea = "ui/TeamDis.png";
  static constexpr const char* kKing = "ui/king.png";
  static constexpr const char* kPlate = "ui/teamLeader.png";
  static constexpr const char* kLevelPlate = "ui/ka_lv.png";
  static constexpr const char* kStar = "ui/EvolveStar.png";
  static constexpr const char* kStarSlot = "ui/EvolveStarBG.png";
  static constexpr const char* kRefineButton = "succinct/SuccinctBtn.png";
  static constexpr const char* kMoveSound = "music/effect_move.OGG";
  static constexpr const char* kRefineLockedText = "50级开启洗练，加油升级吧!";

  TeamLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  void MessageCallBak(int tag) override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  bool touchBegan(trestle::Touch* touch) override;
  void touchMoved(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;

  void UpdateBattlePower() override;
  void UpDateData() override;

  // Swaps line-up positions a and b; a new captain goes to the server.
  void sortData(int a, int b);

  int selectedSlot() const { return m_selected; }
  CardUI* portrait(int slot) const { return slot >= 0 && slot < kSlots ? m_portraits[slot] : nullptr; }
  trestle::Point home(int slot) const { return m_home[slot]; }
  trestle::TextLabel* leaderLabel() const { return m_leaderLabel; }
  trestle::TextLabel* strengthLabel() const { return m_strengthLabel; }
  trestle::TextLabel* nameLabel() const { return m_nameLabel; }
  trestle::Sprite* star(int i) const { return i >= 0 && i < kStars ? m_stars[i] : nullptr; }
  trestle::Sprite* refineButton() const { return m_refine; }
  WeaponSprite* weaponIcon() const { return m_weapon; }
  CMenuUi* menu() const { return m_menu; }
  // The toast shown last, while it is on the screen; else null.
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  UserCard_V5* cardAt(int slot) const;
  // The screen below the header, built once an entry and only with the
  // user record; its menu is made first.
  void buildScreen();
  bool built() const { return m_menu != nullptr; }
  void createCard();
  void createLabel();
  void createLeadership();
  void setLableData(const UserCard_V5* card);
  void fillUnions(const UserCard_V5& card);
  void createStar(int starCode);
  void destroyStar();
  void selCardState(int slot);
  void CanCelSel();
  void showSlot(int slot);
  void tapAt(trestle::Point inBg);
  void openGrowth(int panelId, const char* (*refusal)(const UserCard_V5&));
  int slotAt(trestle::Point inBg, int except) const;

  int m_selected = 0;  // kept across entries
  int m_dragStart = 0;
  CardUI* m_portraits[kSlots] = {};
  trestle::Point m_home[kSlots];
  trestle::Sprite* m_stars[kStars] = {};
  trestle::Sprite* m_marker = nullptr;
  trestle::Sprite* m_area = nullptr;
  trestle::Sprite* m_refine = nullptr;
  WeaponSprite* m_weapon = nullptr;
  CMenuUi* m_menu = nullptr;
  trestle::Point m_began;
  bool m_dragging = false;
  bool m_touching = false;
  bool m_weaponGuideShown = false;  // the weapon pointer shows once
  trestle::TextLabel* m_leaderLabel = nullptr;
  trestle::TextLabel* m_strengthLabel = nullptr;
  trestle::TextLabel* m_nameLabel = nullptr;
  trestle::TextLabel* m_values[4] = {};  // HP, attack, power, speed
  trestle::TextLabel* m_weaponName = nullptr;
  trestle::TextLabel* m_weaponLevel = nullptr;
  trestle::TextLabel* m_skillName = nullptr;
  trestle::TextLabel* m_skillLines[3] = {};
  trestle::TextLabel* m_unionLines[4] = {};
  PanelToast m_toast{this, kToastZ};
};
