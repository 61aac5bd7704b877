#pragma once
// The friend detail popup over the running scene (tag 10123): one friend's
// captain card, level, title, rank and id, with buttons to collect the
// stamina the friend sent (50014, only below full stamina), to give stamina
// (50012), to write a mail, to delete the friend after a confirmation
// (50010), to step to the previous or next friend (wrapping; a horizontal
// swipe of more than 20 points steps too) and to close. The replies
// (50011, 50013, 50015) reach it by its tag on the scene. It also fills
// slot 43 of the multiplexer, where with no friend set it builds nothing.
//
// It keeps the friend's user id and index, never a record: a friend-list
// reply frees every friend record while the popup is open. The friend is
// looked up by id at every use; a tap or reply for a friend no longer
// listed closes the popup, and with no friends stepping does nothing.
//
// Touches in the top 200 points pass through to the panel below (its
// header stays usable); every other touch is swallowed at -128.
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/FriendCommands.h"
#include "trestle/base/Geometry.h"
#include "trestle/nodes/Layer.h"

class CMenuUi;
struct UserFriendInfoEx;
namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class FriendDetailInfoLayer : public trestle::Layer,
                              public MenuDeleGate,
                              public FriendDetailInfoLayerReplies {
 public:
  static constexpr int kSceneZ = 100;
  static constexpr int kToastZ = 100;
  static constexpr int kCardTag = 707;
  static constexpr int kCollectTag = 10;
  static constexpr int kGiveTag = 11;
  static constexpr int kMailTag = 12;
  static constexpr int kDeleteTag = 13;
  static constexpr int kPreviousTag = 14;
  static constexpr int kNextTag = 15;
  static constexpr int kCloseTag = 16;
  static constexpr float kPassThroughTop = 200;
  static constexpr float kSwipeDistance = 20;
  static constexpr const char* kBackground = "ui/friendInfobg.png";
  static constexpr const char* kTitle = "friendInfoStr.png";
  static constexpr const char* kLevelBox = "ui/ka_lv.png";
  static constexpr const char* kButton = "ui/button2.png";
  static constexpr const char* kRedButton = "ui/redbutton2.png";
  static constexpr const char* kArrow = "ui/chooseRoleDirBnt.png";
  static constexpr const char* kFullStaminaText = "您当前的体力值已满,无法领取.";
  const trestle::Color3 kDisabledTint{100, 100, 100};

  static FriendDetailInfoLayer* create();
  FriendDetailInfoLayer();
  bool init() override;

  // The friend to show: user id and index in the friend holder. Call
  // before the popup enters.
  void setUserFriendInfoEx(int userId, int index);

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  void touchMoved(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void setNetFriendDetailResult(int result, int kind, int count) override;

  // Steps by +1 or -1 through the friends, wrapping.
  void step(int by);
  // Shows the friend at the current index.
  void setLeftAndRightMove();
  void setAttributeValue(const UserFriendInfoEx& f);
  // The delete prompt's "确定".
  void confirmDelete(trestle::Ref* sender);

  int friendUserId() const { return m_userId; }
  int friendIndex() const { return m_index; }
  CMenuUi* menu() const { return m_menu; }
  trestle::Layer* content() const { return m_content; }
  trestle::Sprite* background() const { return m_bg; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  // The friend shown, looked up now; closes the popup when it is gone.
  const UserFriendInfoEx* shownFriend();
  UserFriendInfoEx* listedFriend() const;
  void close();
  void setButton(int tag, bool enabled);
  trestle::TextLabel* addLabel(trestle::Point at);

  int m_userId = 0;
  int m_index = -1;
  bool m_friendSet = false;
  trestle::Point m_touchStart;
  trestle::Layer* m_content = nullptr;  // children of this layer
  trestle::Sprite* m_bg = nullptr;
  CMenuUi* m_menu = nullptr;
  trestle::TextLabel* m_cardLevel = nullptr;
  trestle::TextLabel* m_caption = nullptr;
  trestle::TextLabel* m_name = nullptr;
  trestle::TextLabel* m_level = nullptr;
  trestle::TextLabel* m_rank = nullptr;
  trestle::TextLabel* m_id = nullptr;
  PanelToast m_toast{this, kToastZ};
};
