#pragma once
// Packed bodies of the card, weapon and battle requests. Wire = memory,
// little-endian.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/WireField.h"

// The level-up request 20006: the card to level up and the five cards fed
// to it. Every byte starts as 0xFF, so every id starts as -1 (empty).
struct tagUpgradeCard {
  static constexpr int kMaterials = 5;

  wire::Int32 nCardItemID;
  wire::Int32 nMaterialItemID[kMaterials];

  tagUpgradeCard() { std::memset(static_cast<void*>(this), 0xFF, sizeof *this); }
};

static_assert(sizeof(tagUpgradeCard) == 24, "tagUpgradeCard is the 24-byte request body");

// The weapon upgrade request 20016: the weapon and five material weapons,
// every id starting as -1.
struct tagUpgradeWeapon {
  static constexpr int kMaterials = 5;

  wire::Int32 nWeaponItemID;
  wire::Int32 nMaterialItemID[kMaterials];

  tagUpgradeWeapon() { std::memset(static_cast<void*>(this), 0xFF, sizeof *this); }
};

static_assert(sizeof(tagUpgradeWeapon) == 24, "tagUpgradeWeapon is the 24-byte request body");

// The next-wave request 40008: the item ids of the player's cards still
// alive, by position, -1 for none.
struct ContinueBattle {
  static constexpr int kPositions = 6;

  wire::Int32 nCardItemID[kPositions];

  ContinueBattle() {
    for (wire::Int32& id : nCardItemID) id = -1;
  }
};

static_assert(sizeof(ContinueBattle) == 24, "ContinueBattle is the 24-byte request body");
