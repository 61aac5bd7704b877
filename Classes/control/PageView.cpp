#include "control/PageView.h"

#include <cmath>

#include "control/BtnTouch.h"
#include "control/PageViewDeleGate.h"
#include "control/TurnPageCtl.h"
#include "core/TimeNow.h"
#include "trestle/base/RefArray.h"
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Touch.h"

using trestle::Point;

PageView* PageView::create(Point origin, float width, float height) {
  auto* view = new PageView(origin, width, height);
  view->autorelease();
  return view;
}

PageView::PageView(Point origin, float width, float height) : ScrollView(origin, width, height) {
  m_moveCtl = createMoveCtl();
  setTouchPriority(0);
  setSwallowsTouches(false);
  setTouchEnabled(true);
}

PageView::~PageView() {
  if (m_items) m_items->release();
}

SpriteMoveCtl* PageView::createMoveCtl() {
  // No movement until setHeroNum gives the content its width.
  return new TurnPageCtl(m_clipWidth, m_clipHeight, 0, 0, Point(0, 0));
}

TurnPageCtl* PageView::turnPageCtl() const {
  return static_cast<TurnPageCtl*>(m_moveCtl);
}

int PageView::currentPage() const {
  return turnPageCtl()->currentPageX();
}

int PageView::pageCount() const {
  return turnPageCtl()->pageCountX();
}

void PageView::setHeroNum(int total, int columns, int rows, int gap) {
  m_total = total;
  m_columns = columns;
  m_rows = rows;
  m_gap = gap;
  TurnPageCtl* ctl = turnPageCtl();
  int pages = TurnPageCtl::diviBlock(columns * rows, total);
  ctl->setPageCountX(pages);
  ctl->setMovePropX(m_clipWidth, m_clipHeight, pages * m_clipWidth, Point(0, 0));
  setScrollBegin(true);
}

// --- pages ------------------------------------------------------------------------

void PageView::rebuildPage() {
  if (m_delegate && m_items) {
    m_items->clear();
    m_delegate->setHeroForPage(m_items, currentPage());
  }
  m_content->removeAllChildren(true);
  setHeroPosition(m_items);
}

void PageView::scrollPage(bool next) {
  trestle::RefPtr<PageView> keep(this);  // the owner's delegate may drop the view
  turnPageCtl()->turnPage(m_content, next);
  rebuildPage();
}

// Rows are centred on the view's centre line, `gap` above and below each
// icon; columns share the width left by the icons evenly. The page's
// offset in the content (-P x W / 2 + n x W) puts it exactly inside the
// visible rectangle while the content sits at page n's position.
void PageView::setHeroPosition(trestle::RefArray* items) {
  if (!items || items->empty() || m_columns < 1) return;
  auto* first = dynamic_cast<trestle::Node*>(items->at(0));
  if (!first) return;
  float w = first->contentSize().width * first->scaleX();
  float h = first->contentSize().height * first->scaleY();
  float g = static_cast<float>(m_gap);
  float W = m_clipWidth;
  int c = m_columns;
  float rowsHeight = m_rows * h + 2 * m_rows * g;
  float y0 = rowsHeight / 2 - g - h / 2;
  float columnGap = (W - c * w) / (c + 1);
  float pageLeft = -pageCount() * W / 2 + currentPage() * W;
  for (size_t i = 0; i < items->count(); ++i) {
    auto* item = dynamic_cast<trestle::Node*>(items->at(i));
    if (!item) continue;
    int row = static_cast<int>(i) / c;
    int j = static_cast<int>(i) % c;
    item->setPosition(pageLeft + (j + 1) * columnGap + (j + 0.5f) * w, y0 - row * (h + 2 * g));
    m_content->addChild(item);
  }
}

// --- entering and leaving -----------------------------------------------------------

void PageView::onEnter() {
  ScrollView::onEnter();
  if (m_delegate) {
    if (!m_items) {
      m_items = trestle::RefArray::create();
      m_items->retain();
    }
    rebuildPage();
  }
}

void PageView::onExit() {
  ScrollView::onExit();
  if (m_items) {
    m_items->clear();
    m_items->release();
    m_items = nullptr;
  }
  // The owner sets them again when it builds the view anew.
  m_router = nullptr;
  m_delegate = nullptr;
  m_selectMode = false;
}

// --- touches ----------------------------------------------------------------------------

bool PageView::touchBegan(trestle::Touch* touch) {
  m_touchStart = touch->location();
  if (routing()) m_router->btnTouchBegan(touch, m_items);
  m_moved = false;
  m_startTime = millisecondNow();
  return scrollTouchBegin(m_touchStart);
}

void PageView::touchMoved(trestle::Touch* touch) {
  // Each move is measured from the previous position, so a slow finger
  // never moves the content however far it travels.
  Point d = touch->location() - touch->previousLocation();
  if (std::fabs(d.x) <= kMoveThreshold && std::fabs(d.y) <= kMoveThreshold) return;
  if (routing()) m_router->btnTouchMove(touch, m_items);  // cancels a pending press
  m_moved = true;
  scrollTouchMove(touch);
}

void PageView::touchEnded(trestle::Touch* touch) {
  endDrag(touch, false);
}

void PageView::touchCancelled(trestle::Touch* touch) {
  endDrag(touch, true);
}

void PageView::endDrag(trestle::Touch* touch, bool cancelled) {
  trestle::RefPtr<PageView> keep(this);  // a button's callback may drop the view
  if (routing()) {
    if (cancelled)
      m_router->btnTouchMove(touch, m_items);  // a lost touch presses nothing
    else if (m_selectMode)
      m_router->btnSelTouchEnd(touch, m_items);
    else
      m_router->btnTouchEnd(touch, m_items);
  }
  m_wasTouching = m_touching;
  scrollTouchEnd(touch);
  if (m_wasTouching) {
    // millisecondNow wraps in 32 bits; the difference does not.
    auto elapsed =
        static_cast<int32_t>(static_cast<uint32_t>(millisecondNow()) - static_cast<uint32_t>(m_startTime));
    float dx = m_touchStart.x - touch->location().x;
    if (!cancelled && elapsed < m_swipeTime) {
      if (dx > 0 && m_moved)
        scrollPage(true);
      else if (dx < 0 && m_moved)
        scrollPage(false);
    } else {
      int before = currentPage();
      turnPageCtl()->autoCheckPage(m_content);
      if (currentPage() != before) rebuildPage();
    }
  }
  m_moved = false;
}
