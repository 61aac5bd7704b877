#pragma once
// The hero leaderboards' tab strip: a horizontal table of three tab
// buttons (silver, handbook collection, title), 150 x 300 each, at touch
// priority -128. Each button carries its highlight (tag 1), shown on the
// current tab only; a touch on a cell moves the highlight there, and the
// button's action makes its tab current and asks that board (18000 with
// tag + 1).
#include "control/ActionListener.h"
#include "trestle/nodes/Layer.h"
#include "trestle/nodes/TablePaneDelegates.h"

namespace trestle {
class TablePane;
}

class RankHeroListHeadLayer : public trestle::Layer,
                              public trestle::TablePaneDataSource,
                              public trestle::TablePaneDelegate,
                              public ActionListener {
 public:
  static constexpr int kTabs = 3;
  static constexpr int kHighlightTag = 1;
  static constexpr float kCellWidth = 150;
  static constexpr float kCellHeight = 300;
  static constexpr float kWidthShare = 0.61f;
  static constexpr float kX = 150;
  static constexpr float kDropFromTop = 130;
  static constexpr const char* kButtonImages[kTabs] = {"menuIcon/yinLiangIcon1.png", "menuIcon/picIcon1.png",
                                                       "menuIcon/chengHaoIcon1.png"};
  static constexpr const char* kHighlightImages[kTabs] = {"menuIcon/yinLiangIcon2.png", "menuIcon/picIcon2.png",
                                                          "menuIcon/chengHaoIcon2.png"};

  // Autoreleased; null on failure.
  static RankHeroListHeadLayer* create();

  void onEnter() override;
  void onExit() override;

  trestle::Size cellSize(trestle::TablePane*, unsigned) override;
  trestle::TableCell* cellAt(trestle::TablePane* table, unsigned index) override;
  unsigned cellCount(trestle::TablePane*) override { return kTabs; }
  void cellTouched(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point viewPoint) override;

  void action(trestle::Node* sender) override;

  int currentTab() const { return m_current; }
  trestle::TablePane* table() const { return m_table; }

 private:
  int m_current = 0;
  trestle::TablePane* m_table = nullptr;  // a child
};
