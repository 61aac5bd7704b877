#pragma once
// Panel 54, the activities hub: a short list of picture rows, the
// cross-server arena (with the time until it opens), the hero leaderboards
// (58), the card and weapon exchange while it runs (with the time until it
// closes; 59 with {54, 1}) and the double-experience banner while such an
// event runs.
//
// Entry asks, in this order, the last cross-server winner (160014), the
// double-experience state (190000), the exchange's time left (20060) and
// the seconds until the cross-server arena opens (160020). The server
// answers in order, so when 160021 arrives the other values are stored and
// the list is built from them; the texts are computed then and do not count
// down. A tap on the arena row asks the player's cross-server record
// (160002); its reply (160003) opens the cross ranking (55) when the player
// has no cross rank, else the cross rivals (56) -- once per visit, however
// many replies come.
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/PanelToast.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/CrossArenaCommands.h"

class PageTableView;
class ToastLayer;

class ListVisitLayer : public MainUi,
                       public MenuDeleGate,
                       public TableViewDeleGate,
                       public ListVisitLayerReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kRowsPerPage = 10;
  static constexpr int kToastZ = 100;
  static constexpr int kExchangePayload = 1;  // the exchange's record {54, 1}
  static constexpr float kTableHeightLess = 90;
  static constexpr float kLabelSize = 30;
  static constexpr const char* kArenaImage = "ui/visitBtn.jpg";
  static constexpr const char* kBoardsImage = "ui/listBoar.jpg";
  static constexpr const char* kExchangeImage = "ui/changBtn.jpg";
  static constexpr const char* kDoubleExpImage = "ui/doubleExp.png";
  static constexpr const char* kNotOpenText = "活动尚未开启,请稍后再进";

  ListVisitLayer();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;

  void skipCrossModel() override;
  void callBackFunc() override;

  PageTableView* table() const { return m_table; }
  ToastLayer* toast() const { return m_toast.current(); }

 private:
  trestle::Node* createVisitList();
  trestle::Node* createChangeList();

  bool m_switched = false;  // the cross-server reply has opened a panel this visit
  PageTableView* m_table = nullptr;
  PanelToast m_toast{this, kToastZ};
};
