#pragma once
// Pieces of the headless in-game worlds that the screen tests drive: a
// reply handed to the game's command index, the requests the game queued
// on the unstarted TCP client, a panel switch carrying a record, the
// player's holders filled, and the rows of the small XML tables.
#include <cstdint>
#include <string>
#include <vector>

#include "support/PeerBytes.h"

class GlobalUserData;
struct tagUserInfo;

namespace trestle {
class LayerMultiplexer;
}

namespace testsupport {

// Dispatches one reply payload (command id first) through the game's
// command index as the reply pump does; false when no handler took it.
bool deliverReply(const Bytes& payload);
// Takes every request queued so far and returns the payloads sent, oldest
// first.
std::vector<Bytes> takeSentRequests();
// Stores {fromId, payload} on the panel showing (freeing what it stored)
// and switches `panels` to `id`; the caller lets a frame pass.
void switchWithRecord(trestle::LayerMultiplexer* panels, int id, int fromId, intptr_t payload);

// The battle slots: up to six item ids, the rest -1 (the record made on
// first use).
void setBattleSlots(GlobalUserData* g, const std::vector<int>& slots);
// A weapon of the holder (made on first use).
void addOwnWeapon(GlobalUserData* g, int itemId, int weaponId);
// The user record, made on first use.
tagUserInfo& userRecord(GlobalUserData* g);

// A table file: the XML declaration and the rows under one root.
inline std::string tableDoc(const std::string& rows) {
  return "<?xml version=\"1.0\"?>\n<t>" + rows + "</t>";
}
// One value cell of a row.
inline std::string tableValue(int n) {
  return "<v>" + std::to_string(n) + "</v>";
}

}  // namespace testsupport
