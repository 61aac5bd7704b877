#pragma once
// Panel 62, the cross-server district ranking: each district's place, name
// and total score, 10 a page. Entry asks the ranking (160022); each reply
// (160023) replaces the table, also with no rows. Rows do nothing when
// tapped. The header's right button opens help topic 9 (47); back returns
// to the cross ranking (55).
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/CrossArenaCommands.h"

class PageTableView;

class CrossScoreRank : public MainUi, public MenuDeleGate, public TableViewDeleGate, public CrossScoreRankReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kRowsPerPage = 10;
  static constexpr int kHelpTopic = 9;
  static constexpr float kTableHeightLess = 180;
  static constexpr float kTableY = 100;
  static constexpr float kLabelSize = 30;
  static constexpr const char* kRowImage = "ui/listBG.png";

  CrossScoreRank();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane*, trestle::TableCell*, trestle::Point, int) override {}

  void addAthleticsList() override;

  PageTableView* table() const { return m_table; }

 private:
  PageTableView* m_table = nullptr;
};
