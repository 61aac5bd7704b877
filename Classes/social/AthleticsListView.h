#pragma once
// Panel 37, the arena's rival list: the rivals the server offers, 10 a
// page, each with a challenge button (not on the player's own row), and a
// bottom bar with the player's rank, the attacks left ("%d/5") and buttons
// to the ranking (38) and to the player's own battle records (57). The
// header's right button opens the title ladder (39).
//
// Entry asks the ring record (80002) and then the rivals (80004); the
// server answers in that order, so the ring record is in when the rivals
// (80005) build the list. A challenge stores the rival's rank as the fight
// id and hands {37, tagStartBattle} to the line-up confirmation (25), which
// sends the challenge; without attacks left it offers one for gold
// (80008), and a paid attack asks the ring record again. A tap on a card
// asks that player's captain (80016); the reply (80017) opens the card
// popup. Badges: the title dot while the daily pay waits, the ranking dot
// while the rank reward waits, at each list.
#include <vector>

#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "core/ArenaRecords.h"
#include "net/commands/ArenaCommands.h"

class CMenuUi;
class PageTableView;
class ToastLayer;

class AthleticsListView : public MainUi,
                          public MenuDeleGate,
                          public TableViewDeleGate,
                          public AthleticsListViewReplies,
                          public CaptainDetailReplies {
 public:
  static constexpr int kRankTag = 100;     // bottom button to the ranking
  static constexpr int kRecordsTag = 101;  // bottom button to the own records
  static constexpr int kBarTag = 200;      // the bottom bar's node on the background
  static constexpr int kToastZ = 100;
  static constexpr float kTableHeightLess = 180;
  static constexpr float kTableY = 100;
  static constexpr const char* kBoxImage = "ui/SellNumBG.png";
  static constexpr const char* kButtonImage = "ui/button.png";
  static constexpr const char* kRankCaption = "rankBtnStr.png";
  static constexpr const char* kRecordsCaption = "c_checkBattleInfoStr.png";

  AthleticsListView();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  // The buy prompt's "确定": buys one attack and closes the prompt.
  void menuCallBack(trestle::Ref* sender);
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void addAthleticsList() override;
  void showMessageBox(int code) override;
  void userCardDetailCallBack() override;

  PageTableView* table() const { return m_table; }
  trestle::TextLabel* attacksLabel() const { return m_attacksLabel; }
  CMenuUi* barMenu() const { return m_barMenu; }
  int rivalCount() const { return static_cast<int>(m_rivals.size()); }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  void buildBottomBar(const userRingInfo& ring);
  void challenge(const RankInfo& rival);

  std::vector<RankInfo_V5> m_rivals;  // the rows the table shows (a copy of the holder's)
  PageTableView* m_table = nullptr;
  CMenuUi* m_barMenu = nullptr;
  trestle::TextLabel* m_attacksLabel = nullptr;
  PanelToast m_toast{this, kToastZ};
};
