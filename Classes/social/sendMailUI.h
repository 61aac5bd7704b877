#pragma once
// The compose popup: a dark modal layer over the running scene with the
// recipient, a text field and the send and close buttons. It sends the text
// as typed (UTF-8) with its closing 0 counted in the length (60006); the
// reply (60007) is told by its handler.
//
// The recipient comes from the key and the id of the panel that opened the
// popup (control/SendMailSeam.h): a mail id from the reader, resolved among
// the mail headers only; a friend's user id from the friend detail,
// resolved among the friends only. It is resolved again when the text is
// sent (the holders may have changed meanwhile); a key that resolves to
// nothing is refused with "对方已不是您的好友，无法回复！" and the popup stays.
//
// The field refuses an insertion once its text is longer than 199 bytes or
// when the insertion would take it past the 255 bytes that fit the send
// buffer with the closing 0; deleting is always allowed.
#include <string>

#include "control/MenuDeleGate.h"
#include "trestle/base/Geometry.h"
#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/TextInput.h"

namespace trestle {
class Sprite;
}
class CMenuUi;

// Who a key names: found or not, the user id the mail goes to, the name and
// its colour shown after "收件人:".
struct MailRecipient {
  bool found = false;
  int userId = 0;
  std::string name;
  int nameColor = 0;
};
// `openerPanelId`: detailMail (the key is a mail id) or FriendDetailInfoLayer
// (a friend's user id); any other opener resolves nothing.
MailRecipient resolveMailRecipient(int openerPanelId, int key);

class sendMailUI : public trestle::ColorLayer, public MenuDeleGate, public trestle::TextInputDelegate {
 public:
  static constexpr int kSendTag = 0;
  static constexpr int kCloseTag = 1;
  static constexpr int kToastZ = 1;
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kSendCaption = "sendBtnStr.png";
  static constexpr const char* kCloseCaption = "closeBtnStr.png";
  static constexpr const char* kPlaceholder = "(点击此处输入信息)";
  static constexpr const char* kEmptyText = "请输入内容";
  static constexpr const char* kNoRecipientText = "对方已不是您的好友，无法回复！";

  static sendMailUI* create(int openerPanelId, int key);
  // Stores the key; call before the popup enters.
  void getMailID(int key, int openerPanelId);

  bool init() override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  bool onTextFieldInsertText(trestle::TextInput* field, const char* text, int len) override;
  bool onTextFieldUpdateText(trestle::TextInput* field, const char* text, int len) override;

  int key() const { return m_key; }
  int opener() const { return m_opener; }
  // What the entry built (null while not showing).
  trestle::TextInput* textField() const { return m_field; }
  trestle::Sprite* contentFrame() const { return m_frame; }
  CMenuUi* menu() const { return m_menu; }

 private:
  void send();
  void closeKeyboard();

  int m_key = 0;
  int m_opener = -1;
  trestle::Sprite* m_mailBg = nullptr;  // children of this layer
  trestle::Sprite* m_frame = nullptr;
  trestle::TextInput* m_field = nullptr;
  CMenuUi* m_menu = nullptr;
};
