/*
 * Answers the weapon commands out of the demo world: a request is read as a run of ints,
 * `world.weapons` is changed in place, and a one-byte result reply is pushed, followed where the
 * client must redraw by the fresh weapon or card list. Because the lists are built from the world
 * after the change, the order of steps inside a case matters.
 */
#include "support/DemoWeaponReplies.h"

#include "support/DemoCardReplies.h"
#include "support/DemoRequests.h"
#include "support/DemoWorldState.h"

namespace testsupport {

Bytes demoWeaponRecords(int reply, const std::vector<DemoWeapon>& weapons) {
  PayloadWriter w(reply);
  for (const DemoWeapon& weapon : weapons) w.i32(weapon.itemId).i32(weapon.weaponId).i32(weapon.exp);
  return w.bytes();
}

Bytes demoWeaponList(const DemoWorldState& world) {
  return demoWeaponRecords(20009, world.weapons);
}

bool answerWeapons(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  const std::vector<int> ids = requestInts(request);
  switch (command) {
    case 20016: {  // upgrade: the materials go, the target gains experience
      // A request too short for its command is refused before the world or `out` is touched.
      if (ids.empty()) return false;
      // The first id is the target and the rest are materials: ids 201, 202 use up weapon 202 and
      // take 201 from 0 to 50 exp.
      eraseItems(world.weapons, std::vector<int>(ids.begin() + 1, ids.end()));
      for (DemoWeapon& w : world.weapons)
        if (w.itemId == ids[0]) w.exp += 50;
      out.push_back(PayloadWriter(20017).u8(1).bytes());
      out.push_back(demoWeaponList(world));
      return true;
    }
    case 20018: {  // a card takes the weapon (-1: the weapon is taken off)
      if (ids.size() < 2) return false;
      for (DemoWeapon& w : world.weapons)
        if (w.itemId == ids[1]) w.carrier = ids[0];
      out.push_back(PayloadWriter(20019).u8(1).bytes());
      out.push_back(demoCardList(world));
      return true;
    }
    case 20014:
      eraseItems(world.weapons, ids);
      out.push_back(PayloadWriter(20015).u8(1).bytes());
      return true;
    default:
      return false;
  }
}

}  // namespace testsupport
