#pragma once
// The player's own records pushed by the server: the user record (push 20001) and the
// extra flags (push 20049). Wire = memory, packed little-endian.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

// The user record, 85 bytes. The name arrives GBK and is replaced by its UTF-8 form on
// receipt; the colour that follows it is a server colour 0x00BBGGRR.
struct tagUserInfo {
  wire::Int32 nHead;          // 0: first word; sent back when resuming a session
  wire::Int32 nUserID;        // 4
  uint8_t cbLevel;            // 8: player level
  wire::Int32 nTired;         // 9: stamina now
  wire::UInt16 nTiredSecond;  // 13: seconds until the next stamina point
  wire::Int32 nExp;           // 15: experience within the level
  wire::Int32 nSilver;        // 19
  wire::Int32 nGold;          // 23
  uint8_t cbMaxTired;         // 27: stamina maximum
  wire::Int32 nBattlePower;   // 28: the team's strength as the server computes it
  uint8_t cbCaption;          // 32: title id
  wire::Int32 nFriendPoint;   // 33
  wire::Int32 nMaxFriend;     // 37: friend list capacity
  wire::Int32 nMaxWeapon;     // 41: weapon bag capacity
  wire::Int32 nMaxCard;       // 45: card bag capacity
  wire::Int32 nLeader;        // 49: leadership, the team's cost limit
  char szName[28];            // 53
  wire::Int32 nNameColor;     // 81

  tagUserInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(tagUserInfo) == 85, "tagUserInfo is the 85-byte wire record");
static_assert(offsetof(tagUserInfo, nTired) == 9 && offsetof(tagUserInfo, nExp) == 15 &&
                  offsetof(tagUserInfo, cbMaxTired) == 27 && offsetof(tagUserInfo, cbCaption) == 32 &&
                  offsetof(tagUserInfo, nLeader) == 49 && offsetof(tagUserInfo, szName) == 53 &&
                  offsetof(tagUserInfo, nNameColor) == 81,
              "tagUserInfo field offsets");

// The extra flags, 16 bytes.
struct tagUserExtraInfo {
  uint8_t cbNewTask;           // 0: "new" badge on the hub's task button
  uint8_t cbNewFriend;         // 1: friend news
  uint8_t cbNewMail;           // 2: unread mail
  wire::Int32 nUniversalFrag;  // 3: universal fragments owned
  uint8_t cbBuyTiredState;     // 7: stamina purchase state (offered only while 0)
  wire::UInt16 nBuyTiredLeft;  // 8: stamina purchases left today
  uint8_t cbRechargeHint;      // 10: 1 = stamina prompts offer recharging
  uint8_t cbNewEntry9;         // 11: "new" badge on hub entry 9
  uint8_t cbThirdSpeed;        // 12: 1 = third battle speed unlocked
  uint8_t cbFiveStarRate;      // 13: percent chance of a five-star weapon in a ten-draw
  uint8_t cbCardWareCap;       // 14: card warehouse capacity
  uint8_t cbWeaponWareCap;     // 15: weapon warehouse capacity

  tagUserExtraInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(tagUserExtraInfo) == 16, "tagUserExtraInfo is the 16-byte wire record");
static_assert(offsetof(tagUserExtraInfo, nUniversalFrag) == 3 &&
                  offsetof(tagUserExtraInfo, nBuyTiredLeft) == 8 &&
                  offsetof(tagUserExtraInfo, cbWeaponWareCap) == 15,
              "tagUserExtraInfo field offsets");
