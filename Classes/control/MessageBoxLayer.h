#pragma once
// The modal message box that belongs to a panel: class 0 shows a text and
// goes after about a second or at the end of a touch; class 1 asks confirm
// / cancel with two buttons and tells the panel's MessageCallBak which one
// was pressed (0 left, 1 right), then goes.
//
// Use: (new MessageBoxLayer)->showMessage(panel, text, class, "affirmBtnStr.png", "cancelBtnStr.png").
// showMessage hands the box to the running scene (z 100000) and drops the
// creation reference, so the box lives exactly as long as it shows; when
// there is no running scene it is destroyed at once.
#include "control/MenuDeleGate.h"
#include "trestle/nodes/ColorLayer.h"

namespace trestle {
class Sprite;
}

class MainUi;

enum LMMESSAGEMENUENUM {
  LMMESSAGEMENU_NONE = 0,  // no buttons, closes itself
  LMMESSAGEMENU_TWO = 1,   // confirm / cancel
};

class MessageBoxLayer : public trestle::ColorLayer, public MenuDeleGate {
 public:
  static constexpr const char* kBackground = "ui/Message.png";
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr int kZOrder = 100000;

  // A transparent window-sized layer taking every touch.
  MessageBoxLayer();
  ~MessageBoxLayer() override;

  // Keeps the values (the text is copied, the captions are frame names kept
  // as given) and adds the box to the running scene. False when there is no
  // running scene: the box is then gone and must not be touched again.
  bool showMessage(MainUi* owner, const char* text, LMMESSAGEMENUENUM menuClass, const char* caption0,
                   const char* caption1);

  void menuCallBack(trestle::Node* item, void* tag) override;
  bool touchBegan(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;
  void onEnter() override;
  void onExit() override;

  trestle::Sprite* background() const { return m_bg; }
  LMMESSAGEMENUENUM menuClass() const { return m_menuClass; }
  const char* text() const { return m_text; }

 private:
  void closeTick(float dt);
  void close();

  trestle::Sprite* m_bg = nullptr;
  LMMESSAGEMENUENUM m_menuClass = LMMESSAGEMENU_NONE;
  MainUi* m_owner = nullptr;  // not owned
  char* m_text = nullptr;     // owned copy
  const char* m_caption0 = nullptr;
  const char* m_caption1 = nullptr;
  bool m_handedOver = false;
};
