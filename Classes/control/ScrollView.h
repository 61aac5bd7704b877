#pragma once
// A clipped layer with one content node that a drag controller moves. The
// layer is placed at `origin` and its visible rectangle is centred on that
// point: (-width / 2, -height / 2, width, height) in the layer's space.
// Children are drawn through the scissor test inside that rectangle.
//
// It makes no controller itself: a subclass's constructor calls
// createMoveCtl() (PageView makes a TurnPageCtl). The controller is owned
// and destroyed with the view.
#include "trestle/nodes/Layer.h"

namespace trestle {
class Sprite;
}

class SpriteMoveCtl;

class ScrollView : public trestle::Layer {
 public:
  ScrollView(trestle::Point origin, float width, float height);
  ~ScrollView() override;

  virtual SpriteMoveCtl* createMoveCtl() { return nullptr; }
  // Whether `point` (GL) lies in the visible rectangle; remembered as
  // "touching" for the moves that follow.
  virtual bool scrollTouchBegin(trestle::Point point);
  // While touching, the controller moves the content.
  virtual void scrollTouchMove(trestle::Touch* touch);
  virtual bool scrollTouchEnd(trestle::Touch* touch);

  // The content at the controller's start (its first page).
  void setScrollBegin(bool horizontal);

  void visit() override;

  trestle::Sprite* content() const { return m_content; }
  SpriteMoveCtl* moveCtl() const { return m_moveCtl; }
  trestle::Rect clipRect() const { return m_clipRect; }
  float clipWidth() const { return m_clipWidth; }
  float clipHeight() const { return m_clipHeight; }
  bool isTouching() const { return m_touching; }

 protected:
  SpriteMoveCtl* m_moveCtl = nullptr;
  float m_contentWidth = 0;
  float m_contentHeight = 0;
  trestle::Sprite* m_content = nullptr;  // a child, referenced
  bool m_touching = false;
  float m_clipWidth;
  float m_clipHeight;
  trestle::Rect m_clipRect;
};
