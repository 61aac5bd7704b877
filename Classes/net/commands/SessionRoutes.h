#pragma once
// The replies and pushes of the log-in and session commands, for the
// command index.
struct ReplyFamily;

const ReplyFamily& sessionReplies();
