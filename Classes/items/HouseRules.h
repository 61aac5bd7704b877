#pragma once
// The rules of the four warehouse panels, apart from any screen: what each
// lists, the strict selection limit and the colour of the count.
//
// Lists are item ids in holder order, looked up again at each use: the
// card-list push and the list replies free every record.
#include <vector>

class BattleCardID;
class OwnCardData;
class OwnWeaponData;
class WareHouse;

namespace houserules {

// Another item may be chosen while count + chosen stays below the limit
// (a capacity of 0 allows none).
bool canSelect(int count, int chosen, int limit);
// The count is red at or above the limit, white below.
bool atLimit(int count, int limit);

// The own cards that no battle slot holds (a line-up card is never
// offered for storing).
std::vector<int> depositCards(const OwnCardData* cards, const BattleCardID* slots);
// The own weapons that no card carries.
std::vector<int> depositWeapons(const OwnWeaponData* weapons, const OwnCardData* cards);
// The stored cards and weapons.
std::vector<int> storedCards(const WareHouse& house);
std::vector<int> storedWeapons(const WareHouse& house);

}  // namespace houserules
