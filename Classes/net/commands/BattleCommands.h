#pragma once
// The battle commands: entering a stage, the fight's waves, the end of a
// fight with its rewards and drops, reviving a card and sweeping a cleared
// stage.
//
//   40006 entry -> 40007 (refused: the panel says why)
//               -> 40007 result 1, then 40009 unasked: the fight scene opens
//   (an entry that ends without a fight: FightAttempt.h)
//   40008 next wave -> 40009: the waiting fight goes on (a wave that does
//                   not come: FightAttempt.h)
//   40010 end -> 40011: rewards and drops for the result panel
//   40026 sweep -> 40027: the same rewards without a fight
//
// Requests (after the 32-bit command id, little-endian; K = kept for resending):
//   40006 entryBattleUp       32-byte tagStartBattle                                K
//   40008 startBattleUp       24-byte ContinueBattle                                K
//   40010 endBattleUp         nothing                                               K
//   40012 reviveCardUp        i32 card item id
//   40026 startSceneSweepUp   i32 chapter id, i32 scene id, i32 assist user id      K
//
// Replies (the reader stands after the command id):
//   40007 entryBattleDown     u8 result -> panel 25 (not for 1), else 29
//   40009 startBattleDown     battle record, i32 chapter id (0 means 101), u8 chapter
//                             kind, i32 activity scene id
//   40011 endBattleDown       29-byte BattleResult, its drop count x 13-byte DropItem,
//                             i32 gold
//   40013 reviveCardDown      u8 result, i32 card item id -> the running fight
//   40027 startSceneSweepDown u8 result; for 1: as 40011, then i32 gold, i32 sweep tokens
#include <climits>
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct AttackResult;
struct BattleInfo;
struct ContinueBattle;
struct CCTcpResponse;
struct ReplyFamily;
struct tagStartBattle;

// --- what the replies call on the panels (the panels implement these) ------

class ConfirmArmyReplies {  // the line-up confirmation before a fight
 public:
  static constexpr int kPanelId = PanelId::ConfirmArmy;
  virtual ~ConfirmArmyReplies() = default;
  // A refused stage entry or sweep.
  virtual void showMessageBox(int code) = 0;
  // An arena or cross-server challenge that started no fight (80007 and
  // 160007 pass result + 2; ArenaCommands.h, CrossArenaCommands.h).
  virtual void showMessageBox1(int code) = 0;
  // The fight it started ended without a fight (FightAttempt.h): start
  // works again.
  virtual void fightNotStarted() = 0;
};

class BalanceUILayerReplies {  // the battle result panel
 public:
  static constexpr int kPanelId = PanelId::BalanceUILayer;
  virtual ~BalanceUILayerReplies() = default;
  // The entry asked for from here (another fight): 1 accepted, else
  // refused; or a refused sweep.
  virtual void showMessageBox(int code) = 0;
  // Builds the reward display from the player state's attackResult.
  virtual void createDropGoods() = 0;
  // The fight asked for from here ended without a fight (FightAttempt.h):
  // the lock goes.
  virtual void fightNotStarted() = 0;
};

// The running fight layer, reached through FightScreens::runningFightLayer
// (FightScreens.h).
class FightLayerReplies {
 public:
  virtual ~FightLayerReplies() = default;
  // True while the fight waits for the next wave's record.
  virtual bool getBReiceData() = 0;
  // The next wave's record (the layer copies it).
  virtual void setFightData(const BattleInfo& record) = 0;
  // Scrolls the battle map to the next wave and starts its playback.
  virtual void mapMoveStart() = 0;
  // The revive result (reply 40013).
  virtual void showMessageBox(int result) = 0;
  // On result 1 brings the card with that item id back to life; every
  // revive reply counts off one pending.
  virtual void reviveHero(int result, int cardItemId) = 0;
  // The link was re-established during the fight: revive requests are not
  // resent, so none is pending any more.
  virtual void linkRestored() = 0;
  // The next wave asked for will not come (its record was refused): the
  // fight cannot go on and leaves.
  virtual void nextWaveRefused() = 0;
};

// --- requests ---------------------------------------------------------------

void entryBattleUp(const tagStartBattle* body);
void startBattleUp(const ContinueBattle* body);
void endBattleUp();
void reviveCardUp(int cardItemId);
void startSceneSweepUp(int chapterId, int sceneId, int assistUserId);

// --- replies ----------------------------------------------------------------

void entryBattleDown(CommandUtilDown& reader, const CCTcpResponse& response);
void startBattleDown(CommandUtilDown& reader, const CCTcpResponse& response);
void endBattleDown(CommandUtilDown& reader, const CCTcpResponse& response);
void reviveCardDown(CommandUtilDown& reader, const CCTcpResponse& response);
void startSceneSweepDown(CommandUtilDown& reader, const CCTcpResponse& response);

// The client's own drops after the server's: id -1, the unread byte 0xFF.
constexpr int kGoldDrop = 6;
constexpr int kSweepTokenDrop = 9;
// A chapter id of 0 in 40009 stands for the first chapter.
constexpr int kFirstChapter = 101;
// The player state's fight id for a stage's fight and for a sweep (an arena
// fight's is the rival's rank).
constexpr int kStageFightId = -1;
constexpr int kSweepFightId = INT_MAX;

// Steps shared by 40011 and 40027: the result header into `result` and as
// many drops as its count says (at most what the payload holds).
void readBattleResult(CommandUtilDown& reader, AttackResult& result);

// The replies above, for the command index.
const ReplyFamily& battleReplies();
