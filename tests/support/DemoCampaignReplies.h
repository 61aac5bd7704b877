#pragma once
// The demo game server's campaign: the chapter list, the stages of the
// first chapter, the helper choice, the stage's two-wave fight with or
// without a revive between the waves, and its result.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWorldState;

// Fills `out` and answers true when `command` is the campaign's.
bool answerCampaign(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
