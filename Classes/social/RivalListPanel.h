#pragma once
// What the two rival lists (the arena's, 37, and the cross-server one, 56)
// do alike: every touch taken at priority 0, the rows' taps (the card asks
// that player's captain, 80016; the challenge button challenges, or offers
// an attack for gold without attacks left), the challenge handed to the
// line-up confirmation (25) as {panel, tagStartBattle} with the rival's
// rank as the fight id and no helper, the bottom bar (rank, "%d/5" attacks
// left, the buttons to the ranking and to the own records), the buy prompt
// and the purchase messages. A paid attack shows at once as the stored
// byte + 1; the stored byte stays what the last ring record said.
//
// The lists differ in their ring record, their rows, their requests and
// where their buttons lead; those are the subclass's.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "core/ArenaRecords.h"
#include "net/commands/ArenaCommands.h"

class CMenuUi;
class PageTableView;
class ToastLayer;
struct userRingInfo;

class RivalListPanel : public MainUi, public MenuDeleGate, public TableViewDeleGate, public CaptainDetailReplies {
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

  explicit RivalListPanel(int panelId) : MainUi(panelId) {}
  bool init() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  // The buy prompt's "确定": buys one attack and closes the prompt.
  void buyPressed(trestle::Ref* sender);
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;
  void userCardDetailCallBack() override;

  PageTableView* table() const { return m_table; }
  trestle::TextLabel* attacksLabel() const { return m_attacksLabel; }
  CMenuUi* barMenu() const { return m_barMenu; }
  ToastLayer* toast() const { return m_toast.current(); }

  // False for the player's own row: no challenge button there.
  static bool challengeable(const RankInfo& row);

 protected:
  // The player's ring record of this list (zeros while none has come).
  virtual const userRingInfo& ring() const = 0;
  // Sends the purchase of one attack.
  virtual void buyAttack() = 0;

  // Shows `count` rows (a new paged table and the bottom bar), or, for no
  // rows, the header only.
  void showList(int count);
  // The buy prompt, or the toast of a purchase reply.
  void showMessage(int code);

  PageTableView* m_table = nullptr;
  CMenuUi* m_barMenu = nullptr;
  trestle::TextLabel* m_attacksLabel = nullptr;
  PanelToast m_toast{this, kToastZ};

 private:
  void buildBottomBar();
  void challenge(const RankInfo& rival);
};
