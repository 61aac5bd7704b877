#pragma once
// The distribution channel this build is published through: the log-in
// commands (10000, 10002, 10004) tell the server. A build setting like the
// charge type; the server knows the values.
constexpr int kDefaultChannelId = 0;

// The configured channel id (kDefaultChannelId unless a build set another).
int getChannelId();
// A build's choice, made before the first log-in (and by tests).
void setChannelId(int channelId);
