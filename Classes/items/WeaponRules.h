#pragma once
// The rules of the weapon bag screens, apart from any screen: the ten-row
// paging of their lists, where the weapon detail returns to, which weapons
// the picker lists and which a pick-all takes, the sale's four-star
// question, the ids handed to the upgrade, and the order of the cards that
// may carry a weapon.
//
// Everything here works on item ids and looks records up at each call: a
// card-list or weapon-list push frees every record between two frames.
#include <array>
#include <cstdint>
#include <vector>

#include "control/PagedList.h"

class BattleCardID;
class OwnCardData;
class OwnWeaponData;

namespace weaponrules {

constexpr int kUpgradeMaterials = 5;

// --- paging ---------------------------------------------------------------
// The shared ten-row paging of the list screens.
using pagedlist::itemIndex;
using pagedlist::kRowsPerPage;
using pagedlist::pageCount;
using pagedlist::rowsOnPage;

// --- the weapon detail ------------------------------------------------------
// The return panel after an entry from `fromId`: the upgrade (17) and the
// carrier choice (19) come back without changing it; every other sender
// becomes it.
int detailReturnPanel(int returnPanel, int fromId);

// --- the weapon picker ------------------------------------------------------
enum class PickerMode { Selling, Material, Equipping };
// No record or one from the weapon list (15) sells, one from the upgrade
// (17) picks materials, any other equips.
PickerMode pickerModeOf(bool hasRecord, int fromId);

// Item ids of the weapons the weapon bag lists, in holder order: every
// owned weapon with a weapon-table row (one without shows no row; logged).
std::vector<int> bagList(const OwnWeaponData* weapons);
// Item ids of the weapons the picker lists, in holder order: every owned
// weapon that no card carries, has a weapon-table row, and is not
// `targetItemId` (-1: none left out).
std::vector<int> pickerList(const OwnWeaponData* weapons, const OwnCardData* cards, int targetItemId);
// The listed weapons of star level 1 or 2, in list order (a weapon gone
// from the holder or the table is skipped).
std::vector<int> lowStarWeapons(const std::vector<int>& listed, const OwnWeaponData* weapons);
// Whether a chosen weapon has a star level above 3.
bool hasFourStar(const std::vector<int>& chosen, const OwnWeaponData* weapons);
// The silver the chosen weapons sell for (unknown ones count 0).
int sellTotal(const std::vector<int>& chosen, const OwnWeaponData* weapons);
// The first five chosen ids, -1 in the places not filled.
std::array<int32_t, kUpgradeMaterials> upgradeIds(const std::vector<int>& chosen);

// --- the carrier choice -----------------------------------------------------
// Card item ids in display order: the battle slots' cards in slot order
// (empty slots and cards the holder does not know, a helper's, skipped),
// then every other card of the holder in holder order. No battle slots
// yet: six empty slots.
std::vector<int> carrierOrder(const BattleCardID* slots, const OwnCardData* cards);

}  // namespace weaponrules
