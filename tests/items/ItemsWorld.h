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

#include "core/GlobalUserData.h"
#include "game/PanelPlaceholder.h"
#include "net/seams/RecordingNetDialogs.h"
#include "support/PeerBytes.h"
#include "trestle/nodes/LayerMultiplexer.h"
#include "trestle/nodes/Scene.h"
#include "trestle/testing/HeadlessTest.h"
#include "trestle/testing/TouchInjector.h"

namespace itemstest {

using testsupport::Bytes;
using testsupport::PayloadWriter;

// A further row of the weapon table (picture class 1, sell price 10).
struct WeaponRow {
  int id, star, lv, gradeLimit, addExp, needExp, power, effect, upFree;
};

class ItemsWorld : public trestle::HeadlessTest {
 protected:
  void SetUp() override;
  // Rows a fixture adds to the weapon table above.
  virtual std::vector<WeaponRow> moreWeapons() const { return {}; }
  void TearDown() override;

  // Weapons and cards of the holders (made on first use).
  void addWeapon(int itemId, int weaponId);
  // A level-5 card carrying `weaponItemId` (-1: none).
  void addCard(int itemId, int cardId, int weaponItemId = -1);
  void setSlots(std::vector<int> slots);  // six item ids
  void setWeaponLimit(int limit);

  // Switches to panel `id` handing it `record` (none: a bare switch) from
  // the panel showing, and lets a frame pass.
  void open(int id);
  void open(int id, int fromId, intptr_t payload);
  int showing() const { return static_cast<int>(panels->getCurrentLayerId()); }
  template <class T>
  T* panel(int id) const {
    return dynamic_cast<T*>(panels->getNodeById(static_cast<unsigned>(id)));
  }
  PanelPlaceholder* placeholder(int id) const { return panel<PanelPlaceholder>(id); }

  bool deliver(const Bytes& payload);
  std::vector<Bytes> sent();
  std::vector<std::string> netToasts() const;

  RecordingNetDialogs dialogs;
  trestle::Scene* scene = nullptr;
  trestle::LayerMultiplexer* panels = nullptr;
  GlobalUserData* g = nullptr;
  trestle::TouchInjector touch{&frames};
};

}  // namespace itemstest
