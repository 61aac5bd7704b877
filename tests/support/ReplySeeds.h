#pragma once
// Seeds for the fuzz target of the screens' replies, written while the
// screen tests run: with GAME_REPLY_SEEDS naming a directory, every reply a
// test dispatches is appended to "<suite>.<test>.bin" there, in the
// target's input layout (the panel showing at the first reply, then one
// record per reply, with a panel switch record before a reply that finds
// another panel showing). Without the variable nothing is written.
#include "support/PeerBytes.h"

namespace testsupport {

void recordReplySeed(const Bytes& payload);

}  // namespace testsupport
