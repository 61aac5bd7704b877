#pragma once
// The demo game server's weapons: the player's weapon list, the upgrade,
// carrying a weapon and selling.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWeapon;
struct DemoWorldState;

// Reply `reply` listing `weapons` as 12-byte records (item, weapon, exp).
Bytes demoWeaponRecords(int reply, const std::vector<DemoWeapon>& weapons);
// Push 20009: every weapon the player holds.
Bytes demoWeaponList(const DemoWorldState& world);

// Fills `out` and answers true when `command` is one of the weapons'.
bool answerWeapons(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
