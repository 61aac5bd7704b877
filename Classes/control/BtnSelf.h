#pragma once
// A pick-list button: a picture that a page view's touch routing (BtnTouch)
// presses and releases, calling back its target with its user data.
//
// onSelect (touch began) marks it pressed when the point lies on its hit
// rectangle; onCheck (touch ended) calls back when it was pressed and the
// point still lies on it, and always clears the press. Points are in window
// coordinates.
#include "trestle/base/Geometry.h"
#include "trestle/nodes/Sprite.h"

// Member function of the target taking the button's user data.
using BtnSelfFn = void (trestle::Ref::*)(void* data);
template <class T>
BtnSelfFn btnCall(void (T::*f)(void*)) {
  return static_cast<BtnSelfFn>(f);
}

class BtnSelf : public trestle::Sprite {
 public:
  // A button showing the image file; hit rectangle = the image's rectangle
  // (empty, so the button never reacts, when the image cannot be made).
  BtnSelf(const char* file, BtnSelfFn callback);
  // A button showing base card `cardId`: its quality frame, portrait
  // (greyed when `grey`), elite badge and class icon. A missing card or
  // portrait leaves the hit rectangle empty.
  BtnSelf(int cardId, BtnSelfFn callback, bool grey);

  void setTagData(void* data, trestle::Ref* target) {
    m_userData = data;
    m_target = target;
  }
  void* tagData() const { return m_userData; }

  bool onSelect(trestle::Point point);
  virtual bool onCheck(trestle::Point point);
  // A move cancels the press.
  void cancelPress() { m_pressed = false; }
  bool isPressed() const { return m_pressed; }
  trestle::Rect hitRect() const { return m_hitRect; }

 protected:
  bool hits(trestle::Point point) const;

 private:
  void buildCard(int cardId, bool grey);

  BtnSelfFn m_callback = nullptr;
  bool m_pressed = false;
  trestle::Rect m_hitRect;
  trestle::Ref* m_target = nullptr;  // not owned
  void* m_userData = nullptr;
};
