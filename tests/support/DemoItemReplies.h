#pragma once
// The demo game server's items: the player's card and weapon fragments,
// composing a card of fragments and decomposing a card into universal
// fragments; the evolution materials and their sale.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWorldState;

// Push 20035: the evolution materials the player holds.
Bytes demoGoodsList(const DemoWorldState& world);

// Fills `out` and answers true when `command` is one of the items'.
bool answerItems(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
