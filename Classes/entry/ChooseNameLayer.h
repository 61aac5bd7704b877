#pragma once
// The name screen of a new account (tag 10120 of the running scene): the
// chosen role's picture, a text field holding a proposed random name, and
// the buttons random (10), return (11) and confirm (12). Confirm asks
// whether to play the tutorial (unless the server said not to ask) and
// sends the new role (10004) with the name, the role's starting card and
// the tutorial choice; the confirm button then stays grey until the server
// refuses the name (10015) or the connection fails.
//
// Typing is capped at 15 bytes of UTF-8, and so is a whole-text update from
// the keyboard: 15 bytes of UTF-8 never take more than the 32 bytes of the
// name's GBK field. Touches at -128, not swallowing: a touch in the field
// opens the keyboard, one elsewhere closes it.
#include <map>
#include <string>

#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "net/commands/LoginCommands.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/TextInput.h"

class CMenuUi;
class ToastLayer;
namespace trestle {
class Sprite;
class TextLabel;
}  // namespace trestle

class ChooseNameLayer : public trestle::Layer,
                        public MenuDeleGate,
                        public trestle::TextInputDelegate,
                        public ChooseNameLayerReplies {
 public:
  static constexpr int kRandomTag = 10;
  static constexpr int kReturnTag = 11;
  static constexpr int kConfirmTag = 12;
  static constexpr int kToastZ = 5;
  static constexpr size_t kMaxNameBytes = 15;    // UTF-8, as typed
  static constexpr size_t kNameFieldBytes = 32;  // GBK, in the new-role request
  static constexpr float kKeyboardRise = 150;
  static constexpr const char* kNameFile = "data/NameSystem.xml";
  static constexpr const char* kEmptyNameText = "昵称不能为空";
  static constexpr const char* kSpaceText = "输入含有空格";
  static constexpr const char* kTooLongText = "昵称过长";
  static constexpr const char* kGuideAskText =
      "即将开始新手教程,确定继续吗？\n(若不想进入新手教程可点击跳过)";
  static constexpr const char* kWaitingText = "正在进入游戏,请耐心等待\n30秒后若没进入请重登";

  static ChooseNameLayer* create();
  // The role (1 to 3) chosen on the role screen, before the screen enters.
  void setValue(int role);
  int role() const { return m_nRole; }

  // True: the confirm button in its own colour, the waiting text hidden;
  // false: grey, the waiting text pulsing.
  void setItemEnabel(bool enabled) override;
  // A new random name in the field.
  void getRandName();

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  bool touchBegan(trestle::Touch* touch) override;
  void menuCallBack(trestle::Node* item, void* tag) override;

  bool onTextFieldAttachWithIME(trestle::TextInput* field) override;
  bool onTextFieldDetachWithIME(trestle::TextInput* field) override;
  bool onTextFieldInsertText(trestle::TextInput* field, const char* text, int len) override;
  bool onTextFieldUpdateText(trestle::TextInput* field, const char* text, int len) override;

  // The reply pump's no-network callback while a new role is on its way.
  void notNetCallBack(trestle::Ref* sender);

  const std::map<int, std::string>& surnames() const { return m_surnames; }
  const std::map<int, std::string>& givenNames() const { return m_givenNames; }
  const std::string& name() const { return m_name; }
  trestle::TextInput* field() const { return m_field; }
  trestle::Sprite* cursorSprite() const { return m_cursor; }
  trestle::Sprite* inputPanel() const { return m_panel; }
  trestle::Point panelRest() const { return m_panelRest; }
  CMenuUi* menu() const { return m_menu; }
  trestle::TextLabel* waitingLabel() const { return m_waiting; }
  ToastLayer* guidePrompt() const { return m_prompt.current(); }
  bool isConfirmEnabled() const;

 private:
  ChooseNameLayer() = default;
  bool init() override;

  void buildScreen();
  void secondStage();
  void returnPanel();
  void updateCursor();
  void confirm();
  void showToast(const char* text);
  void guideAffirm(trestle::Ref* sender);
  void guideSkip(trestle::Ref* sender);
  void registerName(bool skipGuide);

  int m_nRole = 1;
  std::map<int, std::string> m_surnames;
  std::map<int, std::string> m_givenNames;
  std::string m_name;
  std::string m_cursorText;  // the text the cursor was placed for
  trestle::Point m_panelRest;
  trestle::Color3 m_confirmColour;
  PanelToast m_prompt{this, kToastZ};
  // Children (null until built, and again after the screen left).
  trestle::Sprite* m_picture = nullptr;
  trestle::Sprite* m_frame = nullptr;
  trestle::Sprite* m_ring = nullptr;
  trestle::Sprite* m_stamp = nullptr;
  trestle::Sprite* m_panel = nullptr;
  trestle::TextInput* m_field = nullptr;
  trestle::TextLabel* m_measure = nullptr;
  trestle::Sprite* m_cursor = nullptr;
  CMenuUi* m_menu = nullptr;
  trestle::TextLabel* m_waiting = nullptr;
};
