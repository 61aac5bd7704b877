#pragma once
// The stage entry request body and the bought-tries push, kept in the
// player state (startBattle, buySenceInfo). Wire = memory, packed
// little-endian.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

// The body of the stage entry request 40006, 32 bytes; reused for fighting
// the stage again and for sweeping.
struct tagStartBattle {
  static constexpr int kSlots = 6;

  wire::Int32 nSceneID;              // 0: the stage
  wire::Int32 nAssistUserID;         // 4: user lending the helper card, -1 none
  wire::Int32 nCardItemID[kSlots];   // 8: the six battle slots (card item ids, -1 empty)

  tagStartBattle() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(tagStartBattle) == 32, "tagStartBattle is the 32-byte request body");
static_assert(offsetof(tagStartBattle, nCardItemID) == 8, "tagStartBattle slots at byte 8");

// Push 40015: stage tries that can be bought, 9 bytes.
struct BuySenceInfo {
  wire::Int32 nSceneID;    // 0: stage whose entries can be bought
  uint8_t cbLeftBuyTime;   // 4: entries that can still be bought today
  wire::Int32 nPrice;      // 5: gold price of one entry

  BuySenceInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(BuySenceInfo) == 9, "BuySenceInfo is the 9-byte push body");
static_assert(offsetof(BuySenceInfo, nPrice) == 5, "BuySenceInfo price at byte 5");
