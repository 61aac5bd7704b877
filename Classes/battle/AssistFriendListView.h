#pragma once
// Panel 24, the helper choice before a campaign fight: the player's friends
// (their captain cards) and up to three strangers drawn from the server's
// helper list, one of whom may lend a card for the fight.
//
// Entry with {23 | 33, scene id} (the stage list, the material sources)
// keeps the scene and the panel to go back to; any other record makes the
// return panel 0; without a record both stay. Every entry asks for the
// strangers (40004) and the friends (50000), the old lists emptied first,
// and builds the list once both have arrived (checked every frame); an
// empty helper list leaves the panel without a list.
//
// A tap on a row's card picture asks for that player's captain card
// (80016); its reply (80017) opens the other-player card popup. A tap
// elsewhere on the row takes the helper: the start record {scene, helper's
// user id} goes to the line-up confirmation (25) as {24, record}, with the
// helper card put into the battle slots. Skip (right button) goes on with
// helper -1 and no helper card in the slots. Back hands {24, 0} when tries
// were bought on the stage list, so that it reloads its stages.
//
// The rows are the panel's own copies of the candidates, drawn anew on
// every entry; the random draw goes through trestle::Random.
#include <vector>

#include "control/AssistFriendData.h"
#include "control/MainUi.h"
#include "control/MenuDeleGate.h"
#include "control/TableViewDeleGate.h"
#include "net/commands/ArenaCommands.h"

class PageTableView;

class AssistFriendListView : public MainUi,
                             public MenuDeleGate,
                             public TableViewDeleGate,
                             public CaptainDetailReplies {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kRowTag = 100;
  static constexpr int kRowsPerPage = 10;
  static constexpr float kHeightLess = 90;
  static constexpr const char* kRowImage = "ui/listBG.png";

  AssistFriendListView();
  bool init() override;

  void onEnterTransitionStart(void* record) override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(trestle::Touch*) override { return true; }

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;
  void tableCellTouchedCallBack(trestle::TablePane* table, trestle::TableCell* cell, trestle::Point point,
                                int page) override;
  void userCardDetailCallBack() override;

  const std::vector<AssistFriendData>& candidateList() const { return m_candidates; }
  PageTableView* table() const { return m_table; }
  int sceneId() const { return m_sceneId; }
  int returnPanel() const { return m_returnId; }

 private:
  void waitCheck(float);
  void buildList();
  // Hands {24, start record with this helper} to the line-up confirmation.
  void goOn(int helperUserId);

  std::vector<AssistFriendData> m_candidates;
  PageTableView* m_table = nullptr;  // child of the background
  int m_sceneId = -1;
  int m_returnId = 0;
};
