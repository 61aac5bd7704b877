#pragma once
// A helper candidate as the assist choice lists it, 48 bytes, zero-filled
// when made: the choice panel fills one per friend or recommended stranger
// and hands it to its row (BtnAssistCard). The name field is 32 bytes, but a
// name uses at most 28 of them: the last four carry the name's colour, a
// server colour 0x00BBGGRR, as in the friend records the name is copied from.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/WireField.h"

struct AssistFriendData {
  static constexpr std::size_t kNameBytes = 28;

  wire::Int32 nUserID;      // 0
  wire::Int32 nCardItemID;  // 4
  wire::Int32 nCardID;      // 8: base card id of the candidate's card
  uint8_t cbLevel;          // 12: card level
  uint8_t cbHelpCount;      // 13: the friend's help count, 0 for strangers
  uint8_t cbUpGrade;        // 14: evolve grade
  uint8_t cbFriend;         // 15: 1 a friend, 0 a recommended stranger
  char szName[32];          // 16: UTF-8, 0-terminated; bytes 28-31 the colour (offset 44)

  AssistFriendData() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

  // The name: the bytes before its closing 0, never reaching into the colour.
  std::string_view name() const { return std::string_view(szName, strnlen(szName, kNameBytes)); }
  int32_t nameColor() const {
    int32_t c;
    std::memcpy(&c, szName + kNameBytes, sizeof c);
    return c;
  }
  void setNameColor(int32_t c) { std::memcpy(szName + kNameBytes, &c, sizeof c); }
};

static_assert(sizeof(AssistFriendData) == 48, "AssistFriendData is the 48-byte row record");
static_assert(offsetof(AssistFriendData, nCardID) == 8 && offsetof(AssistFriendData, cbLevel) == 12 &&
                  offsetof(AssistFriendData, cbFriend) == 15 && offsetof(AssistFriendData, szName) == 16,
              "AssistFriendData field offsets");
