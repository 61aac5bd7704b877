#pragma once
// Chat lines: as they arrive (220003, 119 bytes) and as the chat list keeps them (183
// bytes, the message widened to 128 bytes). Wire = memory, packed little-endian.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

// A chat line on the wire, 119 bytes. A system line has card id 0, a level below 256 and
// both flag bytes 0.
struct ChatInfo {
  wire::Int32 nCardID;     // 0: base card id of the sender's captain (the portrait)
  wire::Int32 nUserID;     // 4
  char szName[28];         // 8: sender name, GBK
  wire::Int32 nNameColor;  // 36
  wire::Int32 nLevel;      // 40: sender level, shown from its low byte
  uint8_t cbFlag1;         // 44
  uint8_t cbFlag2;         // 45
  char szMessage[64];      // 46: GBK
  char szTime[9];          // 110: "hh:mm:ss" and a closing 0

  ChatInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(ChatInfo) == 119, "ChatInfo is the 119-byte wire record");
static_assert(offsetof(ChatInfo, nNameColor) == 36 && offsetof(ChatInfo, cbFlag1) == 44 &&
                  offsetof(ChatInfo, szMessage) == 46 && offsetof(ChatInfo, szTime) == 110,
              "ChatInfo field offsets");

// A chat line as kept, 183 bytes: the 46-byte header of ChatInfo, the message in a 128-byte
// field (the 64 received bytes, the rest 0) and the 9-byte time.
struct ChatInfo_V1 {
  wire::Int32 nCardID;     // 0
  wire::Int32 nUserID;     // 4
  char szName[28];         // 8
  wire::Int32 nNameColor;  // 36
  wire::Int32 nLevel;      // 40
  uint8_t cbFlag1;         // 44
  uint8_t cbFlag2;         // 45
  char szMessage[128];     // 46
  char szTime[9];          // 174

  ChatInfo_V1() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

  // Header copied, message moved into the wider field, time copied.
  explicit ChatInfo_V1(const ChatInfo& line) : ChatInfo_V1() {
    std::memcpy(static_cast<void*>(this), &line, offsetof(ChatInfo, szMessage));
    std::memcpy(szMessage, line.szMessage, sizeof line.szMessage);
    std::memcpy(szTime, line.szTime, sizeof szTime);
  }
};

static_assert(sizeof(ChatInfo_V1) == 183, "ChatInfo_V1 is the 183-byte kept chat line");
static_assert(offsetof(ChatInfo_V1, szMessage) == 46 && offsetof(ChatInfo_V1, szTime) == 174,
              "ChatInfo_V1 field offsets");
