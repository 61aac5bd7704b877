#pragma once
// Mail records: a mail header (60001) and one attachment of a mail (60003). Wire = memory,
// packed little-endian.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

// A mail header, 325 bytes. The sender name is converted to UTF-8 on receipt; the mail text
// travels as its sender typed it and is shown as received. The date and the text may fill
// their fields without a closing 0: read them with wire::textOf.
struct UserMailInfo {
  wire::Int32 nMailID;     // 0
  wire::Int32 nSendID;     // 4: sender's user id (replies go to it)
  uint8_t reserved8[6];    // 8
  uint8_t cbRead;          // 14: 0 unread; the detail screen sets 1
  wire::Int32 nLeftDay;    // 15: days before the mail expires
  char szDate[17];         // 19: date and time sent
  char szName[28];         // 36: sender name
  wire::Int32 nNameColor;  // 64
  uint8_t reserved68;      // 68
  char szContent[256];     // 69: mail text

  UserMailInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(UserMailInfo) == 325, "UserMailInfo is the 325-byte wire record");
static_assert(offsetof(UserMailInfo, cbRead) == 14 && offsetof(UserMailInfo, nLeftDay) == 15 &&
                  offsetof(UserMailInfo, szDate) == 19 && offsetof(UserMailInfo, szName) == 36 &&
                  offsetof(UserMailInfo, nNameColor) == 64 && offsetof(UserMailInfo, szContent) == 69,
              "UserMailInfo field offsets");

// One attachment of a mail, 16 bytes.
struct MailDetail {
  wire::Int32 nMailID;      // 0
  uint8_t cbItemType;       // 4: 1 card, 2 goods, 3 card fragment, 4 weapon, 5 weapon fragment,
                            //    6 gold, 7 silver, 8 stamina
  wire::Int32 nItemID;      // 5: base card, goods, fragment or weapon id
  uint8_t cbItemLevel;      // 9
  wire::Int32 cbItemCount;  // 10: the amount (a 32-bit value despite its name)
  uint8_t cbAlreadyGet;     // 14: 1 when already taken
  uint8_t reserved15;       // 15

  MailDetail() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(MailDetail) == 16, "MailDetail is the 16-byte wire record");
static_assert(offsetof(MailDetail, nItemID) == 5 && offsetof(MailDetail, cbItemCount) == 10 &&
                  offsetof(MailDetail, cbAlreadyGet) == 14,
              "MailDetail field offsets");
