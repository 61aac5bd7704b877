#pragma once
// The world chat: the free messages left today, the chat history, sending a
// line, and the server's notice that new lines wait. The chat popup is the
// child ChatLayerReplies::kTag (1019) of the hub panel 65 while it is open.
//
// Requests (after the 32-bit command id; all kept for resending):
//   220000 getChatTimeUp       nothing
//   220002 getChatListInfoUp   nothing
//   220004 sendChatInfoUp      the message in GBK, at most 64 bytes, cut at a
//                              character boundary; no closing 0, no length field
//
// Replies (the reader stands after the command id):
//   220001 getChatTimeDown     i32 free messages left -> freeChatCount, the popup
//   220003 getChatListInfoDown n x 119-byte ChatInfo, kept as ChatInfo_V1 (the newest
//                              kChatListMax lines) -> the hub's badge or the popup
//   220005 sendChatInfoDown    u8 result, i32 free messages left (not stored) -> the popup
//   220007 getChatInfoNotice   (push) nothing read -> the hub's badge while the popup
//                              is closed
#include <cstdint>

#include "control/PanelIds.h"

class CommandUtilDown;
struct CCTcpResponse;
struct ChatInfo_V1;
struct ReplyFamily;

// The longest message the server takes.
constexpr int kChatMessageBytes = 64;

// --- what the replies call on the hub and the popup ------------------------

// The hub; it holds the chat popup as child ChatLayerReplies::kTag.
class MainMenuLayerReplies {
 public:
  static constexpr int kPanelId = PanelId::MainMenuLayer;
  virtual ~MainMenuLayerReplies() = default;
  // New chat lines wait: refreshes the chat badge.
  virtual void freshNewNtoChat() = 0;
  // A ticker message arrived (100003, MessagePushes.h): starts the ticker
  // unless it runs.
  virtual void startBroadCastTime() = 0;
};

// The chat popup, child kTag of the hub panel.
class ChatLayerReplies {
 public:
  static constexpr int kTag = 1019;
  virtual ~ChatLayerReplies() = default;
  virtual void getChatTime(int freeLeft) = 0;
  virtual void getSendChatDown(int result) = 0;
  // The player state's chat list changed (220003, and the system line of a
  // broadcast 100005).
  virtual void getChatListDown() = 0;
};

// --- the chat list --------------------------------------------------------------

// Appends a line to the player state's chat list, first dropping the oldest
// when it holds kChatListMax lines.
void keepChatLine(const ChatInfo_V1& line);

// --- requests -----------------------------------------------------------------

void getChatTimeUp();
void getChatListInfoUp();
// `gbk` holds `length` bytes (or fewer, up to a 0); at most the first
// kChatMessageBytes of them go, never half a character. Whether the request
// went to the connection.
bool sendChatInfoUp(const char* gbk, int length);

// --- replies ------------------------------------------------------------------

void getChatTimeDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getChatListInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);
void sendChatInfoDown(CommandUtilDown& reader, const CCTcpResponse& response);
void getChatInfoNotice(CommandUtilDown& reader, const CCTcpResponse& response);

// The replies above, for the command index.
const ReplyFamily& chatReplies();
