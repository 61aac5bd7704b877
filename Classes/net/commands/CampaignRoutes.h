#pragma once
// The replies and pushes of the campaign, activity chapter and battle
// commands, for the command index (one family each).
struct ReplyFamily;

const ReplyFamily& campaignReplies();
const ReplyFamily& activityReplies();
const ReplyFamily& battleReplies();
