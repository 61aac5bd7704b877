/*
 * Holds the channel id, which stays at the default until set.
 */
#include "net/commands/ChannelId.h"

namespace {

int g_channelId = kDefaultChannelId;

}  // namespace

int getChannelId() {
  return g_channelId;
}

void setChannelId(int channelId) {
  g_channelId = channelId;
}
