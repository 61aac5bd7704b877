#pragma once
// The demo game server's weapons: the player's weapon list, the upgrade,
// carrying a weapon and selling.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWorldState;

// Push 20009: every weapon the player holds.
Bytes demoWeaponList(const DemoWorldState& world);

// Fills `out` and answers true when `command` is one of the weapons'.
bool answerWeapons(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
