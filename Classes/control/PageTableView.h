#pragma once
// The paged list of the list screens: a layer holding one table pane that
// shows one page of rows at a time, with a "%d/%d" page badge in the
// bottom-right corner of the view's parent.
//
// The panel cuts its data into pages and builds the row nodes itself
// (TableViewDeleGate::createCellForTable, pages counted from 1); taps on a
// row come back through tableCellTouchedCallBack with the row's index on
// the page, the touch point in view coordinates and the page. A drag that
// the table locked to the horizontal axis turns the page when it ends more
// than 100 points away from where it began (to the left: next page), with
// wrap-around at both ends; a drag locked vertically only scrolls the rows.
//
// Use: new PageTableView(ScrollDirection::Both, size), set the delegate and
// setTableViewScrollPage, position it, add it to its parent (usually the
// panel's background) and release the creation reference; the table, the
// badge and the rows are made when it enters the screen. Touches: the view
// claims every touch once its table exists (wherever it falls) and swallows
// them at its default priority 0, so priority-0 handlers asked after it and
// all handlers of higher priority numbers miss them; its own table
// (registered after it, so asked first) and negative priorities do not.
#include "trestle/base/RefPtr.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/ScrollPane.h"
#include "trestle/nodes/TablePane.h"

namespace trestle {
class RefArray;
class Sprite;
class TextLabel;
}  // namespace trestle

class TableViewDeleGate;
class TableViewScrollDeleGate;

class PageTableView : public trestle::Layer,
                      public trestle::TablePaneDataSource,
                      public trestle::TablePaneDelegate {
 public:
  static constexpr const char* kBadgeImage = "ui/PageBG.png";
  static constexpr const char* kBadgeFont = "Arial";
  static constexpr float kBadgeFontSize = 22;
  static constexpr int kBadgeZ = 10000;
  static constexpr float kTurnDistance = 100;  // a swipe must go further than this
  static constexpr float kRowGrowth = 1.05f;   // slots are a little taller than their rows
  static constexpr const char* kTapSound = "music/effect_SurBtn.OGG";

  // Touch enabled at priority 0, no delegates, page 1 of 1, badge shown.
  PageTableView(trestle::ScrollDirection direction, const trestle::Size& size);
  // The list panels' layout: a table as wide as `background`, `heightLess`
  // points shorter, 10 points up from its bottom, reporting to `delegate`.
  // The background holds the only reference.
  static PageTableView* addToBackground(trestle::Node* background, TableViewDeleGate* delegate,
                                        trestle::ScrollDirection direction, float heightLess, int tag);
  ~PageTableView() override;

  void setTableViewDelegate(TableViewDeleGate* delegate) { m_delegate = delegate; }
  void setTableViewSrollDelegate(TableViewScrollDeleGate* delegate) { m_scrollDelegate = delegate; }
  // Page count = pagedlist::pagesFor(perPage, total) (64-bit rounding,
  // bounded for a server total near INT_MAX); `current` (0-based) is the
  // page shown next, kept inside the pages. Answers the page count. Call
  // before the view enters, and again with the new total before setFresh
  // when the data changed.
  int setTableViewScrollPage(int perPage, int total, int current);
  // Back to the first page: the delegate is asked for page 1 again; with
  // `reload` the table reloads (and the badge follows). Keeps the count.
  void setFresh(bool reload);
  // Shows or hides the badge; takes effect when the view enters.
  void setDisPageCode(bool show) { m_showBadge = show; }
  // The touch priority of the table and of the view; nothing before the
  // view has entered the screen (there is no table yet).
  void setTouPriority(int priority);
  // Builds the table (done when the view enters).
  trestle::TablePane* createTableView(trestle::ScrollDirection direction, const trestle::Size& size);

  // Null before the view enters.
  trestle::TablePane* table() const { return m_table; }
  // The current page's row nodes, top row first; null while not showing.
  trestle::RefArray* rows() const { return m_rows; }
  int currentPage() const { return m_currentPage; }  // 0-based
  int pageCount() const { return m_pageCount; }
  trestle::TextLabel* pageLabel() const { return m_pageLabel.get(); }
  trestle::Sprite* pageBadge() const { return m_badge.get(); }
  bool pageTurned() const { return m_pageTurned; }

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch* touch) override;
  void touchMoved(trestle::Touch* touch) override;
  void touchEnded(trestle::Touch* touch) override;

  // The table's data source and delegate.
  unsigned cellCount(trestle::TablePane* table) override;
  trestle::Size cellSize(trestle::TablePane* table, unsigned index) override;
  trestle::TableCell* cellAt(trestle::TablePane* table, unsigned index) override;
  void cellTouched(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point viewPoint) override;

 private:
  void addBadge();
  void updatePageLabel();
  void askForCurrentPage();
  trestle::Node* rowAt(unsigned index) const;

  trestle::TablePane* m_table = nullptr;  // a child
  TableViewDeleGate* m_delegate = nullptr;
  TableViewScrollDeleGate* m_scrollDelegate = nullptr;
  trestle::RefArray* m_rows = nullptr;  // referenced while showing
  trestle::ScrollDirection m_direction;
  trestle::Size m_viewSize;
  trestle::Point m_touchStart;
  trestle::RefPtr<trestle::Sprite> m_badge;  // a child of the parent
  trestle::RefPtr<trestle::TextLabel> m_pageLabel;
  int m_currentPage = 0;
  int m_pageCount = 1;
  bool m_horizontalSeen = false;
  bool m_pageTurned = false;
  bool m_showBadge = true;
};
