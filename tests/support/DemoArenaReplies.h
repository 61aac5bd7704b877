#pragma once
// The demo game server's arena: the player's ring record, the rivals, the
// ranking, a challenge's one-wave fight, the player's battle records and a
// record's replay.
#include <vector>

#include "support/PeerBytes.h"

namespace testsupport {

struct DemoWorldState;

// The arena's players, the demo player among them (rank 50).
struct DemoRival {
  int rank;
  int userId;
  const char* name;
  int captain;  // base card of the sample table
  int score;
  int power;
};
const std::vector<DemoRival>& demoRivals();

// The 63-byte ranking record of a player (the arena rows add 20 bytes).
void putDemoRankRecord(PayloadWriter& w, const DemoRival& rival);
// A one-wave fight won in one blow: the player's captain against the
// rival's (a challenge's record and every replay's).
Bytes demoArenaRecord();
// Reply 80003 / 160003: a ring record of `rank` and `score` with
// `attacks` left.
Bytes demoRingInfo(int reply, int rank, int score, int attacks);

// Fills `out` and answers true when `command` is one of the arena's.
bool answerArena(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out);

}  // namespace testsupport
