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

#include "core/ArenaRecords.h"
#include "net/commands/ArenaCommands.h"
#include "social/RivalListPanel.h"

class AthleticsListView : public RivalListPanel, public AthleticsListViewReplies {
 public:
  AthleticsListView();

  void onEnter() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;

  void addAthleticsList() override;
  void showMessageBox(int code) override;

  int rivalCount() const { return static_cast<int>(m_rivals.size()); }

 private:
  const userRingInfo& ring() const override;
  void buyAttack() override;

  std::vector<RankInfo_V5> m_rivals;  // the rows the table shows (a copy of the holder's)
};
