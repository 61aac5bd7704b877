#include "support/DemoArenaReplies.h"

#include <cstring>

#include "support/BattleRecordBytes.h"
#include "support/DemoGameServer.h"
#include "support/DemoWorldState.h"
#include "support/SessionPayloads.h"

namespace testsupport {

namespace {

// The arena rows (83 bytes): each ranking record and 20 bytes the client
// leaves alone.
Bytes rows(int reply) {
  PayloadWriter w(reply);
  for (const DemoRival& r : demoRivals()) {
    putDemoRankRecord(w, r);
    w.zeros(20);
  }
  return w.bytes();
}

// A battle-record row (122 bytes): the player beat Rival49.
void putBattleRow(PayloadWriter& w, int id) {
  w.i32(id)
      .i32(DemoGameServer::kUserId)
      .zeros(4)
      .u8(1)
      .raw(fixedText("2026-01-05 09:00", 20))
      .i32(40101)
      .raw(fixedText("Demo", 28))
      .i32(0xFFFFFF)
      .raw(fixedText("Rival49", 28))
      .i32(0xFFFFFF)
      .u8(0)
      .zeros(20);
}

}  // namespace

const std::vector<DemoRival>& demoRivals() {
  // The player at rank 50 between two rivals above and one below.
  static const std::vector<DemoRival> rivals = {{48, 20048, "Rival48", 60101, 420, 5200},
                                                {49, 20049, "Rival49", 40201, 380, 4100},
                                                {50, DemoGameServer::kUserId, "Demo", 40101, 300, 3000},
                                                {51, 20051, "Rival51", 10301, 250, 2500}};
  return rivals;
}

void putDemoRankRecord(PayloadWriter& w, const DemoRival& r) {
  w.i32(r.rank)
      .i32(r.userId)
      .raw(fixedText(r.name, 28))
      .i32(0xFFFFFF)
      .i32(r.captain)
      .u8(0)
      .u8(0)
      .zeros(4)
      .i32(r.score)
      .i32(r.power)
      .zeros(4)
      .u8(1);
}

// Two purchases left, both rewards taken, a ranking reward of 100 points
// and 2 fragments.
Bytes demoRingInfo(int reply, int rank, int score, int attacks) {
  return PayloadWriter(reply).i32(rank).i32(score).u8(attacks).u8(2).u8(1).u8(1).zeros(8).i32(100).i32(2).bytes();
}

Bytes demoArenaRecord() {
  using namespace battletest;
  Tables tables;
  const uint8_t own[6] = {0, 255, 255, 255, 255, 255};
  const uint8_t enemy[6] = {1, 255, 255, 255, 255, 255};
  std::memcpy(tables.myFormation, own, 6);
  std::memcpy(tables.enemyFormation, enemy, 6);
  return record({battletest::card(1, 40101, 3000), battletest::card(0, 40201, 2000)},
                {round({action(0, {target(100, -2500)})})}, 1, 1, 0, tables, 0, 0);
}

bool answerArena(int command, const Bytes&, DemoWorldState& world, std::vector<Bytes>& out) {
  switch (command) {
    case 80002:
      out.push_back(demoRingInfo(80003, 50, 300, world.arenaAttacksLeft));
      return true;
    case 80004:
      out.push_back(rows(80005));
      return true;
    case 80000:
      out.push_back(rows(80001));
      return true;
    case 80006:  // a challenge: won, 10 points
      if (world.arenaAttacksLeft > 0) --world.arenaAttacksLeft;
      out.push_back(PayloadWriter(80007).u8(1).raw(demoArenaRecord()).i32(10).bytes());
      return true;
    case 160010:  // a player's battle records (arena, cross-server): one
    case 160016: {
      PayloadWriter w(command + 1);
      putBattleRow(w, 1);
      out.push_back(w.bytes());
      return true;
    }
    case 160012:  // a record's replay
    case 160018:
      out.push_back(PayloadWriter(command + 1).raw(demoArenaRecord()).bytes());
      return true;
    default:
      return false;
  }
}

}  // namespace testsupport
