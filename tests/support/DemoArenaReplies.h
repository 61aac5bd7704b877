#pragma once
// The demo game server's arena: the player's ring record, the rivals, the
// ranking, a challenge's one-wave fight, the player's battle records and a
// record's replay.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWorldState;

// Fills `out` and answers true when `command` is one of the arena's.
bool answerArena(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
