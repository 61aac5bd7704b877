#pragma once
// The program's own picture button, made for buttons inside scrolling
// lists: a sprite that is its own touch handler (priority -128, claiming
// every touch but swallowing none, so the list under it still scrolls).
//
// A touch fires it when it began on the button, never strayed more than 20
// points from where it began on either axis, and ended on the button (and
// inside the clip rectangle, when one is set: the visible part of the
// list). Firing runs a 0.2 s pulse (x1.2 and back) first, unless
// fire-at-once is set; taps during the pulse are ignored.
#include "trestle/base/Geometry.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/TouchDispatcher.h"

class ActionListener;

class CCButton : public trestle::Sprite, public trestle::TouchTarget {
 public:
  static constexpr float kDragLimit = 20;

  // A button showing the image file, autoreleased; null when the image
  // cannot be made.
  static CCButton* CCButtonInit(const char* file);

  virtual void setActionListener(ActionListener* listener) { m_listener = listener; }
  void setObjectData(void* data) { m_objectData = data; }
  void* getObjectData() const { return m_objectData; }
  // Fire on release without the pulse.
  void setTouchDownCallBack(bool atOnce) { m_fireAtOnce = atOnce; }
  // The clip rectangle in window coordinates; turns the clip check on.
  void setParentRect(int x, int y, int w, int h);
  void setParentRect(trestle::Rect rect);

  bool isAnimating() const { return m_animating; }
  bool hasClipCheck() const { return m_clipCheck; }
  trestle::Rect clipRect() const { return m_clipRect; }
  ActionListener* listener() const { return m_listener; }

  bool touchBegan(trestle::Touch* touch) override;
  void touchMoved(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;
  void touchCancelled(trestle::Touch* touch) override;
  void onEnter() override;
  void onExit() override;

 private:
  CCButton() = default;
  bool contains(trestle::Point world) const;
  void fire();

  bool m_clipCheck = false;
  trestle::Rect m_clipRect;
  trestle::Point m_beginPoint;
  trestle::Point m_lastPoint;
  bool m_cancelled = false;
  ActionListener* m_listener = nullptr;  // not owned
  void* m_objectData = nullptr;
  bool m_animating = false;
  bool m_fireAtOnce = false;
};
