#pragma once
// The demo game server's activities: the activities hub's four values,
// the cross-server arena (the player's record, rivals, ranking, district
// ranking, a challenge) and the hero leaderboards.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWorldState;

// Fills `out` and answers true when `command` is one of the activities'.
bool answerCross(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
