#pragma once
// The shared modal toast: a box "ui/Message.png" with a text that either
// pops up, stays 3 s and goes by itself (animated), or stays as a prompt
// with one, two or three buttons, each with its own callback.
//
// Touches: it takes every touch at -128 and swallows it, so nothing below
// reacts; its own buttons (a menu inside it, registered after it) are asked
// first. While click-remove is set (the default) a tap outside the box
// closes it, and so does a tap inside while it has no buttons. A button's
// callback does not close the toast; the callback does that when it wishes
// (a null selector is the toast's own close).
//
// The caller adds the toast where it wants it (addToRunningScene, or a
// panel with a z order of its own).
#include <string>

#include "trestle/nodes/Layer.h"

namespace trestle {
class Menu;
class MenuItem;
class Sprite;
}  // namespace trestle

class ToastLayer : public trestle::Layer {
 public:
  static constexpr const char* kBackground = "ui/Message.png";
  static constexpr const char* kButtonImage = "ui/CommMenu.png";
  static constexpr float kButtonY = 50;

  // The makers return a new autoreleased toast, or null when its box cannot
  // be made.
  //
  // The self-closing toast: it pops up, stays 3 s, shrinks and removes
  // itself (3.6 s in all); any tap closes it sooner.
  static ToastLayer* selfClosing(const char* text);
  // The prompt: it stays until it is closed, its text high on the box to
  // leave room for the buttons the caller adds.
  static ToastLayer* prompt(const char* text);

  // The general form. `animated` makes the self-closing toast, else a
  // prompt. `first` is only stored (isFirst) and changes nothing; the two
  // makers above leave it clear.
  static ToastLayer* ToastLayerWithStr(const char* text, bool first, bool animated);
  // The same as selfClosing.
  static ToastLayer* ToastLayerWithStr(const char* text);

  // Buttons (tag 1, 2, 3) at y 50 on the box: one at 50 % of its width, two
  // at 25 % and 75 %, three at 17 %, 50 % and 83 %. A caption naming a
  // sprite frame shows that picture, else it shows as text. A null selector
  // closes the toast. In showThreeBnt an empty (or null) caption hides and
  // disables its button.
  void showOk(trestle::Ref* target, trestle::ItemFn selector, const char* caption);
  void showTwoBnt(trestle::Ref* target1, trestle::ItemFn selector1, const char* caption1,
                  trestle::Ref* target2, trestle::ItemFn selector2, const char* caption2);
  void showThreeBnt(trestle::Ref* target, trestle::ItemFn selector1, const char* caption1,
                    trestle::ItemFn selector2, const char* caption2, trestle::ItemFn selector3,
                    const char* caption3);
  void setClickRemove(bool on) { m_bClickRemove = on; }

  // Adds the toast to the running scene at z; false (nothing added) when
  // there is none.
  bool addToRunningScene(int z);
  // Removes the toast with clean-up (the close of null selectors).
  void closeToast(trestle::Ref* sender);

  bool touchBegan(trestle::Touch* touch) override;
  void onEnter() override;
  void onExit() override;

  bool isFirst() const { return m_bFirst; }
  bool isAnimated() const { return m_bAnimated; }
  bool isClickRemove() const { return m_bClickRemove; }
  bool isPlain() const { return m_bPlain; }
  trestle::Sprite* background() const { return m_bg; }
  trestle::Menu* buttonMenu() const { return m_menu; }
  // Null until made (or after the toast left the screen).
  trestle::MenuItem* button(int tag) const;

 private:
  ToastLayer() = default;
  bool initWithText(const char* text, bool first, bool animated);
  trestle::MenuItem* addButton(int tag, float xFraction, trestle::Ref* target, trestle::ItemFn selector,
                               const char* caption);
  void startPopUp();
  void popUpDone();

  bool m_bFirst = false;
  bool m_bAnimated = false;
  bool m_bClickRemove = true;
  bool m_bPlain = true;
  std::string m_bgName = kBackground;
  trestle::Menu* m_menu = nullptr;  // child of the box
  trestle::Sprite* m_bg = nullptr;
  trestle::MenuItem* m_btn[3] = {nullptr, nullptr, nullptr};
  bool m_popStarted = false;
};
