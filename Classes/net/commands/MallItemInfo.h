#pragma once
// A mall item of reply 11001, 204 bytes. Wire = memory, packed
// little-endian; the texts are GBK as received and may fill their fields
// (read them with wire::textOf).
#include <cstddef>
#include <cstring>

#include "core/WireField.h"

struct MallItemInfo {
  wire::Int32 nGold;   // 0: gold the item gives
  wire::Int32 nPrice;  // 4: price in yuan
  wire::Int32 nType;   // 8: product kind, picks the mall category
  char szBonus[128];   // 12: bonus text, 0-padded
  char szPayCode[32];  // 140: the payment channel's pay code for the item
  char szName[32];     // 172: item name

  MallItemInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(MallItemInfo) == 204, "MallItemInfo is the 204-byte wire record");
static_assert(offsetof(MallItemInfo, szBonus) == 12 && offsetof(MallItemInfo, szPayCode) == 140 &&
                  offsetof(MallItemInfo, szName) == 172,
              "MallItemInfo field offsets");
