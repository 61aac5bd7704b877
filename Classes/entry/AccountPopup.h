#pragma once
// What the two e-mail account popups share (binding an account, changing
// its password): a transparent full-screen layer holding a background with
// four text fields in frames, a red tip label under each, a close button
// and one button that checks the fields and posts one form to the account
// service.
//
// The account service's base address is the edition's setting
// WebServiceConfig key kAccountService. Both forms carry passwords, so they
// go only to an https address: over plain http nothing is sent and the
// popup shows its network failure. Every form value is percent-encoded. No
// field's text is ever written to the log.
//
// Touches: -128, swallowing; a touch in the top band (its height is the
// popup's) passes through; one on a field frame gives that field the
// keyboard; anywhere else takes the keyboard away, and on the close button
// bounces it and closes the popup. The background rises to the top of the
// screen while a field has the keyboard.
//
// Replies: the wait overlay (running scene child 501) goes first; a failure
// shows the network message under the first field; a reply is an XML
// document whose root's first child element's first attribute is the result
// code, which the popup acts on (onResult). Main thread only.
#include <tinyxml.h>

#include <string>

#include "control/MenuDeleGate.h"
#include "net/web/IWebRequestSink.h"
#include "trestle/nodes/ColorLayer.h"
#include "trestle/nodes/TextInput.h"

class CMenuUi;

namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class AccountPopup : public trestle::ColorLayer,
                     public MenuDeleGate,
                     public trestle::TextInputDelegate,
                     public IWebRequestSink {
 public:
  static constexpr int kFieldCount = 4;
  static constexpr int kCursorTag = 10;
  static constexpr int kWaitOverlayTag = 501;
  static constexpr int kButtonTag = 0;
  static constexpr size_t kFullFieldBytes = 20;  // a field holding more takes no more typing
  static constexpr float kFontSize = 30;
  static constexpr float kCursorHeight = 33;
  static constexpr float kHiddenCharWidth = 10;  // per byte of a password field
  // The WebServiceConfig key of the account service.
  static constexpr const char* kAccountService = "accountservice";
  static constexpr const char* kRequestTag = "BandName";
  static constexpr const char* kNetworkError = "网络出错,请检查网络";
  static constexpr const char* kFont = "Arial";
  static constexpr const char* kFrameImage = "logon/textField.jpg";
  static constexpr const char* kCloseImage = "logon/closeBtn.png";
  static constexpr const char* kButtonImage = "ui/button.png";

  // Where a popup's elements go, in fractions of its background's width W
  // and height H (the steps are taken in whole points).
  struct Layout {
    const char* background;
    float closeDx;  // close button centre: (0.88 W + closeDx, H - its half height - closeDy)
    float closeDy;
    float frameY;  // first frame's centre, then `frameStep` lower each
    float frameStep;
    float tipY;  // first tip label, then `tipStep` lower each
    float tipStep;
    const char* placeholders[kFieldCount];
    bool hidden[kFieldCount];   // password fields
    const char* buttonCaption;  // sprite frame on the button
    float topBand;              // touches this close to the screen's top pass through
    float cursorLift;           // cursor height over the field's middle (may be negative)
    float cursorLiftEditing;    // the same while the field has the keyboard
  };

  // The field n gets the keyboard; every other field loses it and hides
  // its cursor; -1 takes the keyboard from all.
  void openText(int n);
  // Tip label n shows the text, every other one is emptied (-1: all empty).
  void ShowErrorTip(int n, const char* text);
  // The popup's field checks, stopping at the first failure (shown under
  // its field); true when all pass.
  virtual bool checkContent() = 0;
  void parseData(const char* text);
  // Removes the popup (with clean-up).
  void closeCallBack();

  void onWebRequestRet(const char* data, const char* tag) override;
  void onWebRequestFailed(const char* error, const char* tag) override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  bool onTextFieldAttachWithIME(trestle::TextInput* field) override;
  bool onTextFieldDetachWithIME(trestle::TextInput* field) override;
  bool onTextFieldInsertText(trestle::TextInput* field, const char* text, int len) override;
  bool onTextFieldDeleteBackward(trestle::TextInput* field, const char* deleted, int len) override;
  bool onTextFieldUpdateText(trestle::TextInput* field, const char* text, int len) override;

  // What the entry built (null while the popup is not showing).
  trestle::TextInput* field(int n) const;
  trestle::Sprite* fieldFrame(int n) const;
  trestle::TextLabel* tip(int n) const;
  trestle::Sprite* background() const { return m_bg; }
  trestle::Sprite* closeButton() const { return m_close; }
  CMenuUi* menu() const { return m_menu; }
  int activeField() const { return m_active; }

 protected:
  explicit AccountPopup(const Layout& layout);

  // The button passed the checks? Then post the popup's form.
  virtual void onConfirm() = 0;
  // A reply's result code; `result` is the element that carried it.
  virtual void onResult(int code, const TiXmlElement* result) = 0;

  // Sends a form that carries a password: https only, behind the wait
  // overlay, reported back with kRequestTag.
  void postPasswordForm(const char* page, const std::string& body);
  std::string fieldText(int n) const;
  void emptyField(int n);
  // A self-closing toast on the running scene.
  static void showToast(const char* text, int z);

 private:
  int fieldIndex(const trestle::TextInput* field) const;
  void placeCursor(const trestle::TextInput* field, const std::string& text, bool show);
  void moveBackground(bool toTop);
  void removeWaitOverlay();

  const Layout& m_layout;
  trestle::Sprite* m_bg = nullptr;  // children while the popup shows
  trestle::Sprite* m_close = nullptr;
  trestle::Sprite* m_frames[kFieldCount] = {};
  trestle::TextInput* m_fields[kFieldCount] = {};
  trestle::TextLabel* m_tips[kFieldCount] = {};
  CMenuUi* m_menu = nullptr;
  int m_active = 0;
};
