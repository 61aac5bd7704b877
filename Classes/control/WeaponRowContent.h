#pragma once
// What every weapon row and the weapon detail sheet show of one weapon:
// its icon, name, five star slots, level, power, effect name and the card
// that carries it. The plain row of the weapon bag (WeaponCell) and the
// selectable row of the pickers (WeaponUI) differ only in where the level
// and the carrier sit.
#include <string>

#include "trestle/base/Geometry.h"

namespace trestle {
class Node;
}
struct tagNetUserWeapon;

namespace weaponrow {

constexpr const char* kStar = "ui/EvolveStar.png";
constexpr const char* kStarSlot = "ui/EvolveStarBG.png";
constexpr int kStarSlots = 5;
constexpr const char* kLevelCaption = "等级:";
constexpr const char* kLevelUnit = "级";
constexpr const char* kPowerCaption = "仙力:";
constexpr const char* kBoundCaption = "绑定";

enum class Style { Plain, Selectable };

// Builds the row's content on `row` (laid out on the row's content size).
// A weapon without a weapon-table row gets none (logged); false then.
bool build(trestle::Node* row, const tagNetUserWeapon& weapon, Style style);

// Five star slots on `parent` from x = `left` at height y: the first
// `filled` show the star, the others the empty slot.
void addStars(trestle::Node* parent, int filled, float left, float y);

// The base-card name of the card carrying the weapon; "" when none does.
std::string carrierName(int weaponItemId);

// "等级:" n "级" and "仙力:" n.
std::string levelText(int level);
std::string powerText(int power);

}  // namespace weaponrow
