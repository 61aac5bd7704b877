#pragma once
// Panel 9, messages to the game masters: a text field, the send button,
// the minutes until the next message may go and the service hotline.
//
// One message may go every 1800 s. The next-send time (device seconds) is
// a member: 0 when the panel is built, now + 1800 after a send; it lasts
// across visits but not a rebuild of the in-game scene. The minutes label
// is refreshed every 2 s. Sending converts the text to GBK and hands it to
// the connection (100000, no reply ever comes; the TCP client drops its
// kept copy once written, so a reconnect does not write it again) and tells
// "操作成功" at once. A text that cannot go (a character GBK lacks, or more
// than one packet holds, net/protocol/TypedText.h) is refused with its
// toast instead, and the clock does not start. The text stays in the field
// after a send.
//
// Touches at priority 10, not swallowed; those in the top 200 points are
// left to the header. A touch that ends on the content frame opens the
// keyboard, anywhere else closes it; while the keyboard is open the mail
// background stands 50 points higher. Typing stops once the text is longer
// than 299 bytes.
#include <string>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "trestle/nodes/TextInput.h"

class CMenuUi;

class GMLayer : public MainUi, public MenuDeleGate, public trestle::TextInputDelegate {
 public:
  static constexpr int kSendTag = 3;
  static constexpr int kTouchPriority = 10;
  static constexpr float kHeaderBand = 200;
  static constexpr float kKeyboardLift = 50;
  static constexpr float kMinutesTick = 2;
  static constexpr int kToastZ = 1;
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kSendCaption = "sendBtnStr.png";
  static constexpr const char* kWaitCaption = "距离下次发送还有          分钟";
  static constexpr const char* kHint = "最多输入100个字";
  static constexpr const char* kPlaceholder = "(请在此输入你的反馈信息)";
  static constexpr const char* kHotlineCaption = "客服热线：";
  static constexpr const char* kSentText = "操作成功";
  static constexpr const char* kEmptyText = "发送失败:请输入内容";
  static constexpr const char* kTooSoonText = "发送失败:发送不能过于频繁";

  GMLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  bool onTextFieldAttachWithIME(trestle::TextInput* field) override;
  bool onTextFieldDetachWithIME(trestle::TextInput* field) override;
  bool onTextFieldInsertText(trestle::TextInput* field, const char* text, int len) override;
  bool onTextFieldDeleteBackward(trestle::TextInput* field, const char* deleted, int len) override;

  // Refreshes the minutes label.
  void timeCount(float dt);

  int nextSendTime() const { return m_nextSend; }
  bool keyboardOpen() const { return m_keyboardOpen; }
  // What the entry built (null while the panel is not showing).
  trestle::TextInput* textField() const { return m_field; }
  trestle::TextLabel* minutesLabel() const { return m_minutes; }
  trestle::TextLabel* hotlineLabel() const { return m_hotline; }
  trestle::Sprite* mailBackground() const { return m_mailBg; }
  trestle::Sprite* contentFrame() const { return m_frame; }
  CMenuUi* sendMenu() const { return m_menu; }

 private:
  void send();
  void closeKeyboard();

  int m_nextSend = 0;
  bool m_keyboardOpen = false;
  trestle::Sprite* m_mailBg = nullptr;  // children of the panel background
  trestle::Sprite* m_frame = nullptr;
  trestle::TextInput* m_field = nullptr;
  trestle::TextLabel* m_minutes = nullptr;
  trestle::TextLabel* m_hotline = nullptr;
  CMenuUi* m_menu = nullptr;
};
