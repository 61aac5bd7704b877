#include "support/DemoCampaignReplies.h"

#include <cstring>
#include <string>

#include "support/BattleRecordBytes.h"
#include "support/DemoWorldState.h"
#include "support/SessionPayloads.h"

namespace testsupport {

namespace {

// Reply 40001: the first two chapters of the packaged chapter table, open.
Bytes chapters() {
  PayloadWriter w(40001);
  for (int id : {101, 102}) w.i32(id).u8(1).zeros(9).u8(id == 101 ? 1 : 8).u8(0);
  return w.bytes();
}

// Reply 40003: the stages of chapter 101, the first cleared, three tries each.
Bytes stages() {
  PayloadWriter w(40003);
  w.i32(101);
  for (int scene = 10101; scene <= 10103; ++scene) w.i32(scene).u8(scene == 10101 ? 1 : 0).i32(3).u8(0);
  return w.bytes();
}

// Reply 40005: two strangers lend their cards.
Bytes strangers() {
  PayloadWriter w(40005);
  for (int i = 0; i < 2; ++i) {
    const std::string name = i == 0 ? "Helper" : "Stranger";
    w.raw(cardRecord(7001 + i, i == 0 ? 40201 : 60101, false, 30 + i)).i32(20001 + i);
    w.u8(static_cast<unsigned>(name.size())).text(name);
  }
  return w.bytes();
}

// The two waves of the stage's fight: the player's three cards (slots
// 0-2) against one enemy. In the first wave the enemy fells card 2 and
// survives; in the second card 1 finishes it, card 2 fighting again only
// when it was revived. Each 40009 carries chapter 101, kind 1 and no
// activity stage after the record.
constexpr int kFelledCard = 2;
Bytes fightWave(int wave, bool revived) {
  using namespace battletest;
  Tables tables;
  std::vector<Bytes> cards = {battletest::card(1, 40101, 3000)};
  if (wave == 1 || revived) cards.push_back(battletest::card(kFelledCard, 10101, 2000));
  cards.push_back(battletest::card(3, 10201, 2000));
  cards.push_back(battletest::card(0, 10101, 5000));
  const uint8_t last = static_cast<uint8_t>(cards.size() - 1);
  const uint8_t own[6] = {0, 1, 2, 255, 255, 255};
  const uint8_t ownWithoutFelled[6] = {0, 255, 1, 255, 255, 255};
  const uint8_t enemy[6] = {last, 255, 255, 255, 255, 255};
  std::memcpy(tables.myFormation, wave == 1 || revived ? own : ownWithoutFelled, 6);
  std::memcpy(tables.enemyFormation, enemy, 6);
  std::vector<Bytes> rounds;
  if (wave == 1)
    rounds = {round({action(10, {target(10, -2500)}), action(0, {target(100, -1500)})})};
  else
    rounds = {round({action(0, {target(102, -6000)})})};
  return PayloadWriter(40009).raw(record(cards, rounds, wave, 2, 0, tables, 20, 300)).i32(101).u8(1).i32(0).bytes();
}

// Reply 40011: won, 300 silver, 45 experience, one goods drop, 20 gold.
Bytes fightResult() {
  PayloadWriter w(40011);
  w.u8(1).i32(300).i32(45).u8(0).i32(101).i32(10101).u8(1).i32(0).u16(0).i32(0);
  w.i32(2).i32(1).u8(0).i32(1);
  return w.i32(20).bytes();
}

}  // namespace

bool answerCampaign(int command, const Bytes&, DemoWorldState& world, std::vector<Bytes>& out) {
  switch (command) {
    case 40000:
      out.push_back(chapters());
      return true;
    case 40002:
      out.push_back(stages());
      return true;
    case 40004:
      out.push_back(strangers());
      return true;
    case 40006:
      // The entry is accepted; the first wave's record follows unasked.
      world.revived = false;
      out.push_back(PayloadWriter(40007).u8(1).bytes());
      out.push_back(fightWave(1, false));
      return true;
    case 40012:
      world.revived = true;
      out.push_back(PayloadWriter(40013).u8(1).i32(kFelledCard).bytes());
      return true;
    case 40008:
      out.push_back(fightWave(2, world.revived));
      return true;
    case 40010:
      out.push_back(fightResult());
      return true;
    default:
      return false;
  }
}

}  // namespace testsupport
