#pragma once
// The two ends of the wire as a headless screen test sees them: the
// requests the panels queued on the unstarted TCP client, and a reply
// payload dispatched as the reply pump does.
#include <vector>

#include "support/PeerBytes.h"

class ReplyIndex;

namespace testsupport {

// The data requests queued since the last call, each as its payload
// (command id first); other queue items are dropped.
std::vector<Bytes> takeSentPayloads();
// Dispatches `payload` (command id first) through `families`; false when
// no handler ran.
bool dispatchPayload(const ReplyIndex& families, const Bytes& payload);

}  // namespace testsupport
