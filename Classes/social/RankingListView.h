#pragma once
// Panel 38, the arena ranking: the first 50 places (80000 with start 0,
// count 50), 10 a page, each row with a button to that player's battle
// records (57, handed a copy of the row's 63-byte ranking record) and the
// card that asks the player's captain (80016; 80017 opens the popup). A
// bar shows the reward the player's rank earns with its claim (80014; 80015
// is told in a toast), grey once collected but still pressable; a note
// tells the hour of the nightly settlement. The header's right button opens
// help topic 10 (47). Leaving saves the card-flag file.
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

class RankingListView : public MainUi,
                        public MenuDeleGate,
                        public TableViewDeleGate,
                        public RankingListViewReplies,
                        public CaptainDetailReplies {
 public:
  static constexpr int kClaimTag = 100;
  static constexpr int kBarTag = 200;  // the reward bar and the note on the background
  static constexpr int kToastZ = 100;
  static constexpr int kTopPlaces = 50;
  static constexpr int kHelpTopic = 10;
  static constexpr float kTableHeightLess = 180;
  static constexpr float kTableY = 100;
  static constexpr const char* kBoxImage = "ui/infoBanner.png";
  static constexpr const char* kClaimImage = "ui/button2.png";
  static constexpr const char* kClaimCaption = "GetGiftBtnStr.png";
  static constexpr const char* kRecordsImage = "ui/button.png";
  static constexpr const char* kRecordsCaption = "c_checkBattleInfoStr.png";

  RankingListView();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  // The rows' record buttons: the table's touch acts on them instead.
  void menuCallBack(trestle::Ref*) {}
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void addAthleticsList() override;
  void showMessageBox(int code) override;
  void userCardDetailCallBack() override;

  PageTableView* table() const { return m_table; }
  CMenuUi* claimMenu() const { return m_claimMenu; }
  int rowCount() const { return static_cast<int>(m_ranking.size()); }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  void buildRewardBar();
  trestle::Menu* newRecordsMenu();

  std::vector<RankInfo_V5> m_ranking;  // the rows the table shows (a copy of the holder's)
  PageTableView* m_table = nullptr;
  CMenuUi* m_claimMenu = nullptr;
  PanelToast m_toast{this, kToastZ};
};
