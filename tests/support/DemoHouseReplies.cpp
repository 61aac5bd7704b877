/*
 * Moves cards and weapons between the player's lists and the warehouse's, and answers a move with
 * a result byte and both lists as they stand after it. The two kinds share move(), where the order
 * of the arguments sets the direction; the list builders then read the changed world.
 */
#include "support/DemoHouseReplies.h"

#include <algorithm>

#include "support/DemoCardReplies.h"
#include "support/DemoRequests.h"
#include "support/DemoWeaponReplies.h"
#include "support/DemoWorldState.h"

namespace testsupport {

namespace {

// Moves the records whose item id is among `ids` from one list to the
// other; the count moved.
template <class Record>
size_t move(std::vector<Record>& from, std::vector<Record>& to, const std::vector<int>& ids) {
  size_t moved = 0;
  for (auto at = from.begin(); at != from.end();) {
    // Each record is looked up among the ids, so an id given twice moves its record once and an
    // unknown id moves nothing.
    if (std::find(ids.begin(), ids.end(), at->itemId) == ids.end()) {
      ++at;
      continue;
    }
    // Copied before the erase, which destroys the record; erase returns the next one, so `at` is
    // not advanced again.
    to.push_back(*at);
    at = from.erase(at);
    ++moved;
  }
  return moved;
}

Bytes storedCards(const DemoWorldState& world) {
  PayloadWriter w(17005);
  for (const DemoCard& c : world.storedCards) w.raw(demoCardRecord(c, world));
  return w.bytes();
}

Bytes storedWeapons(const DemoWorldState& world) {
  return demoWeaponRecords(17011, world.storedWeapons);
}

// The result (1 done, 0 nothing moved), then both lists as they are now.
void cardsMoved(int reply, size_t moved, const DemoWorldState& world, std::vector<Bytes>& out) {
  out.push_back(PayloadWriter(reply).u8(moved > 0 ? 1 : 0).bytes());
  out.push_back(demoCardList(world));
  out.push_back(storedCards(world));
}

void weaponsMoved(int reply, size_t moved, const DemoWorldState& world, std::vector<Bytes>& out) {
  out.push_back(PayloadWriter(reply).u8(moved > 0 ? 1 : 0).bytes());
  out.push_back(demoWeaponList(world));
  out.push_back(storedWeapons(world));
}

}  // namespace

bool answerHouse(int command, const Bytes& request, DemoWorldState& world, std::vector<Bytes>& out) {
  const std::vector<int> ids = requestInts(request);
  switch (command) {
    case 17000:
      // move() has finished before cardsMoved() runs, so the lists sent hold the change. With ids
      // 5 and 99 and only card 5 held, one card moves and the result is 1.
      cardsMoved(17001, move(world.cards, world.storedCards, ids), world, out);
      return true;
    case 17002:
      cardsMoved(17003, move(world.storedCards, world.cards, ids), world, out);
      return true;
    case 17004:
      out.push_back(storedCards(world));
      return true;
    case 17006:
      weaponsMoved(17007, move(world.weapons, world.storedWeapons, ids), world, out);
      return true;
    case 17008:
      weaponsMoved(17009, move(world.storedWeapons, world.weapons, ids), world, out);
      return true;
    case 17010:
      out.push_back(storedWeapons(world));
      return true;
    default:
      return false;
  }
}

}  // namespace testsupport
