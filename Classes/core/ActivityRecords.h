#pragma once
// Records of the activity chapters (replies 40017, 40019, 40021, 40025). Wire = memory, packed
// little-endian. The chapter and stage records are also the units of the activity cache file,
// byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

// One of the player's activity chapters (reply 40017), 8 bytes.
struct UserTaskCopyInfo {
  wire::Int32 nCopyID;       // 0
  wire::Int32 nStartSecond;  // 4: 0 open now, -1 not open, positive: seconds until it opens

  UserTaskCopyInfo() {
    nCopyID = 0;
    nStartSecond = 0;
  }
};

static_assert(sizeof(UserTaskCopyInfo) == 8, "UserTaskCopyInfo is the 8-byte wire record");

// The player's state of one activity stage (reply 40019), 14 bytes, zeroed when made.
struct UserTaskSceneInfo {
  wire::Int32 nSceneID;   // 0
  uint8_t reserved4[4];   // 4
  uint8_t cbLeftTime;     // 8: entries left today
  uint8_t cbLeftBuyTime;  // 9: entries that can still be bought today
  wire::Int32 nPrice;     // 10: gold price of one bought entry

  UserTaskSceneInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(UserTaskSceneInfo) == 14, "UserTaskSceneInfo is the 14-byte wire record");
static_assert(offsetof(UserTaskSceneInfo, cbLeftTime) == 8 && offsetof(UserTaskSceneInfo, nPrice) == 10,
              "UserTaskSceneInfo field offsets");

// An activity chapter, 1,097 bytes, built from reply 40021 (zeroed first). Despite the field
// names both texts are stored as UTF-8, converted on receipt and cut to fit with a closing 0;
// that is also what the cache file holds.
struct TaskCopyInfo {
  wire::Int32 nCopyID;      // 0
  char szNameGBK[64];       // 4
  wire::Int32 nMapID;       // 68: battle map of this chapter's fights
  uint8_t cbNeedLevel;      // 72: player level the chapter needs
  char szDecriptGBK[1024];  // 73

  TaskCopyInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(TaskCopyInfo) == 1097, "TaskCopyInfo is the 1,097-byte chapter record");
static_assert(offsetof(TaskCopyInfo, nMapID) == 68 && offsetof(TaskCopyInfo, cbNeedLevel) == 72 &&
                  offsetof(TaskCopyInfo, szDecriptGBK) == 73,
              "TaskCopyInfo field offsets");

// An activity stage (reply 40025), 83 bytes, stored as sent: the name stays GBK and may fill
// its field (read it with wire::textOf).
struct TaskSceneInfo {
  wire::Int32 nSceneID;      // 0
  char szSceneNameGBK[64];   // 4
  wire::Int32 nCopyID;       // 68: the activity chapter it belongs to
  uint8_t cbTiredPointNeed;  // 72: stamina cost
  wire::Int32 nGoldNeed;     // 73
  wire::Int32 nCopperNeed;   // 77
  uint8_t cbRound;           // 81
  uint8_t cbCopyType;        // 82: 1 = no question between the waves of a fight here

  TaskSceneInfo() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(TaskSceneInfo) == 83, "TaskSceneInfo is the 83-byte wire record");
static_assert(offsetof(TaskSceneInfo, nCopyID) == 68 && offsetof(TaskSceneInfo, cbTiredPointNeed) == 72 &&
                  offsetof(TaskSceneInfo, nGoldNeed) == 73 && offsetof(TaskSceneInfo, nCopperNeed) == 77 &&
                  offsetof(TaskSceneInfo, cbRound) == 81 && offsetof(TaskSceneInfo, cbCopyType) == 82,
              "TaskSceneInfo field offsets");
