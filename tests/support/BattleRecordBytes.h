#pragma once
// Battle records on the wire for the tests, written byte by byte from the
// layout (not with the client's reader), and the way back from a held
// BattleInfo to its wire form, so that a record read and written again can
// be compared with what was sent.
#include <cstdint>
#include <vector>

#include "net/commands/BattleInfo.h"
#include "support/PeerBytes.h"

namespace battletest {

using testsupport::Bytes;

inline void put8(Bytes& out, int v) {
  out.push_back(static_cast<uint8_t>(v));
}
inline void put32(Bytes& out, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}
inline void append(Bytes& out, const Bytes& more) {
  out.insert(out.end(), more.begin(), more.end());
}

// A 30-byte card; bytes 18-29 carry a pattern so that they are seen to be kept.
inline Bytes card(int itemId, int cardId, int maxHp, int attackType = 1, int big = 0) {
  Bytes b;
  put32(b, itemId);
  put32(b, cardId);
  put8(b, 30);
  put8(b, attackType);
  put8(b, 2);
  put8(b, 10);
  put8(b, big);
  put8(b, 0);
  put32(b, maxHp);
  for (int i = 0; i < 12; ++i) put8(b, 0xA0 + i);
  return b;
}

// A 13-byte target: code = side x 100 + position x 10 + crit x 2 + miss.
inline Bytes target(int code, int hp, int anger = 5, int weaponEffect = 0, int second = 0) {
  Bytes b;
  put8(b, code);
  put32(b, hp);
  put8(b, anger);
  put8(b, weaponEffect);
  put8(b, 0x77);
  put8(b, second ? 1 : 0);
  put32(b, second);
  return b;
}

inline Bytes status(int code, int rest = 0) {
  return Bytes{static_cast<uint8_t>(code), static_cast<uint8_t>(rest)};
}

// An action; the counts are the list sizes.
inline Bytes action(int actor, const std::vector<Bytes>& targets, const std::vector<Bytes>& statuses = {},
                    int anger = 25, int statusValue = 0, int hpAfter = 0) {
  Bytes b;
  put8(b, actor);
  put8(b, anger);
  put8(b, 1);
  put8(b, 0);
  put8(b, 2);
  put32(b, statusValue);
  put32(b, hpAfter);
  put8(b, static_cast<int>(targets.size()));
  for (const Bytes& t : targets) append(b, t);
  put8(b, static_cast<int>(statuses.size()));
  for (const Bytes& s : statuses) append(b, s);
  return b;
}

inline Bytes round(const std::vector<Bytes>& actions) {
  Bytes b;
  put8(b, static_cast<int>(actions.size()));
  for (const Bytes& a : actions) append(b, a);
  return b;
}

struct Tables {
  uint8_t myFormation[6] = {0, 1, 255, 255, 255, 255};
  uint8_t enemyFormation[6] = {2, 255, 255, 255, 255, 255};
  uint8_t myAnger[6] = {10, 20, 0, 0, 0, 0};
  uint8_t enemyAnger[6] = {30, 0, 0, 0, 0, 0};
};

inline Bytes record(const std::vector<Bytes>& cards, const std::vector<Bytes>& rounds, int wave = 1,
                    int waves = 3, int revives = 0, const Tables& tables = Tables(), int gold = 120,
                    int silver = 450) {
  Bytes b;
  put8(b, wave);
  put8(b, waves);
  put8(b, revives);
  put8(b, static_cast<int>(cards.size()));
  for (const Bytes& c : cards) append(b, c);
  for (const uint8_t* t : {tables.myFormation, tables.enemyFormation, tables.myAnger, tables.enemyAnger})
    b.insert(b.end(), t, t + 6);
  put8(b, static_cast<int>(rounds.size()));
  for (const Bytes& r : rounds) append(b, r);
  for (int i = 0; i < 6; ++i) put32(b, i == 0 ? 1 : -1);
  put32(b, gold);
  put32(b, silver);
  return b;
}

// A small valid record: two cards of the player against one enemy, one round.
inline Bytes smallRecord(int wave = 1, int waves = 3) {
  return record({card(901, 60101, 3000), card(902, 40101, 2000), card(0, 10101, 1000)},
                {round({action(0, {target(100, -300)}), action(10, {target(0, -50), target(10, -60)})})},
                wave, waves);
}

// The wire form of a held record: only the counted entries of each list.
inline Bytes wireOf(const BattleInfo& r) {
  Bytes b;
  const uint8_t* head = &r.cbCurrentWave;
  b.insert(b.end(), head, head + 4);
  const uint8_t* cards = reinterpret_cast<const uint8_t*>(r.cards);
  b.insert(b.end(), cards, cards + 30 * r.cbCardCount);
  for (const uint8_t* t : {r.myFormation, r.enemyFormation, r.myAnger, r.enemyAnger})
    b.insert(b.end(), t, t + 6);
  put8(b, r.cbRoundCount);
  for (int i = 0; i < r.cbRoundCount; ++i) {
    const BattleRound& round = r.rounds[i];
    put8(b, round.cbActionCount);
    for (int k = 0; k < round.cbActionCount; ++k) {
      const BattleAction& a = round.actions[k];
      const uint8_t* p = reinterpret_cast<const uint8_t*>(&a);
      b.insert(b.end(), p, p + 14);
      const uint8_t* t = reinterpret_cast<const uint8_t*>(a.targets);
      b.insert(b.end(), t, t + 13 * a.cbTargetCount);
      put8(b, a.cbStatusChangeCount);
      const uint8_t* s = reinterpret_cast<const uint8_t*>(a.statuses);
      b.insert(b.end(), s, s + 2 * a.cbStatusChangeCount);
    }
  }
  for (int i = 0; i < 6; ++i) put32(b, r.nDropMarker[i]);
  put32(b, r.nGold);
  put32(b, r.nSilver);
  return b;
}

}  // namespace battletest
