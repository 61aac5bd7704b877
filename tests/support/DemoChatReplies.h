#pragma once
// The demo game server's world chat: the free messages left, the history
// and a message sent.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWorldState;

// Fills `out` and answers true when `command` is one of the chat's.
bool answerChat(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
