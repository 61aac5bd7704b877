#include "net/commands/CampaignRoutes.h"

#include "net/commands/ActivityCommands.h"
#include "net/commands/BattleCommands.h"
#include "net/commands/CampaignCommands.h"
#include "net/protocol/ReplyIndex.h"

namespace {

// Minimum: the bytes after the id that the handler needs before it acts.
const ReplyRoute kCampaignRoutes[] = {
    NET_REPLY(40001, getUserCopyInfoDown, 0), NET_REPLY(40003, getDuserSceneDown, 4),  // the chapter id
    NET_REPLY(40005, getAssistFriendCardDown, 0),
    NET_REPLY(40015, getBuySenceTimesDown, 0),  // an empty push changes nothing
};

const ReplyRoute kActivityRoutes[] = {
    NET_REPLY(40017, getTaskCopyListDown, 0),
    NET_REPLY(40019, getTaskSceneDown, 4),                     // the chapter id
    NET_REPLY(40021, getTaskCopyContentDown, 4 + 64 + 4 + 1),  // up to the description
    NET_REPLY(40025, getTaskSceneContentDown, 0),
};

const ReplyRoute kBattleRoutes[] = {
    NET_REPLY(40007, entryBattleDown, 1),
    NET_REPLY(40009, startBattleDown, 0),  // the record reader checks its own length
    NET_REPLY(40011, endBattleDown, 29),   // the result header
    NET_REPLY(40013, reviveCardDown, 1 + 4),
    NET_REPLY(40027, startSceneSweepDown, 1),
};

}  // namespace

const ReplyFamily& campaignReplies() {
  static const ReplyFamily family = replyFamily("campaign", kCampaignRoutes);
  return family;
}

const ReplyFamily& activityReplies() {
  static const ReplyFamily family = replyFamily("activity", kActivityRoutes);
  return family;
}

const ReplyFamily& battleReplies() {
  static const ReplyFamily family = replyFamily("battle", kBattleRoutes);
  return family;
}
