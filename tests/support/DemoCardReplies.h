#pragma once
// The demo game server's cards: the player's card list, the captain, the
// line-up and selling.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWorldState;

// Push 20003: every card the player holds.
Bytes demoCardList(const DemoWorldState& world);

// Fills `out` and answers true when `command` is one of the cards'.
bool answerCards(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
