#pragma once
// A headless in-game scene for the weapon bag screens: the running scene
// holds the multiplexer at tag 0 filled from the game's panel map (the
// weapon screens at their ids, placeholders where screens are not built,
// which keep the record they were handed), small weapon, effect and card
// tables, the weapon and card holders and the battle slots filled per
// test, and replies dispatched through the game's command index. Requests
// are taken from the unstarted TCP client.
//
// Weapons of the table (id: star level, level / top level, sell price):
//   101: 1, 1/10, 100    201: 2, 1/10, 200    301: 3, 1/10, 300
//   401: 4, 1/10, 400    510: 5, 10/10, 500   (all effect 1, "烈焰", level 2)
// Effect 2 is "寒冰", level 3.
// Base cards 1001 ("卡1001") and 1002 ("卡1002") with a property row for
// level 5, upgrade 0; 1003 (star code 30) has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/seams/RecordingNetDialogs.h"
#include "support/PanelWorld.h"

namespace itemstest {

using testsupport::Bytes;
using testsupport::PayloadWriter;

// A further row of the weapon table (picture class 1, sell price 10).
struct WeaponRow {
  int id, star, lv, gradeLimit, addExp, needExp, power, effect, upFree;
};

class ItemsWorld : public testsupport::PanelWorld {
 protected:
  void SetUp() override;
  // Rows a fixture adds to the weapon table above.
  virtual std::vector<WeaponRow> moreWeapons() const { return {}; }

  // Weapons and cards of the holders (made on first use).
  void addWeapon(int itemId, int weaponId);
  // A level-5 card carrying `weaponItemId` (-1: none).
  void addCard(int itemId, int cardId, int weaponItemId = -1);
  void setSlots(std::vector<int> slots);  // six item ids
  void setWeaponLimit(int limit);

  std::vector<std::string> netToasts() const;

  RecordingNetDialogs dialogs;
};

}  // namespace itemstest
