/*
 * Carries the world chat between the server, the chat list in GlobalUserData and whichever of the
 * hub or chat popup can show it. Requests go out with the resend flag set. Replies first update
 * the stored state, where they have any to update, and then look up the popup or the hub afresh,
 * so a closed panel costs nothing but the display. The flag bNewChat links the two sides: a notice
 * sets it while the popup is closed, and a history that arrives with the popup open clears it.
 */
#include "net/commands/ChatCommands.h"

#include <cstring>

#include "core/ChatRecords.h"
#include "core/GlobalUserData.h"
#include "core/TextCut.h"
#include "net/protocol/AnalyPackange.h"
#include "net/protocol/CommandUtilDown.h"
#include "net/protocol/CommandUtilUp.h"
#include "net/protocol/HandlerHelpers.h"
#include "net/commands/MessagePushes.h"
#include "net/protocol/ReplyIndex.h"
#include "net/protocol/RequestHelpers.h"
#include "trestle/nodes/Node.h"

namespace {

// The chat popup when the hub shows with it open, else null.
trestle::Node* openChatPopup() {
  trestle::Node* hub = AnalyPackange::getcurrLayer(MainMenuLayerReplies::kPanelId);
  return hub ? hub->getChildByTag(ChatLayerReplies::kTag) : nullptr;
}

// The hub when it shows with the chat popup closed, else null.
MainMenuLayerReplies* hubWithChatClosed() {
  trestle::Node* hub = AnalyPackange::getcurrLayer(MainMenuLayerReplies::kPanelId);
  // An open popup and an absent hub both give null, so callers need one test before touching the
  // badge.
  if (!hub || hub->getChildByTag(ChatLayerReplies::kTag)) return nullptr;
  return dynamic_cast<MainMenuLayerReplies*>(hub);
}

}  // namespace

void keepChatLine(const ChatInfo_V1& line) {
  std::vector<ChatInfo_V1>& lines = GlobalUserData::getInstance()->chatList;
  // The list runs from oldest at the front to newest at the back, so the line to drop is the
  // first. Dropping before appending keeps a full list at kChatListMax.
  if (lines.size() >= static_cast<size_t>(kChatListMax)) lines.erase(lines.begin());
  lines.push_back(line);
}

// ---------------------------------------------------------------------------
// [SECTION] Requests

void getChatTimeUp() {
  request::send(220000, {}, true);
}
void getChatListInfoUp() {
  request::send(220002, {}, true);
}

bool sendChatInfoUp(const char* gbk, int length) {
  // Stays 0 for a null pointer or a length of 0 or less; the request is still sent, with an empty
  // message.
  size_t n = 0;
  if (gbk && length > 0) {
    n = strnlen(gbk, static_cast<size_t>(length));
    // Cuts on a character boundary: 63 single-byte characters followed by a two-byte one make 65
    // bytes, and 63 of them are sent.
    n = gbkPrefixLength(gbk, n, kChatMessageBytes);
  }
  CommandUtilUp up;
  up.appendInt(220004);
  up.appendBytes(gbk, static_cast<int>(n));
  return up.appendSendData(true);
}

// ---------------------------------------------------------------------------
// [SECTION] Replies

void getChatTimeDown(CommandUtilDown& reader, const CCTcpResponse&) {
  GlobalUserData* g = GlobalUserData::getInstance();
  g->freeChatCount = reader.analGetInt();
  if (auto* chat = dynamic_cast<ChatLayerReplies*>(openChatPopup())) chat->getChatTime(g->freeChatCount);
}

void getChatListInfoDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int lines = reader.forEachRecord(static_cast<int>(sizeof(ChatInfo)), [](const char* bytes, int) {
    ChatInfo line;
    std::memcpy(static_cast<void*>(&line), bytes, sizeof line);
    keepChatLine(ChatInfo_V1(line));
  });
  // An empty history leaves both bNewChat and the panels as they were.
  if (lines == 0) return;
  if (trestle::Node* popup = openChatPopup()) {
    GlobalUserData::getInstance()->bNewChat = false;
    if (auto* chat = dynamic_cast<ChatLayerReplies*>(popup)) chat->getChatListDown();
  } else if (auto* hub = hubWithChatClosed()) {
    hub->freshNewNtoChat();
  }
}

void sendChatInfoDown(CommandUtilDown& reader, const CCTcpResponse&) {
  const int result = reply::readResult(reader);
  // Has to be read after the result byte, popup or not, as the payload holds them in that order.
  const int freeLeft = reader.analGetInt();  // shown, not stored
  if (auto* chat = dynamic_cast<ChatLayerReplies*>(openChatPopup())) {
    chat->getChatTime(freeLeft);
    chat->getSendChatDown(result);
  }
}

void getChatInfoNotice(CommandUtilDown&, const CCTcpResponse&) {
  if (auto* hub = hubWithChatClosed()) {
    GlobalUserData::getInstance()->bNewChat = true;
    hub->freshNewNtoChat();
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Routes

namespace {

// 220005 needs 5 bytes: the result byte and the 4-byte count.
const ReplyRoute kChatReplies[] = {
    NET_REPLY(220001, getChatTimeDown, 4),
    NET_REPLY(220003, getChatListInfoDown, 0),
    NET_REPLY(220005, sendChatInfoDown, 5),
    NET_REPLY(220007, getChatInfoNotice, 0),
};

}  // namespace

const ReplyFamily& chatReplies() {
  static const ReplyFamily family = replyFamily("chat", kChatReplies);
  return family;
}
