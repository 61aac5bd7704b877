#include "net/commands/SessionRoutes.h"

#include "net/commands/LoginCommands.h"
#include "net/commands/MessagePushes.h"
#include "net/commands/PlayerPushes.h"
#include "net/protocol/ReplyIndex.h"

namespace {

// Minimum: the bytes after the id that the handler needs before it acts.
const ReplyRoute kSessionRoutes[] = {
    NET_REPLY(10001, loginDown, 1 + 16 + 2),     // result, address, port
    NET_REPLY(10003, loginGameDown, 1 + 1 + 4),  // result, empty text, four bytes
    NET_REPLY(10006, reConnectDown, 1),
    NET_REPLY(10007, reLoginDown, 2),
    NET_REPLY(10009, loginEntryBattleDown, 0),
    NET_REPLY(10013, getSeverLogOut, 0),  // an empty one is ignored
    NET_REPLY(10015, registerGameDown, 0),
    NET_REPLY(20001, getUserInfoDown, 85),
    NET_REPLY(20003, getUserCardInfoDown, 0),  // an empty card list is a list
    NET_REPLY(20049, getUserExtraInfoDown, 16),
    NET_REPLY(100003, getSystemMessage, 0),
    NET_REPLY(100005, getBroadcastSystemMessage, 0),
};

}  // namespace

const ReplyFamily& sessionReplies() {
  static const ReplyFamily family = replyFamily("session", kSessionRoutes);
  return family;
}
