#pragma once
// Panel 36, after a won fight with a borrowed helper card: the helper's
// card, level and name and the friendship points the help earned. For a
// stranger (one of the helper offers of that battle) it asks whether to
// invite the owner as a friend: confirm sends 50004 (its reply reaches
// panel 42 only) and either button leaves; for a friend one button leaves.
// Leaving goes back to the stage list with {36, 0} after a campaign or
// activity fight with a stage, else to the hub. In the tutorial's step 3
// a guide points at the confirm button, and leaving hands the guide on to
// the hub's campaign entry.
//
// The owner is the player state's helper user id; the panel takes no
// record (one that arrives is freed). The invitation goes only to an owner
// found among the strangers: the no-helper value -1, or an owner in
// neither list, gets the buttons but no request.
#include "control/MenuDeleGate.h"
#include "trestle/nodes/Layer.h"

class CMenuUi;
namespace trestle {
class Sprite;
}

class AddFriendLayer : public trestle::Layer, public MenuDeleGate {
 public:
  static constexpr int kConfirmTag = 100;
  static constexpr int kCancelTag = 101;
  static constexpr int kGuideStep = 3;
  static constexpr const char* kBackground = "ui/MainMid.png";
  static constexpr const char* kTitle = "friendEndStr.png";
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kQuestionText = "是否邀请该玩家为好友？";

  AddFriendLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }
  void menuCallBack(trestle::Node* item, void* tag) override;

  // Who the owner was found as at the last entry.
  enum class Owner { None, Stranger, Friend };
  Owner owner() const { return m_owner; }
  CMenuUi* menu() const { return m_menu; }
  trestle::Sprite* background() const { return m_bg; }

 private:
  void leave();
  void addGuide();

  Owner m_owner = Owner::None;
  int m_ownerId = -1;
  trestle::Sprite* m_bg = nullptr;  // children of this layer
  CMenuUi* m_menu = nullptr;
};
