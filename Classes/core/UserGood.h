#pragma once
// One goods entry of the player (push 20035), 12 bytes: evolution materials (goods ids 1 to
// 30) and the ascension pill (31). Wire = memory.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

struct UserGood {
  wire::Int32 nReserved;  // 0: not interpreted
  wire::Int32 nGoodsID;   // 4
  wire::Int32 nCount;     // 8: how many the player owns

  UserGood() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(UserGood) == 12, "UserGood is the 12-byte wire record");
static_assert(offsetof(UserGood, nGoodsID) == 4 && offsetof(UserGood, nCount) == 8, "UserGood field offsets");
