#pragma once
// The activity stage of the fight that the start-battle reply began: its chapter id and
// scene id, 8 bytes. The end of each wave finds the activity stage's record with it and the
// result screen names the stage with it.
#include <cstddef>
#include <cstdint>

#include "core/WireField.h"

struct SaveCopyVaule {
  wire::Int32 nCopyID;   // 0: activity chapter id
  wire::Int32 nSceneID;  // 4: activity scene id

  SaveCopyVaule() {
    nCopyID = 0;
    nSceneID = 0;
  }
};

static_assert(sizeof(SaveCopyVaule) == 8, "SaveCopyVaule is two 32-bit values");
