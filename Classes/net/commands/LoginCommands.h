#pragma once
// The log-in and session commands: from the log-in server to the game
// server, admission or a new role, resuming a broken session, tutorial
// progress and the server's kick-out.
//
//   connect (phase 1) -> 10000 -> 10001 -> disconnect, reason 10000
//   connect (phase 2) -> 10002 -> 10003 -> [new account: 10004 -> 10015 | pushes]
//                     -> pushes 20001, 20049, 20003 -> in-game scene
//   silent reconnect (phase 3) -> 10005 -> 10006 -> kept requests again
//                                 (refused: 10002 on the same connection)
//
// Requests (little-endian after the 32-bit command id):
//   10000 loginUp            u16 6, u16 0, u8 1, u8 0, i32 channel id       kept
//   10002 loginGameUp        u8 n, n bytes IMEI (n <= 64), u16 window width,
//                            u16 window height, u16 6, u16 0, 27 bytes model,
//                            u8 1, i32 channel id
//   10004 registerGameUp     i32 role card, 32 bytes GBK name zero-padded,
//                            i32 channel id, u8 skip tutorial
//   10005 reConnectUp        i32 user id, i32 key (user record words 4 and 0)
//   10011 commitNewGuideSetp u8 step (7 goes as 255)                        kept
// The fixed 6, 0 and 1 are what the server expects.
//
// Replies (the reader stands after the command id):
//   10001 loginDown             u8 result, 16 bytes address, u16 port, [text to the end]
//   10003 loginGameDown         u8 result, text + 0, u8 tutorial step, u8 speed steps,
//                               u8 skip-ask flag, u8 role flag
//   10006 reConnectDown         u8 result (0: not resumed)
//   10007 reLoginDown (push)    u16 port, address text to the end
//   10009 loginEntryBattleDown (push) nothing
//   10013 getSeverLogOut (push) text to the end
//   10015 registerGameDown      nothing (the name was refused)
#include <cstdint>

class CommandUtilDown;
struct CCTcpResponse;
struct ReplyFamily;

// --- what the replies call on the screens (the screens implement these) ----
// The replies find them in the running scene and reach them through
// dynamic_cast, so the server link never names a screen class.

// The log-in screen: wherever it stands (child 10000 of the start screen,
// a child of a new scene), a refused game log-in frees it again.
class LoginUiLayerReplies {
 public:
  virtual ~LoginUiLayerReplies() = default;
  virtual void setbEnterMenu(bool blocked) = 0;
  virtual void setisEntryGame(bool entering) = 0;
};

// The name screen, child kTag of the running scene: a refused name gives
// its buttons back.
class ChooseNameLayerReplies {
 public:
  static constexpr int kTag = 10120;
  virtual ~ChooseNameLayerReplies() = default;
  virtual void setItemEnabel(bool enabled) = 0;
};

// --- requests ---------------------------------------------------------------

void loginUp();
void loginGameUp();
// `name` is UTF-8 (the name screen's text); it goes as GBK, cut at a
// character boundary to the 32-byte field. Shows the wait overlay first.
void registerGameUp(const char* name, int roleCardId, uint8_t skipGuide);
void reConnectUp(int userId, int key);
void commitNewGuideSetp(int step);

// --- replies ----------------------------------------------------------------

void loginDown(CommandUtilDown& reader, const CCTcpResponse& response);
void loginGameDown(CommandUtilDown& reader, const CCTcpResponse& response);
void reConnectDown(CommandUtilDown& reader, const CCTcpResponse& response);
void reLoginDown(CommandUtilDown& reader, const CCTcpResponse& response);
void loginEntryBattleDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getSeverLogOut(CommandUtilDown& reader, const CCTcpResponse& response);
void registerGameDown(CommandUtilDown& reader, const CCTcpResponse& response);
// A 10001 or 10003 that cannot be acted on: nothing else would end the
// player's wait on the log-in screen, so the connection is closed and its
// loss shows the network dialog.
void logInReplyRefused();

// The replies above, the player record pushes (PlayerPushes.h) and the
// server's texts (MessagePushes.h), for the command index.
const ReplyFamily& sessionReplies();
