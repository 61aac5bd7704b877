#pragma once
// Reply 11003: the daily buy limits and gold prices, seventeen
// little-endian 32-bit values (68 bytes), counted from 0:
//   0 five card-bag slots        1 five weapon-bag slots     2 five friend places
//   3 one stamina purchase       4 the third battle speed    5 150,000 silver
//   6 500,000 silver             7 day count shown with the third speed
//   8 1,200,000 silver           9 3,000,000 silver          10 five card-warehouse places
//   11 five weapon-warehouse places  12 a card replacement draw  13 a weapon replacement draw
//   14 an order-skill re-roll    15 one chat message beyond the free ones  16 ten clearing tokens
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

struct CapacityInfo {
  static constexpr int kValues = 17;

  wire::Int32 nValue[kValues];

  CapacityInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(CapacityInfo) == 68, "CapacityInfo is the 68-byte reply body");
