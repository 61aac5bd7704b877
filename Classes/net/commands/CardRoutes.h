#pragma once
// The replies and pushes of the card, weapon, goods and fragment commands,
// for the command index (one family each).
struct ReplyFamily;

const ReplyFamily& cardReplies();
const ReplyFamily& weaponReplies();
const ReplyFamily& goodsReplies();
const ReplyFamily& fragReplies();
