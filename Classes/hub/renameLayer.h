#pragma once
// Panel 10, renaming: a text field for the new player name, the cost hint
// (the first rename is free, every later one costs 1000 gold, by the
// server's rename count) and a confirm button that sends the rename
// request (20042) and asks for the count again (20040). The reply (20043)
// comes back through ResultDown and is told in a self-closing message box.
//
// The name is held to 15 bytes (five Chinese characters) as it is typed,
// and a whole text the keyboard sets at once is held to the same, so the
// name that goes to the server always fits its field. The text at the last
// detach from the keyboard is the name confirmed.
#include <cstddef>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "net/commands/CardCommands.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/TextInput.h"

class CMenuUi;

class renameLayer : public MainUi,
                    public MenuDeleGate,
                    public trestle::TextInputDelegate,
                    public renameLayerReplies {
 public:
  static constexpr int kConfirmTag = 3;
  static constexpr size_t kMaxTypedBytes = 15;
  static constexpr size_t kNameBufferSize = 32;
  static constexpr size_t kMaxNameBytes = 29;
  static constexpr float kKeyboardLift = 200;  // the background rises while typing
  static constexpr float kHeaderBand = 200;    // touches above this band belong to the header
  static constexpr int kToastZ = 100;
  static constexpr const char* kBackground = "ui/chooseInputName.png";
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kConfirmCaption = "affirmBtnStr.png";
  static constexpr const char* kFreeHint = "你只有一次免费改名机会";
  static constexpr const char* kCostCaption = "更改名称需要花费";
  static constexpr const char* kCost = "1000";
  static constexpr const char* kCurrency = "元宝";
  static constexpr const char* kPlaceholder = "点击输入名字";

  renameLayer();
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
  bool onTextFieldUpdateText(trestle::TextInput* field, const char* text, int len) override;

  void ResultDown(uint8_t result) override;

  // What the last entry built (null while the panel is not showing).
  trestle::TextInput* textField() const { return m_pTextField; }
  trestle::Sprite* inputBackground() const { return m_background.get(); }
  trestle::Sprite* cursor() const { return m_cursor; }
  trestle::TextLabel* freeHint() const { return m_freeHint; }
  trestle::TextLabel* costCaption() const { return m_costCaption; }
  trestle::TextLabel* costLabel() const { return m_cost; }
  trestle::TextLabel* currencyLabel() const { return m_currency; }
  CMenuUi* confirmMenu() const { return m_menu; }
  const char* nameBuffer() const { return m_szName; }
  bool keyboardAttached() const { return m_bAttached; }

 private:
  void confirm();
  void showToast(const char* text);
  void showCost(bool paid);
  float textWidth(const std::string& text);

  char m_szName[kNameBufferSize] = {};
  bool m_bAttached = false;
  trestle::RefPtr<trestle::Sprite> m_background;
  trestle::RefPtr<trestle::TextLabel> m_measure;  // not shown: measures texts in the field's font
  trestle::TextLabel* m_freeHint = nullptr;       // children of the background
  trestle::TextLabel* m_costCaption = nullptr;
  trestle::TextLabel* m_cost = nullptr;
  trestle::TextLabel* m_currency = nullptr;
  trestle::TextInput* m_pTextField = nullptr;
  trestle::Sprite* m_cursor = nullptr;  // child of the field
  CMenuUi* m_menu = nullptr;            // child of the background
};
