#pragma once
// Panel 56, the cross-server rival list, the twin of the arena's (37): the
// rivals the server offers, 10 a page, each with its district and cross
// points and a challenge button (not on the player's own row), and the
// bottom bar with the cross rank, the cross attacks left and buttons to the
// cross ranking (55, handed {56, 0} so its back button returns here) and to
// the player's own battle records (57, handed the own ranking row).
//
// Entry asks the cross ring record (160002) and then the rivals (160004).
// A challenge hands {56, tagStartBattle} to the line-up confirmation (25),
// which sends 160006. An attack bought (160008) shows at once, but no new
// ring record is asked: until one arrives (the next entry) a challenge tap
// still reads the stored byte. No badges.
#include <vector>

#include "core/ArenaRecords.h"
#include "net/commands/CrossArenaCommands.h"
#include "social/RivalListPanel.h"

class CrossRival : public RivalListPanel, public CrossRivalReplies {
 public:
  CrossRival();

  void onEnter() override;

  void menuCallBack(trestle::Node* item, void* tag) override;
  void createCellForTable(trestle::RefArray* rows, int page) override;

  void addAthleticsList() override;
  void showMessageBox(int code) override;

  int rivalCount() const { return static_cast<int>(m_rivals.size()); }

 private:
  const userRingInfo& ring() const override;
  void buyAttack() override;

  std::vector<CrossRankInfo> m_rivals;  // the rows the table shows (a copy of the holder's)
};
