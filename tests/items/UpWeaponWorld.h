#pragma once
// The weapon bag's world with a levelled weapon line and material weapons
// for the upgrade (all picture class 1):
//
//   id    star lv/top needExp power effect upFree addExp
//   1101   1   1/4    100     11     1      30     10
//   1102   1   2/4    200     22     1      30     10
//   1103   1   3/4    300     33     2      30     10
//   1104   1   4/4      0     44     2      30     10
//   1201   1   1/5    100     10     1      30     10    (no 1202)
//   1301   1   1/5      0     10     1      30     10
//   1302   1   2/5    100     20     1      30     10
//   2101   1   1/5    100      5     1      40    100
//   2201   2   1/5    100      5     1      40    150
//   2301   3   1/5    100      5     1      40     50
//   2401   4   1/5    100      5     1      40    300
#include "ItemsWorld.h"

namespace itemstest {

class UpWeaponWorld : public ItemsWorld {
 protected:
  std::vector<WeaponRow> moreWeapons() const override {
    return {
        {1101, 1, 1, 4, 10, 100, 11, 1, 30}, {1102, 1, 2, 4, 10, 200, 22, 1, 30},
        {1103, 1, 3, 4, 10, 300, 33, 2, 30}, {1104, 1, 4, 4, 10, 0, 44, 2, 30},
        {1201, 1, 1, 5, 10, 100, 10, 1, 30}, {1301, 1, 1, 5, 10, 0, 10, 1, 30},
        {1302, 1, 2, 5, 10, 100, 20, 1, 30}, {2101, 1, 1, 5, 100, 100, 5, 1, 40},
        {2201, 2, 1, 5, 150, 100, 5, 1, 40}, {2301, 3, 1, 5, 50, 100, 5, 1, 40},
        {2401, 4, 1, 5, 300, 100, 5, 1, 40},
    };
  }
};

}  // namespace itemstest
