#pragma once
// The server's texts for everyone:
//   100003 getSystemMessage           a ticker message (GBK, to the end)
//   100005 getBroadcastSystemMessage  a broadcast with colour markup (GBK, to
//                                     the end): for the drop-down banner and,
//                                     as plain text, a system line of the chat
class CommandUtilDown;
struct CCTcpResponse;

// The chat keeps the newest lines only.
constexpr int kChatListMax = 50;

void getSystemMessage(CommandUtilDown& reader, const CCTcpResponse& response);
void getBroadcastSystemMessage(CommandUtilDown& reader, const CCTcpResponse& response);
