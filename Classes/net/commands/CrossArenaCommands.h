#pragma once
// The cross-server arena and the battle records: ranking, the player's
// cross-server state, rivals, the challenge, buying attempts, the two
// battle-record lists and their replays, the last winner, the seconds left
// of the season, the zone score ranking, and the double-experience status
// that the event list asks with them.
//
// Requests (after the 32-bit command id, little-endian; all kept for resending):
//   160000 getCrossRankUp              u8 start, u8 count
//   160002 getCrossRingInfoUp          nothing
//   160004 getCrossRivalusersUp        nothing
//   160006 challengeCrossRivalUp       i32 rival user id, 6 x i32 battle slots
//   160008 payAttackCrossTimesUp       u8 count (always 1)
//   160010 getCommonRingBattleListUp   i32 user id
//   160012 getCommonRingBattleDetailUp i32 user id, i32 record id (nID)
//   160014 getCrossRingLastWinnerUp    nothing
//   160016 getRingBattleListUp         i32 user id
//   160018 getRingBattleDetailUp       i32 user id, i32 record id (nID)
//   160020 getCrossRingStillSecondUp   nothing
//   160022 getCrossDistRankUp          nothing
//   190000 doubelExpUp                 nothing
//
// Replies (the reader stands after the command id):
//   160001 getCrossRankDown            n x 119-byte CrossRankInfo -> crossRankList, panel 55
//   160003 getCrossRingInfoDown        28-byte userRingInfo -> crossRivalUserList, panel 54
//   160005 getCrossRivalusersDown      n x 119-byte CrossRankInfo -> the rivals, panel 56
//   160007 challengeCrossRivalDown     i8 result; for 1 a battle record and maybe an i32
//                                      score -> the fight (mode 3, map 22); 12 nothing;
//                                      otherwise panel 25
//   160009 payAttackCrossTimesDown     u8 result -> panel 56
//   160011 getCommonRingBattleListDown n x 122-byte RingBattleInfo -> commonRingBattleList,
//                                      panel 57
//   160013 getCommonRingBattleDetailDown a battle record -> the replay (mode 5, map 22)
//   160015 getCrossRingLastWinnerDown  i32 winner id, the name (GBK) to the end
//   160017 getRingBattleListDown       n x 122-byte RingBattleInfo -> ringBattleList, panel 57
//   160019 getRingBattleDetailDown     a battle record -> the replay (mode 4, map 22)
//   160021 getCrossRingStillSecondDown i32 seconds -> nStillSecond, panel 54
//   160023 getCrossDistRankDown        n x 40-byte CrossDistRankInfo -> crossDistRankList,
//                                      panel 62
//   190001 doubleExpDown               i32 -> the double-experience value
// Names and zone names arrive GBK and are kept UTF-8 within their fields.
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;
struct RingBattleInfoList;

// Fight modes of the cross-server challenge and of the two replays.
constexpr int kCrossFightMode = 3;
constexpr int kRingReplayMode = 4;    // records of 160017, replayed by 160019
constexpr int kCommonReplayMode = 5;  // records of 160011, replayed by 160013

// --- what the replies call on the panels (the panels implement these) ------

class CrossRankReplies {  // the cross-server ranking
 public:
  static constexpr int kPanelId = PanelId::CrossRank;
  virtual ~CrossRankReplies() = default;
  virtual void addAthleticsList() = 0;
};

class CrossRivalReplies {  // the cross-server rivals
 public:
  static constexpr int kPanelId = PanelId::CrossRival;
  virtual ~CrossRivalReplies() = default;
  virtual void addAthleticsList() = 0;
  virtual void showMessageBox(int result) = 0;
};

class ListVisitLayerReplies {  // the event list
 public:
  static constexpr int kPanelId = PanelId::ListVisitLayer;
  virtual ~ListVisitLayerReplies() = default;
  // The cross-server state has arrived: opens the cross-server arena.
  virtual void skipCrossModel() = 0;
  // The seconds left have arrived: refreshes the rows and countdowns.
  virtual void callBackFunc() = 0;
};

class BattleInfoListLayerReplies {  // the battle records
 public:
  static constexpr int kPanelId = PanelId::BattleInfoListLayer;
  virtual ~BattleInfoListLayerReplies() = default;
  // `arenaRecords`: the arena's list (160011), else the cross-server one
  // (160017); the panel shows only the kind it asked for.
  virtual void setBattleInfoData(RingBattleInfoList* records, bool arenaRecords) = 0;
};

class CrossScoreRankReplies {  // the zone score ranking
 public:
  static constexpr int kPanelId = PanelId::CrossScoreRank;
  virtual ~CrossScoreRankReplies() = default;
  virtual void addAthleticsList() = 0;
};

// --- requests -----------------------------------------------------------------

void getCrossRankUp(uint8_t start, uint8_t count);
void getCrossRingInfoUp();
void getCrossRivalusersUp();
void challengeCrossRivalUp(int rivalUserId, const int32_t* slots);  // six battle slots
void payAttackCrossTimesUp(uint8_t count);
void getCommonRingBattleListUp(int userId);
void getCommonRingBattleDetailUp(int userId, int recordId);
void getCrossRingLastWinnerUp();
void getRingBattleListUp(int userId);
void getRingBattleDetailUp(int userId, int recordId);
void getCrossRingStillSecondUp();
void getCrossDistRankUp();
void doubelExpUp();

// --- replies ------------------------------------------------------------------

void getCrossRankDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getCrossRingInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getCrossRivalusersDown(CommandUtilDown& reader, const CCTcpResponse& response);
void challengeCrossRivalDown(CommandUtilDown& reader, const CCTcpResponse& response);
void payAttackCrossTimesDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getCommonRingBattleListDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getCommonRingBattleDetailDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getCrossRingLastWinnerDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getRingBattleListDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getRingBattleDetailDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getCrossRingStillSecondDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getCrossDistRankDown(CommandUtilDown& reader, const CCTcpResponse& response);
void doubleExpDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& crossArenaReplies();
