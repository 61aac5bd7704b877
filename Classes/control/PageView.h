#pragma once
// Pages of equal-sized icons in a fixed grid (the card handbook's 4 x 4),
// clipped to the view's rectangle. A quick swipe (under 700 ms, with at
// least one move of more than 10 points) turns one page, clamped at both
// ends; a slower drag snaps to the nearest page in 0.8 s. The owner makes
// the icons of each page (PageViewDeleGate::setHeroForPage, pages counted
// from 0) and routes touches to them through its BtnTouch.
//
// Only the icons of the page shown exist; each turn drops them and asks
// the owner again. The owner builds the view in its own entry code:
// setHeroNum, setDeleGate and setBtnDeleGate, then adds it; the view builds
// its first page when it enters and forgets its delegates when it leaves.
//
// Touches: targeted at priority 0, not swallowing; claimed when they begin
// inside the visible rectangle.
#include <cstdint>

#include "control/ScrollView.h"

namespace trestle {
class RefArray;
}

class BtnTouch;
class PageViewDeleGate;
class TurnPageCtl;

class PageView : public ScrollView {
 public:
  static constexpr int32_t kSwipeMillis = 700;
  static constexpr float kMoveThreshold = 10;  // smaller moves are ignored

  // An autoreleased page view (or `new` it and release the creation
  // reference after adding it).
  static PageView* create(trestle::Point origin, float width, float height);
  PageView(trestle::Point origin, float width, float height);
  ~PageView() override;

  SpriteMoveCtl* createMoveCtl() override;

  // `total` icons in pages of `columns` x `rows`, rows spaced by `gap`
  // points; shows the first page.
  void setHeroNum(int total, int columns, int rows, int gap);
  void setDeleGate(PageViewDeleGate* delegate) { m_delegate = delegate; }
  // `selectMode`: touches end with the router's selecting variant.
  void setBtnDeleGate(BtnTouch* router, bool selectMode) {
    m_router = router;
    m_selectMode = selectMode;
  }

  // One page on or back (clamped), and the icons of the page now shown.
  void scrollPage(bool next);
  // Places the icons of the current page inside the visible rectangle.
  void setHeroPosition(trestle::RefArray* items);

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  void touchMoved(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;
  void touchCancelled(trestle::Touch* touch) override;

  int currentPage() const;
  int pageCount() const;
  trestle::RefArray* items() const { return m_items; }
  TurnPageCtl* turnPageCtl() const;

 private:
  bool routing() const { return m_delegate && m_router; }
  // The items of the current page, asked again and laid out.
  void rebuildPage();
  void endDrag(trestle::Touch* touch, bool cancelled);

  bool m_moved = false;
  trestle::Point m_touchStart;
  int32_t m_startTime = 0;
  bool m_wasTouching = false;
  int32_t m_swipeTime = kSwipeMillis;
  int32_t m_columns = 0;
  int32_t m_rows = 0;
  int32_t m_gap = 0;
  int32_t m_total = 0;
  trestle::RefArray* m_items = nullptr;  // referenced while showing
  PageViewDeleGate* m_delegate = nullptr;
  BtnTouch* m_router = nullptr;
  bool m_selectMode = false;
};
