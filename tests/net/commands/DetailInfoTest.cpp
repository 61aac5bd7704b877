// The captain-card record of reply 80017 as the detail popup takes it: a
// new record shows nothing, and each field comes from its byte offset in
// the 81-byte card record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/UserCard_V5.h"
#include "net/commands/DetailInfo.h"

namespace {

std::vector<int> fields(const DetailInfo& d) {
  return {d.nCardID, d.nLevel,    d.nUpGrade,      d.nOrderSkillID, d.nHP,           d.nAttack,      d.nPower,
          d.nSpeed,  d.nWeaponID, d.nExtAttrID[0], d.nExtAttrID[1], d.nExtAttrID[2], d.nExtAttrID[3]};
}

void putI32(uint8_t* bytes, int at, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(u >> (8 * k));  // little-endian
}

TEST(DetailInfoTest, ANewRecordShowsNothingButLevelZero) {
  EXPECT_EQ(fields(DetailInfo()), (std::vector<int>{-1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  static_assert(sizeof(DetailInfo) == 13 * 4, "thirteen 32-bit values");
}

TEST(DetailInfoTest, FilledFromTheCardRecordsOffsets) {
  uint8_t bytes[81];
  for (int k = 0; k < 81; ++k) bytes[k] = static_cast<uint8_t>(0xA0 + k % 16);  // noise in every other byte
  putI32(bytes, 4, 20305);                                                      // base card id
  bytes[10] = 3;                                                                // upgrade level
  bytes[11] = 40;                                                               // level
  putI32(bytes, 14, 5000);                                                      // HP
  putI32(bytes, 18, 700);                                                       // attack
  putI32(bytes, 22, 300);                                                       // power
  putI32(bytes, 26, 201);                                                       // weapon
  putI32(bytes, 57, 90);                                                        // speed
  putI32(bytes, 61, 12);                                                        // order skill
  for (int k = 0; k < 4; ++k) putI32(bytes, 65 + 4 * k, 100 + k);
  UserCard_V5 card;
  std::memcpy(static_cast<void*>(&card), bytes, sizeof bytes);
  EXPECT_EQ(fields(DetailInfo::fromCard(card)),
            (std::vector<int>{20305, 40, 3, 12, 5000, 700, 300, 90, 201, 100, 101, 102, 103}));

  putI32(bytes, 26, -1);  // no weapon
  std::memcpy(static_cast<void*>(&card), bytes, sizeof bytes);
  EXPECT_EQ(DetailInfo::fromCard(card).nWeaponID, -1);
}

}  // namespace
