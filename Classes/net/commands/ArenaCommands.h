#pragma once
// The arena: the hero leaderboards, the ranking, the player's own arena
// state, rivals, the challenge, buying attempts, raising the title, the
// title's daily pay, the ranking reward and the captain card of another
// player (asked from the friend, arena, leaderboard and helper panels).
//
// Requests (after the 32-bit command id, little-endian; K = kept for resending):
//   18000 getBoarUp               u8 board kind (1 silver, 2 handbook, 3 title)    K
//   80000 getRankListUp           u8 start, u8 count, u8 1                         K
//   80002 getUserRingInfoUp       nothing                                          K
//   80004 getRIVALUsersListUp     u8 1                                             K
//   80006 startChallengeUp1       i32 rival user id, 6 x i32 battle slots          K
//   80008 payAttackTimesUp        u8 count (always 1)
//   80010 upGradeRingUp           nothing
//   80012 awardCaptionUp          nothing
//   80014 awardRankUp             nothing
//   80016 getUserCaptainDetailUp  i32 user id
//
// Replies (the reader stands after the command id):
//   18001 getBoarDown             n x 76-byte BoardItem (names stay GBK) -> panel 58
//   80001 getRankListDown         n x 83-byte RankInfo_V5 -> rankList, panel 38
//   80003 getUserRingInfoDown     28-byte userRingInfo -> rivalUsersList, panel 39
//   80005 getRIVALUsersListDown   n x 83-byte RankInfo_V5 -> the rivals (the state
//                                 stays), panel 37
//   80007 startChallengeDown1     u8 result; for 1 a battle record and maybe an i32
//                                 score -> the fight (map 22); otherwise panels 37, 25
//   80009 payAttackTimesDown      u8 result -> panel 37
//   80011 upGradeRingDown         u8 result -> panel 39
//   80013 awardCaptionDown        u8 result -> panel 39 as result + 13
//   80015 awardRankDown           u8 result -> panel 38
//   80017 getUserCaptainDetailDown 81-byte UserCard_V5 (or nothing) -> captainDetail,
//                                 the showing panel's card popup
#include <cstdint>
#include <vector>

#include "control/PanelIds.h"
#include "core/ArenaRecords.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

// --- what the replies call on the panels (the panels implement these) ------

class RankHeroLayerReplies {  // the hero leaderboards
 public:
  static constexpr int kPanelId = PanelId::RankHeroLayer;
  virtual ~RankHeroLayerReplies() = default;
  virtual void NetBoarDown(const std::vector<BoardItem>& rows) = 0;
};

class RankingListViewReplies {  // the arena ranking
 public:
  static constexpr int kPanelId = PanelId::RankingListView;
  virtual ~RankingListViewReplies() = default;
  virtual void addAthleticsList() = 0;
  virtual void showMessageBox(int result) = 0;
};

class AthleticsListViewReplies {  // the arena rivals
 public:
  static constexpr int kPanelId = PanelId::AthleticsListView;
  virtual ~AthleticsListViewReplies() = default;
  virtual void addAthleticsList() = 0;
  // A refused challenge (result + 2) or bought attempts (the result).
  virtual void showMessageBox(int code) = 0;
};

class TitleUpGradeViewReplies {  // the arena titles
 public:
  static constexpr int kPanelId = PanelId::TitleUpGradeView;
  virtual ~TitleUpGradeViewReplies() = default;
  virtual void upDataData() = 0;
  virtual void showMessageBox(int code) = 0;
};

// A challenge that started no fight also tells the line-up confirmation
// (ConfirmArmyReplies::showMessageBox1, BattleCommands.h).

// Panels that show the card of reply 80017 themselves: arena ranking (38),
// arena rivals (37), cross-server ranking (55) and rivals (56), the helper
// choice (24).
class CaptainDetailReplies {
 public:
  virtual ~CaptainDetailReplies() = default;
  virtual void userCardDetailCallBack() = 0;
};

// --- requests -----------------------------------------------------------------

void getBoarUp(uint8_t kind);
void getRankListUp(uint8_t start, uint8_t count);
void getUserRingInfoUp();
void getRIVALUsersListUp();
void startChallengeUp1(int rivalUserId, const int32_t* slots);  // six battle slots
void payAttackTimesUp(uint8_t count);
void upGradeRingUp();
void awardCaptionUp();
void awardRankUp();
void getUserCaptainDetailUp(int userId);

// --- replies ------------------------------------------------------------------

void getBoarDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getRankListDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getUserRingInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getRIVALUsersListDown(CommandUtilDown& reader, const CCTcpResponse& response);
void startChallengeDown1(CommandUtilDown& reader, const CCTcpResponse& response);
void payAttackTimesDown(CommandUtilDown& reader, const CCTcpResponse& response);
void upGradeRingDown(CommandUtilDown& reader, const CCTcpResponse& response);
void awardCaptionDown(CommandUtilDown& reader, const CCTcpResponse& response);
void awardRankDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getUserCaptainDetailDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The fight mode of an arena challenge. The challenge sets it itself: a
// replay watched since the arena was opened has left its own mode.
constexpr int kArenaFightMode = 2;

// Shared with the cross-server challenge and the replays: reads the battle
// record at the reader and opens the fight on the arena map, setting the
// player state's fightMode first; with `withScore`, arenaScore becomes the
// i32 after the record, or 0 when fewer than 4 bytes follow it. False
// (nothing changed, nothing opened) when the record is refused.
bool openArenaFight(CommandUtilDown& reader, const char* handler, bool withScore, int fightMode);

// The replies above, for the command index.
const ReplyFamily& arenaReplies();
