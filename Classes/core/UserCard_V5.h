#pragma once
// A player's card: the 81-byte record of every card reply (card list, single card,
// warehouse, stranger helpers, another player's captain). Wire = memory; replies copy it
// whole. Bytes the client does not interpret are kept exactly as received.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

struct UserCard_V5 {
  wire::Int32 nItemID;         // 0: the player's unique id of this card
  wire::Int32 nCardID;         // 4: base card id (row of the card table)
  uint8_t cbStarLevel;         // 8: star code, two digits (30, 45, 55 ...)
  uint8_t cbAttackType;        // 9: attack type 1..3
  uint8_t cbExtraUpgrade;      // 10: upgrade (evolve) grade
  uint8_t cbLevel;             // 11
  uint8_t reserved12[2];       // 12
  wire::Int32 nHP;             // 14
  wire::Int32 nAttack;         // 18
  wire::Int32 nPower;          // 22: magic power ("仙力")
  wire::Int32 nEquipWeaponID;  // 26: item id of the carried weapon, -1 none
  uint8_t reserved30[4];       // 30
  wire::Int32 nSkillID;        // 34: -1 none
  wire::Int32 nEvoluteTarget;  // 38: base card id it evolves into, -1 none
  uint8_t reserved42[2];       // 42
  uint8_t cbCaptain;           // 44: 1 on the player's captain (set by the server)
  uint8_t reserved45[4];       // 45
  uint8_t cbMaxLevel;          // 49: level cap at the current grade
  uint8_t reserved50[2];       // 50
  uint8_t cbLeader;            // 52: leadership cost in the team
  wire::Int32 nExp;            // 53: experience inside the current level
  wire::Int32 nSpeed;          // 57
  wire::Int32 nOrderSkillID;   // 61
  wire::Int32 nExtAttrID[4];   // 65: extra-attribute ids (refining): life, attack, power, speed

  // Every byte zero, the gaps included, so a record never carries stale memory to a
  // screen or back to the server before a reply fills it.
  UserCard_V5() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

static_assert(sizeof(UserCard_V5) == 81, "UserCard_V5 is the 81-byte wire record");
static_assert(offsetof(UserCard_V5, nHP) == 14 && offsetof(UserCard_V5, nEquipWeaponID) == 26 &&
                  offsetof(UserCard_V5, nSkillID) == 34 && offsetof(UserCard_V5, cbCaptain) == 44 &&
                  offsetof(UserCard_V5, cbMaxLevel) == 49 && offsetof(UserCard_V5, cbLeader) == 52 &&
                  offsetof(UserCard_V5, nExp) == 53 && offsetof(UserCard_V5, nOrderSkillID) == 61 &&
                  offsetof(UserCard_V5, nExtAttrID) == 65,
              "UserCard_V5 field offsets");
