#pragma once
// The world chat popup, child ChatLayerReplies::kTag of the hub (z 1). It
// holds every touch (-128, swallowing). On entry it builds itself, asks for
// the free-message count and the history at once and then for the history
// every kPollSeconds until it leaves.
//
// Input: a clipped strip in which the field slides left as the text passes
// the strip's width and back as it shrinks; an insertion (typed or pasted)
// or a whole text from the keyboard that would take the text past
// chat::kMaxTextWidth points is refused whole. A touch inside the strip
// opens the keyboard, any other closes it.
//
// Send (button 2): nothing typed -> toast; no free message left -> the
// price must be known (else the buy-limit record is asked for, 11002, and
// nothing is sent) and the gold must cover it (else the recharge prompt);
// then 220004 with the text in GBK, at most chat::kSendBytes on a character
// boundary (a text with a character GBK lacks is refused with a toast,
// net/protocol/TypedText.h). The text stays until the reply: 1 empties it, 11 prompts to
// recharge. Close (button 1) removes the popup.
#include <string>

#include "control/ActionListener.h"
#include "control/PanelToast.h"
#include "net/commands/ChatCommands.h"
#include "trestle/base/Geometry.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/TextInput.h"

class ChatListLayer;
class CCButton;
class ClipLayer;

namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class ChatLayer : public trestle::Layer,
                  public ActionListener,
                  public trestle::TextInputDelegate,
                  public ChatLayerReplies {
 public:
  static constexpr int kCloseTag = 1;
  static constexpr int kSendTag = 2;
  static constexpr float kPollSeconds = 10;
  static constexpr float kFontSize = 25;
  static constexpr int kToastZ = 10;
  static constexpr const char* kBackground = "ui/chatBg.png";
  static constexpr const char* kCloseImage = "logon/closeBtn.png";
  static constexpr const char* kSendImage = "ui/button.png";
  static constexpr const char* kSendCaption = "sendBtnStr.png";
  static constexpr const char* kInputImage = "ui/inviteInputbg.png";
  static constexpr const char* kPlaceholder = "点击这里输入你要说的话...";
  static constexpr const char* kHint = "只能输入30个字";
  static constexpr const char* kEmptyText = "请输入你要发送的信息";
  static constexpr const char* kNoGoldText = "元宝不足,请到商店充值购买元宝.";
  static constexpr const char* kRechargeCaption = "ChargeStr.png";
  static constexpr const char* kCancelCaption = "cancelBtnStr.png";

  static ChatLayer* create();

  void getChatTime(int freeLeft) override;
  void getSendChatDown(int result) override;
  void getChatListDown() override;

  void action(trestle::Node* sender) override;

  bool onTextFieldInsertText(trestle::TextInput* field, const char* text, int len) override;
  bool onTextFieldDeleteBackward(trestle::TextInput* field, const char* deleted, int len) override;
  bool onTextFieldUpdateText(trestle::TextInput* field, const char* text, int len) override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;

  // What the entry built (null while the popup is not showing).
  trestle::TextInput* field() const { return m_field; }
  trestle::TextLabel* priceLabel() const { return m_price; }
  ChatListLayer* list() const { return m_list; }
  trestle::Sprite* background() const { return m_bg; }
  trestle::Rect inputRect() const { return m_inputRect; }
  float fieldStartX() const { return m_startX; }
  const PanelToast& toast() const { return m_toast; }

 private:
  ChatLayer() = default;
  void build();
  void poll(float dt);
  void send();
  void promptRecharge();
  void recharge(trestle::Ref* sender);
  float widthOf(const std::string& text);

  trestle::Sprite* m_bg = nullptr;  // children while the popup shows
  trestle::TextInput* m_field = nullptr;
  trestle::TextLabel* m_price = nullptr;
  ChatListLayer* m_list = nullptr;
  trestle::RefPtr<trestle::TextLabel> m_measure;
  trestle::Rect m_inputRect;
  float m_startX = 0;
  PanelToast m_toast{this, kToastZ};
};
