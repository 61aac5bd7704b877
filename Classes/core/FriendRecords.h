#pragma once
// Friend records of the friend replies: a friend (50001) and a friend request (50003).
// Wire = memory, packed little-endian. Names arrive GBK and are converted in place to
// UTF-8 by the reply handler; each is followed by its server colour 0x00BBGGRR, and some
// screens copy the name and colour together as one 32-byte block.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

// A friend, 80 bytes. The captain card is the card the friend lends as a helper.
struct UserFriendInfoEx {
  wire::Int32 nUserID;        // 0
  uint8_t cbLevel;            // 4: the friend's player level
  wire::Int32 nCardItemID;    // 5: item id of the friend's captain card
  wire::Int32 nCardID;        // 9: base card id of that card
  uint8_t cbCardLevel;        // 13
  uint8_t cbCardUpGrade;      // 14: upgrade grade of that card
  uint8_t cbTiredGift;        // 15: stamina gift: 255 collected, 0 none, else waiting
  uint8_t cbTiredGiven;       // 16: stamina given to this friend today (the client writes 3)
  wire::Int32 nWeaponID;      // 17: weapon carried by that card
  uint8_t cbOnline;           // 21: 1 online
  uint8_t cbAssistTimes;      // 22: helps given today (offered as helper below 2)
  uint8_t cbCaption;          // 23: title id
  wire::Int32 nRank;          // 24: arena place, -1 beyond the list
  char szName[28];            // 28
  wire::Int32 nNameColor;     // 56
  wire::Int32 nOrderSkillID;  // 60: order skill of the captain card
  uint8_t reserved64[16];     // 64

  UserFriendInfoEx() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(UserFriendInfoEx) == 80, "UserFriendInfoEx is the 80-byte wire record");
static_assert(offsetof(UserFriendInfoEx, nCardItemID) == 5 && offsetof(UserFriendInfoEx, nCardID) == 9 &&
                  offsetof(UserFriendInfoEx, cbCardUpGrade) == 14 &&
                  offsetof(UserFriendInfoEx, nWeaponID) == 17 && offsetof(UserFriendInfoEx, nRank) == 24 &&
                  offsetof(UserFriendInfoEx, szName) == 28 && offsetof(UserFriendInfoEx, nNameColor) == 56 &&
                  offsetof(UserFriendInfoEx, nOrderSkillID) == 60,
              "UserFriendInfoEx field offsets");

// A friend request, 69 bytes.
struct FriendApplyInfo {
  wire::Int32 nUserID;     // 0: the player asking
  uint8_t cbLevel;         // 4
  wire::Int32 nCardID;     // 5: base card id of that player's captain
  uint8_t cbCardLevel;     // 9
  uint8_t cbCardUpGrade;   // 10
  uint8_t cbCaption;       // 11: title id
  wire::Int32 nRank;       // 12: arena place, -1 beyond the list
  uint8_t cbOnline;        // 16
  char szName[28];         // 17
  wire::Int32 nNameColor;  // 45
  uint8_t reserved49[20];  // 49

  FriendApplyInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(FriendApplyInfo) == 69, "FriendApplyInfo is the 69-byte wire record");
static_assert(offsetof(FriendApplyInfo, nCardID) == 5 && offsetof(FriendApplyInfo, nRank) == 12 &&
                  offsetof(FriendApplyInfo, szName) == 17 && offsetof(FriendApplyInfo, nNameColor) == 45,
              "FriendApplyInfo field offsets");
