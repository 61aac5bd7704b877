#pragma once
// The gift-code popup over the running scene (z 1), opened from the shop
// menu: a transparent full-screen layer holding the message panel with a
// title, a text field with its cursor, and confirm (tag 0) and cancel
// (tag 1). It holds every touch (-128, swallowing) except those that begin
// in the top kTopBand points.
//
// Confirm posts the form (gift::formBody) to the web service's gift page
// with kRequestTag behind one wait box (running scene child kWaitTag, never
// two). The answer: delivered -> a toast on the running scene, the mail list
// asked for again (60000 page 1, 4 a page), the popup closed; refused -> the
// title shows the refusal in red and the popup stays; a failed request ->
// the network toast, the popup stays. A popup that left the screen is
// detached from its request: a late answer reaches nothing.
#include "control/MenuDeleGate.h"
#include "net/web/IWebRequestSink.h"
#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/TextInput.h"

class CMenuUi;

namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class GiftLayer : public trestle::ColorLayer,
                  public MenuDeleGate,
                  public IWebRequestSink,
                  public trestle::TextInputDelegate {
 public:
  static constexpr int kConfirmTag = 0;
  static constexpr int kCancelTag = 1;
  static constexpr int kCursorTag = 10;
  static constexpr int kWaitTag = 501;
  static constexpr int kToastZ = 2;
  static constexpr float kTopBand = 200;
  static constexpr float kFontSize = 30;
  static constexpr int kCursorHeight = 33;
  static constexpr int kMailPage = 1;
  static constexpr int kMailPageSize = 4;
  static constexpr const char* kPage = "Giftbag.aspx";
  static constexpr const char* kRequestTag = "GIFTTAG";
  static constexpr const char* kFont = "Arial";
  static constexpr const char* kPanelImage = "ui/Message.png";
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kConfirmCaption = "affirmBtnStr.png";
  static constexpr const char* kCancelCaption = "cancelBtnStr.png";
  static constexpr const char* kFrameImage = "logon/textField.jpg";
  static constexpr const char* kTitle = "请输入礼包兑换码";
  static constexpr const char* kDelivered = "兑换成功，请在邮箱接收！";
  static constexpr const char* kNetworkFailure = "网络不稳定,游戏连接失败,您可以尝试重新连接或退出游戏。";

  GiftLayer();

  void menuCallBack(trestle::Node* item, void* tag) override;
  void onWebRequestRet(const char* data, const char* tag) override;
  void onWebRequestFailed(const char* error, const char* tag) override;

  bool onTextFieldAttachWithIME(trestle::TextInput* field) override;
  bool onTextFieldDetachWithIME(trestle::TextInput* field) override;
  bool onTextFieldInsertText(trestle::TextInput* field, const char* text, int len) override;
  bool onTextFieldDeleteBackward(trestle::TextInput* field, const char* deleted, int len) override;
  bool onTextFieldUpdateText(trestle::TextInput* field, const char* text, int len) override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;

  // What the entry built (null while the popup is not showing).
  trestle::TextInput* field() const { return m_field; }
  trestle::TextLabel* title() const { return m_title; }
  trestle::Sprite* frame() const { return m_frame; }

 private:
  void confirm();
  void placeCursor(const std::string& text, bool show);
  static void removeWaitBox();
  static void toastOnScene(const char* text);

  trestle::Sprite* m_panel = nullptr;  // children while the popup shows
  trestle::TextLabel* m_title = nullptr;
  trestle::Sprite* m_frame = nullptr;
  trestle::TextInput* m_field = nullptr;
};
