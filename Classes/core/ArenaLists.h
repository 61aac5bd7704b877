#pragma once
// The arena and cross-server lists of the player state. Rows are kept by value; the reply
// handlers fill them directly (each reply replaces the rows).
#include <cstring>
#include <vector>

#include "core/ArenaRecords.h"

// The arena ranking (reply 80001).
struct RankList {
  std::vector<RankInfo_V5> rows;
};

// The arena rivals (reply 80005) and the player's own arena state (reply 80003), which a new
// rival list leaves as it is.
struct RivalUsersList {
  std::vector<RankInfo_V5> rows;
  userRingInfo ringInfo;
};

// The cross-server ranking (reply 160001).
struct CrossRankList {
  std::vector<CrossRankInfo> rows;
};

// The cross-server rivals and season state; zeroed when made.
struct CrossRivalUsersList {
  std::vector<CrossRankInfo> rows;
  userRingInfo ringInfo;
  int nStillSecond = 0;  // seconds left of the season
  int nLastWinnerID = 0;
  int m_nChangeTime = 0;      // replacement-activity time (reply 20061)
  int nDoubleExp = 0;         // double-experience state (reply 190001)
  char szLastWinnerName[64];  // UTF-8, closed with 0

  CrossRivalUsersList() { std::memset(szLastWinnerName, 0, sizeof szLastWinnerName); }
};

// Battle records (replies 160011 and 160017).
struct RingBattleInfoList {
  std::vector<RingBattleInfo> rows;
};

// The zone score ranking (reply 160023).
struct CrossDistRankList {
  std::vector<CrossDistRankInfo> rows;
};
