#pragma once
// The outcome of the last fight or sweep (replies 40011 and 40027): the result header and the
// drops, the client's own gold and sweep-token entries appended after the server's.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/WireField.h"

// One drop, 13 bytes.
struct DropItem {
  wire::Int32 nType;   // 0: 1 card, 2 goods, 3 card fragment, 4 weapon, 5 weapon fragment;
                       //    6 gold and 9 sweep tokens are added by the client
  wire::Int32 nID;     // 4: base card, goods, fragment or weapon id; -1 on the client's entries
  uint8_t cbReserved;  // 8: not interpreted (0xFF on the client's entries)
  wire::Int32 nCount;  // 9

  DropItem() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(DropItem) == 13, "DropItem is the 13-byte wire record");
static_assert(offsetof(DropItem, cbReserved) == 8 && offsetof(DropItem, nCount) == 9,
              "DropItem field offsets");

// The result header, 29 bytes.
struct BattleResult {
  uint8_t cbWin;             // 0: 1 won
  wire::Int32 nSilver;       // 1: silver gained (the result screens' reading)
  wire::Int32 nExp;          // 5: player experience gained
  uint8_t cbLevelUp;         // 9: 1 when the player levelled up
  wire::Int32 nCopyID;       // 10: chapter id of the fight
  wire::Int32 nSceneID;      // 14
  uint8_t cbDropCount;       // 18: drop entries that follow on the wire
  wire::Int32 nGiftMailID;   // 19: gift mail claimed by the result screen; <= 0 none
  wire::UInt16 nExtraKind;   // 23: extra reward kind (6 gold, 7 silver; 0 none)
  wire::Int32 nExtraAmount;  // 25

  BattleResult() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(BattleResult) == 29, "BattleResult is the 29-byte wire record");
static_assert(offsetof(BattleResult, nExp) == 5 && offsetof(BattleResult, nCopyID) == 10 &&
                  offsetof(BattleResult, cbDropCount) == 18 && offsetof(BattleResult, nGiftMailID) == 19 &&
                  offsetof(BattleResult, nExtraKind) == 23 && offsetof(BattleResult, nExtraAmount) == 25,
              "BattleResult field offsets");

struct AttackResult {
  std::vector<DropItem> dropItems;
  BattleResult battleResult;  // zeroed
};
