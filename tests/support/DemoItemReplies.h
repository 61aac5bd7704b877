#pragma once
// The demo game server's items: the player's card and weapon fragments,
// composing a card of fragments and decomposing a card into universal
// fragments.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWorldState;

// Fills `out` and answers true when `command` is one of the items'.
bool answerItems(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
