#pragma once
// The demo game server's tasks: the player's task list and a reward
// claimed; the sign-in calendar, today signed on the first asking.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWorldState;

// Fills `out` and answers true when `command` is one of the tasks'.
bool answerTasks(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
