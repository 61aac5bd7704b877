#pragma once
// Panel 57, the battle records of one player: the player himself (from 37
// or 56) or a player of a ranking (38 or 55), 10 a page, each with a
// replay button. Arena records (sources 37, 38) are asked with 160010 and
// replayed with 160012; cross-server ones (55, 56) with 160016 and 160018.
// A list reply of the other kind is not shown (its rows would be replayed
// with the wrong command).
//
// The record {source, heap RankInfo of the owner} is kept in the player
// state (battleListPage, battleListPageFrom), replacing and freeing the one
// kept before, because a replay ends by rebuilding every panel and showing
// this one again without a record: it then lists the kept owner's records
// once more. Back leads to the source (37 for both arena sources), or to
// the activities hub (54) without one.
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"
#include "core/ArenaRecords.h"
#include "net/commands/CrossArenaCommands.h"

class PageTableView;

class BattleInfoListLayer : public MainUi,
                            public MenuDeleGate,
                            public TableViewDeleGate,
                            public BattleInfoListLayerReplies {
 public:
  static constexpr float kTableHeightLess = 90;
  static constexpr float kTableY = 10;

  BattleInfoListLayer();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  void menuCallBack(trestle::Ref*) {}
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void setBattleInfoData(RingBattleInfoList* records, bool arenaRecords) override;

  PageTableView* table() const { return m_table; }
  RingBattleInfoList* shownList() const { return m_list; }
  int source() const { return m_source; }
  int recordCount() const { return static_cast<int>(m_records.size()); }

 private:
  RingBattleInfoList* m_list = nullptr;   // the holder list last shown; null after exit
  std::vector<RingBattleInfo> m_records;  // the rows the table shows (a copy of that list)
  int m_source = 0;                       // the panel the kept owner came from
  PageTableView* m_table = nullptr;
};
