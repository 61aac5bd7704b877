#pragma once
// One fragment entry of the player (replies 20025 and 20027), 12 bytes. Wire = memory.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

struct tagFragInfo {
  wire::Int32 nID;          // 0: entry id, the key of the holder's lookups by entry
  wire::Int32 nCardFragID;  // 4: row of the card- or weapon-fragment table
  wire::Int32 nCount;       // 8: fragments owned

  tagFragInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(tagFragInfo) == 12, "tagFragInfo is the 12-byte wire record");
static_assert(offsetof(tagFragInfo, nCardFragID) == 4 && offsetof(tagFragInfo, nCount) == 8,
              "tagFragInfo field offsets");
