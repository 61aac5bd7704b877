#pragma once
// The demo game server's shop: the capacity prices and purchases, the
// mall's offers and the lottery.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWorldState;

// Fills `out` and answers true when `command` is one of the shop's.
bool answerShop(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
