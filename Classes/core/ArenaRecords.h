#pragma once
// Arena and leaderboard records (replies 80001/80005, 160001/160005, 160011/160017, 160023,
// 18001 and the player's arena state). Wire = memory, packed little-endian. Names arrive GBK
// and are converted in place to UTF-8 by the reply handlers unless a field says otherwise.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

// A ranking row, 63 bytes.
struct RankInfo {
  wire::Int32 nRank;         // 0: ranking place
  wire::Int32 nUserID;       // 4
  char szName[28];           // 8
  wire::Int32 nNameColor;    // 36
  wire::Int32 nCardID;       // 40: base card id of the player's captain
  uint8_t reserved44;        // 44
  uint8_t cbUpGrade;         // 45: the captain's upgrade grade
  uint8_t reserved46[4];     // 46
  wire::Int32 nScore;        // 50: arena points
  wire::Int32 nBattlePower;  // 54
  uint8_t reserved58[4];     // 58
  uint8_t cbCaption;         // 62: title id

  RankInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(RankInfo) == 63, "RankInfo is the 63-byte wire record");
static_assert(offsetof(RankInfo, szName) == 8 && offsetof(RankInfo, nCardID) == 40 &&
                  offsetof(RankInfo, cbUpGrade) == 45 && offsetof(RankInfo, nScore) == 50 &&
                  offsetof(RankInfo, nBattlePower) == 54 && offsetof(RankInfo, cbCaption) == 62,
              "RankInfo field offsets");

// RankInfo followed by five values the client does not interpret, 83 bytes.
struct RankInfo_V5 : RankInfo {
  wire::Int32 nReserved[5];  // 63

  RankInfo_V5() { std::memset(static_cast<void*>(nReserved), 0, sizeof nReserved); }
};

static_assert(sizeof(RankInfo_V5) == 83, "RankInfo_V5 is the 83-byte wire record");

// A cross-server ranking or rival row, 119 bytes.
struct CrossRankInfo : RankInfo {
  char szServerName[32];    // 63: the player's zone
  wire::Int32 nCrossScore;  // 95: shown instead of the arena points
  uint8_t reserved99[20];   // 99

  CrossRankInfo() {
    std::memset(szServerName, 0, sizeof szServerName);
    nCrossScore = 0;
    std::memset(reserved99, 0, sizeof reserved99);
  }
};

static_assert(sizeof(CrossRankInfo) == 119, "CrossRankInfo is the 119-byte wire record");

// A zone score row, 40 bytes.
struct CrossDistRankInfo {
  wire::Int32 nRank;      // 0
  char szServerName[32];  // 4
  wire::Int32 nScore;     // 36: total score

  CrossDistRankInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(CrossDistRankInfo) == 40, "CrossDistRankInfo is the 40-byte wire record");
static_assert(offsetof(CrossDistRankInfo, nScore) == 36, "CrossDistRankInfo field offsets");

// A battle-record row, 122 bytes.
struct RingBattleInfo {
  wire::Int32 nID;          // 0: asked for the replay
  wire::Int32 nUserID;      // 4
  uint8_t reserved8[4];     // 8
  uint8_t cbWin;            // 12: non-zero when the first-named player won
  char szDate[20];          // 13
  wire::Int32 nCardID;      // 33: base card shown in the row
  char szName1[28];         // 37
  wire::Int32 nNameColor1;  // 65
  char szName2[28];         // 69
  wire::Int32 nNameColor2;  // 97
  uint8_t cbUpGrade;        // 101
  uint8_t reserved102[20];  // 102

  RingBattleInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(RingBattleInfo) == 122, "RingBattleInfo is the 122-byte wire record");
static_assert(offsetof(RingBattleInfo, szDate) == 13 && offsetof(RingBattleInfo, nCardID) == 33 &&
                  offsetof(RingBattleInfo, szName1) == 37 && offsetof(RingBattleInfo, szName2) == 69 &&
                  offsetof(RingBattleInfo, nNameColor2) == 97 && offsetof(RingBattleInfo, cbUpGrade) == 101,
              "RingBattleInfo field offsets");

// A hero leaderboard row, 76 bytes, stored as received (the name stays GBK).
struct BoardItem {
  uint8_t cbKind;          // 0: 1 silver, 2 handbook collection, 3 title
  uint8_t cbPlace;         // 1
  wire::Int32 nUserID;     // 2
  char szName[28];         // 6: GBK
  wire::Int32 nNameColor;  // 34
  wire::Int32 nValue;      // 38: what the board ranks by
  wire::Int32 nCardID;     // 42: base card id of the captain
  uint8_t cbUpGrade;       // 46
  uint8_t cbCaption;       // 47
  uint8_t reserved48[28];  // 48

  BoardItem() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(BoardItem) == 76, "BoardItem is the 76-byte wire record");
static_assert(offsetof(BoardItem, nUserID) == 2 && offsetof(BoardItem, szName) == 6 &&
                  offsetof(BoardItem, nValue) == 38 && offsetof(BoardItem, nCardID) == 42 &&
                  offsetof(BoardItem, cbCaption) == 47,
              "BoardItem field offsets");

// The player's own arena state, 28 bytes (the cross-server holder keeps one of the same form).
struct userRingInfo {
  wire::Int32 nRank;         // 0: the player's place
  wire::Int32 nScore;        // 4: points owned
  uint8_t cbLeftTimes;       // 8: attacks left today (of 5)
  uint8_t cbLeftBuyTimes;    // 9: attempt purchases left today
  uint8_t cbGiftEveryDay;    // 10: 0 puts the new-reward mark on the arena panel
  uint8_t cbGiftRank;        // 11
  uint8_t reserved12[8];     // 12
  wire::Int32 nRewardScore;  // 20: ranking reward, points
  wire::Int32 nRewardFrag;   // 24: ranking reward, universal fragments

  userRingInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(userRingInfo) == 28, "userRingInfo is the 28-byte wire record");
static_assert(offsetof(userRingInfo, cbGiftEveryDay) == 10 && offsetof(userRingInfo, nRewardScore) == 20 &&
                  offsetof(userRingInfo, nRewardFrag) == 24,
              "userRingInfo field offsets");
