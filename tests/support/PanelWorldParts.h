#pragma once
// Pieces of the headless in-game worlds that the screen tests drive: a
// reply handed to the game's command index, the requests the game queued
// on the unstarted TCP client, and a panel switch carrying a record.
#include <cstdint>
#include <vector>

#include "support/PeerBytes.h"

namespace trestle {
class LayerMultiplexer;
}

namespace testsupport {

// Dispatches one reply payload (command id first) as the reply pump does;
// false when no handler took it.
bool deliverReply(const Bytes& payload);
// Takes every request queued so far, oldest first.
std::vector<Bytes> takeSentRequests();
// Stores {fromId, payload} on the panel showing (freeing what it stored)
// and switches `panels` to `id`; the caller lets a frame pass.
void switchWithRecord(trestle::LayerMultiplexer* panels, int id, int fromId, intptr_t payload);

}  // namespace testsupport
