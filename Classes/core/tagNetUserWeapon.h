#pragma once
// A player's weapon: the 12-byte record of the weapon replies. Wire = memory.
#include <cstddef>
#include <cstdint>

#include "core/WireField.h"

struct tagNetUserWeapon {
  wire::Int32 nWeaponItemID;  // 0: the player's unique id of this weapon
  wire::Int32 nWeaponID;      // 4: row of the weapon table; the next level is id + 1
  wire::Int32 nExp;           // 8: experience inside the current level

  tagNetUserWeapon() {
    nWeaponItemID = -1;
    nWeaponID = 0;
    nExp = 0;
  }
};

static_assert(sizeof(tagNetUserWeapon) == 12, "tagNetUserWeapon is the 12-byte wire record");
static_assert(offsetof(tagNetUserWeapon, nWeaponID) == 4 && offsetof(tagNetUserWeapon, nExp) == 8,
              "tagNetUserWeapon field offsets");
