#pragma once
// The role choice of a new account: three roles, each with its starting
// card, shown one at a time in a card frame with its name, description and
// class. Arrows, a swipe across the frame (more than 20 points) or the role
// buttons change the role with a 0.5 s slide; confirm opens the name
// screen (tag 10120 of the running scene) for the role showing.
// Touches at -128, swallowing.
#include "control/MenuDeleGate.h"
#include "trestle/nodes/Layer.h"

class CMenuUi;
namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

// One role of the choice (index 1 to 3).
struct RoleInfo {
  int cardId;               // the starting card sent with the new role
  const char* rolePicture;  // on the role screen
  const char* badge;        // class badge on the role card
  const char* nameLine;
  const char* description;
  const char* classLine;
  const char* classDescription;
  const char* namePicture;  // on the name screen
  const char* classStamp;   // on the name screen
};

class ChooseRoleLayer : public trestle::Layer, public MenuDeleGate {
 public:
  static constexpr int kRoleCount = 3;
  static constexpr int kRoleButtonTag = 10;  // 10, 11, 12 for roles 1, 2, 3
  static constexpr int kConfirmTag = 13;
  static constexpr int kPreviousTag = 14;
  static constexpr int kNextTag = 15;
  static constexpr int kFrameTag = 20;
  static constexpr int kMenuZ = 2;
  static constexpr float kSwipePoints = 20;
  static constexpr float kSlideSeconds = 0.5f;

  // Roles 1 to 3; null outside.
  static const RoleInfo* role(int index);

  static ChooseRoleLayer* create();
  // The log-in reply's road for an account without a role that skips the
  // story: a new scene with the role screen replaces the running one.
  static void openRoleChoice();

  void onEnter() override;
  bool touchBegan(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  // Changes to the next or previous role as the arrows and swipes do (next
  // in from the right, previous from the left); ignored while a card
  // slides, outside 1 to 3 and for any other index. Answers whether a
  // slide started.
  bool changeRole(int index);
  // A role button: the chosen card comes in from where it waits, the old
  // one leaves to the left; nothing for the role showing.
  bool pickRole(int index);

  int currentRole() const { return m_nRole; }
  bool isIdle() const { return m_bIdle; }
  CMenuUi* menu() const { return m_menu; }
  trestle::Sprite* cardFrame() const { return m_frame; }
  trestle::TextLabel* nameLabel() const { return m_labels[0]; }
  trestle::TextLabel* descriptionLabel() const { return m_labels[1]; }
  trestle::TextLabel* classLabel() const { return m_labels[2]; }
  trestle::TextLabel* classDescriptionLabel() const { return m_labels[3]; }

 private:
  enum class From { Right, Left, Waiting };

  ChooseRoleLayer() = default;
  bool init() override;

  void buildScreen();
  void showTexts();
  void showArrows();
  void slideTo(int index, From from);
  void slideDone();
  trestle::Node* card(int index) const;
  trestle::Point centre() const;
  trestle::Point waiting(bool right) const;

  int m_nRole = 1;
  int m_nLeaving = 0;    // the card sliding out, 0 when idle
  bool m_bIdle = true;
  trestle::Point m_touchStart;
  trestle::Point m_touchEnd;
  // Children (null until built).
  CMenuUi* m_menu = nullptr;
  trestle::Sprite* m_frame = nullptr;
  trestle::TextLabel* m_labels[4] = {};
};
