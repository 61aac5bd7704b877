#pragma once
// The rules of the line-up confirmation before a fight, apart from the
// screen: where the six battle slots rest on the formation grid, when the
// sweep is offered, and the texts of the refusals.
#include "trestle/base/Geometry.h"

namespace confirmarmy {

// A stage entry or sweep refused (replies 40007, 40027) for one of these
// the panel makes an offer; the others are plain texts.
constexpr int kCardBagFull = 15;
constexpr int kWeaponBagFull = 16;
constexpr int kSweepTokensShort = 20;
// A challenge refused as this code (80007, 160007 result + 2) offers to
// pay for another attempt.
constexpr int kAttemptsSpent = 13;

// Slots 0 to 2 in the upper row, 3 to 5 below, in columns at 1/6, 3/6 and
// 5/6 of the grid's width.
trestle::Point slotHome(int slot, trestle::Size grid);

// The sweep goes with a campaign stage only: a stage of kind 1, 3 or 5
// reached through the helper choice. The arena's records carry no stage.
bool offersSweep(int returnPanel, int chapterKind);

// The plain refusal of a stage entry or sweep (the offers excepted).
const char* entryRefusalText(int code);
// The refusal of an arena or cross-server challenge.
const char* challengeRefusalText(int code);

}  // namespace confirmarmy
