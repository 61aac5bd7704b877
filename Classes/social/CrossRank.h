#pragma once
// Panel 55, the cross-server ranking: the first 50 places (160000 with
// start 0, count 50), 10 a page, each row with the player's district and
// cross points, a button to that player's battle records (57, handed a
// copy of the row's 63-byte ranking record) and the card that asks the
// player's captain (80016; 80017 opens the popup). A bar shows the
// player's own cross points and last week's winning district. Until the
// ranking has rows only a waiting text shows.
//
// Opened from the rivals (56) the panel keeps a mark for as long as the
// panel object lives: back then returns to the rivals, from any later
// visit too (the multiplex is built anew after each fight); otherwise it
// returns to the activities hub (54). The right button opens the district
// ranking (62).
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"
#include "core/ArenaRecords.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/CrossArenaCommands.h"

class PageTableView;
namespace trestle {
class Menu;
}

class CrossRank : public MainUi,
                  public MenuDeleGate,
                  public TableViewDeleGate,
                  public CrossRankReplies,
                  public CaptainDetailReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kBarTag = 200;  // the points bar and the winner line, on the panel
  static constexpr int kWaitingTag = 300;  // the waiting text, on the background
  static constexpr int kTopPlaces = 50;
  static constexpr float kTableHeightLess = 180;
  static constexpr float kTableY = 100;
  static constexpr float kTextSize = 30;
  static constexpr const char* kWaitingText = "系统筹备中，请耐心等候，即将开启！";
  static constexpr const char* kPointsCaption = "跨区战积分";
  static constexpr const char* kBoxImage = "ui/infoBanner.png";
  static constexpr const char* kRecordsImage = "ui/button.png";
  static constexpr const char* kRecordsCaption = "c_checkBattleInfoStr.png";
  static constexpr const char* kRowImage = "ui/listBG.png";

  CrossRank();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  // The rows' record buttons: the table's touch acts on them instead.
  void recordsPressed(trestle::Ref*) {}
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void addAthleticsList() override;
  void userCardDetailCallBack() override;

  bool fromRivals() const { return m_fromRivals; }
  PageTableView* table() const { return m_table; }
  int rowCount() const { return static_cast<int>(m_ranking.size()); }

 private:
  void buildBar();
  trestle::Menu* newRecordsMenu();

  bool m_fromRivals = false;           // set by a record from 56, never cleared
  std::vector<CrossRankInfo> m_ranking;  // the rows the table shows (a copy of the holder's)
  PageTableView* m_table = nullptr;
};
