#pragma once
// Reply 20047: the card collection status, 160 bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

struct _UserCardStatus {
  static constexpr int kBonuses = 8;
  static constexpr int kBitBytes = 128;

  // 0: the collection bonuses in hundredths of a percent (HP, hit, critical
  // hit, deflection, toughness, attack, magic resistance, physical resistance).
  wire::Int32 nBonus[kBonuses];
  // 32: bit j (byte j / 8, least significant bit first) set = the base card
  // with handbook number j + 1 is collected.
  uint8_t cbCollected[kBitBytes];

  _UserCardStatus() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

  // False for numbers outside 1 to 1024.
  bool isCollected(int handbookNumber) const {
    const int j = handbookNumber - 1;
    if (j < 0 || j >= kBitBytes * 8) return false;
    return (cbCollected[j / 8] >> (j % 8)) & 1;
  }
};

static_assert(sizeof(_UserCardStatus) == 160, "_UserCardStatus is the 160-byte reply body");
static_assert(offsetof(_UserCardStatus, cbCollected) == 32, "collection bits at byte 32");
