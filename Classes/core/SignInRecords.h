#pragma once
// Reply 14001: the sign-in header and its day entries. Wire = memory,
// packed little-endian; texts GBK as received.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

// The sign-in header, 134 bytes.
struct UserSignInInfo {
  wire::UInt16 nActivity;     // 0: with nSignedDays, 0 and 0 mean no sign-in activity
  wire::UInt16 nSignedDays;   // 2: days already signed
  wire::UInt16 nDayCount;     // 4: day entries that follow
  char szDescribe[128];       // 6: GBK, closed with 0 only when shorter

  UserSignInInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(UserSignInInfo) == 134, "UserSignInInfo is the 134-byte header");

// One sign-in day, 84 bytes.
struct SignInInfo {
  uint8_t cbReserved0[2];   // 0: not interpreted
  wire::UInt16 nDay;        // 2: day number
  wire::Int32 nIconID;      // 4: icon id of the reward
  uint8_t cbReserved1[6];   // 8: not interpreted
  wire::Int32 nAmount;      // 14: reward amount
  uint8_t cbReserved2[2];   // 18: not interpreted
  char szText[64];          // 20: the day's text, GBK

  SignInInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(SignInInfo) == 84, "SignInInfo is the 84-byte day entry");
static_assert(offsetof(SignInInfo, nAmount) == 14 && offsetof(SignInInfo, szText) == 20, "SignInInfo offsets");
