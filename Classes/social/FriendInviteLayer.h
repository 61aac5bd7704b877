#pragma once
// Panel 42, asking a player by id to become a friend: a text field for
// the id (its text may be no wider than the input box minus 100 points; a
// hidden mirror label measures it and a blinking cursor follows it) and
// the invite button, which sends 50004 with the id when the text is all
// digits and fits a 32-bit id, else shows "提示，必须输入所有都是数字".
// The reply (50005) is told in a toast; codes it does not list show
// nothing. The back button closes the keyboard and goes to the requests.
#include <string>

#include "control/ActionListener.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/FriendCommands.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/TextInput.h"

namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class FriendInviteLayer : public MainUi,
                          public MenuDeleGate,
                          public ActionListener,
                          public trestle::TextInputDelegate,
                          public FriendInviteLayerReplies {
 public:
  static constexpr int kInviteTag = 3;
  static constexpr int kToastZ = 100;
  // The text may be this much narrower than the input box at most.
  static constexpr float kWidthMargin = 100;
  static constexpr const char* kTitleImage = "ui/inviteTitleText.png";
  static constexpr const char* kInputImage = "ui/inviteInputbg.png";
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kPlaceholder = "点击输入好友Id";
  static constexpr const char* kNotDigitsText = "提示，必须输入所有都是数字";

  FriendInviteLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void action(trestle::Node* sender) override;
  void setNetResult(int result) override;

  bool onTextFieldInsertText(trestle::TextInput* field, const char* text, int len) override;
  bool onTextFieldDeleteBackward(trestle::TextInput* field, const char* deleted, int len) override;
  bool onTextFieldUpdateText(trestle::TextInput* field, const char* text, int len) override;

  // True when the first `len` bytes are at least one and all digits.
  static bool isNum(const char* text, int len);

  trestle::TextInput* textField() const { return m_field; }
  trestle::Sprite* cursor() const { return m_cursor; }
  float widthLimit() const { return m_inputWidth - kWidthMargin; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  float measure(const std::string& text);
  void closeKeyboard();

  trestle::TextInput* m_field = nullptr;  // children of the background
  trestle::Sprite* m_cursor = nullptr;
  trestle::RefPtr<trestle::TextLabel> m_mirror;  // never on the screen
  float m_inputWidth = 0;
  PanelToast m_toast{this, kToastZ};
};
