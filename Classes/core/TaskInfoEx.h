#pragma once
// A task of the task list (reply 70005), 179 bytes. Wire = memory, packed little-endian.
// The texts are GBK as received and may fill their fields: read them with wire::textOf.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

struct TaskInfo {};  // empty base of the task record

struct TaskInfoEx : TaskInfo {
  wire::Int32 nTaskInstanceID;  // 0: sent with the claim
  wire::Int32 nTaskID;          // 4
  uint8_t cbState;              // 8: 1 finished, reward claimable
  char szShort[36];             // 9
  wire::UInt16 nRewardType;     // 45: 8 = stamina
  wire::Int32 nIconID;          // 47
  char szName[64];              // 51
  char szDescript[64];          // 115

  TaskInfoEx() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(TaskInfoEx) == 179, "TaskInfoEx is the 179-byte wire record");
static_assert(offsetof(TaskInfoEx, cbState) == 8 && offsetof(TaskInfoEx, nRewardType) == 45 &&
                  offsetof(TaskInfoEx, nIconID) == 47 && offsetof(TaskInfoEx, szName) == 51 &&
                  offsetof(TaskInfoEx, szDescript) == 115,
              "TaskInfoEx field offsets");
