#pragma once
// The player's own records pushed by the game server after a log-in and
// whenever they change:
//   20001 getUserInfoDown       the 85-byte user record (tagUserInfo)
//   20003 getUserCardInfoDown   (length - 4) / 81 cards (UserCard_V5); after an
//                               admitted log-in it opens the in-game scene
//   20049 getUserExtraInfoDown  the 16-byte extra flags (tagUserExtraInfo)
class CommandUtilDown;
struct CCTcpResponse;

void getUserInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getUserCardInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getUserExtraInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);
