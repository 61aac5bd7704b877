#pragma once
// The record a panel hands to the panel it opens: {sender's panel id,
// payload}. The payload is an integer (a tab, a topic, an index) or a
// pointer to a heap object the sender made for the receiver, hence
// pointer-sized.
//
// One owner at a time: the sender's stored pointer, then (after the
// switch) the receiver's stored pointer, then the receiver's entry hook
// (onEnterTransitionStart), which frees it whether or not it accepts the
// sender's id. The engine's node type declares the record; it is used here
// under the name the panels know.
#include <cstdint>

#include "trestle/nodes/Node.h"

using TransitionRecord = trestle::TransitionRecord;

// A new heap record, zeroed and then filled.
TransitionRecord* newTransitionRecord(int fromId, intptr_t payload);

// The entry hook's argument as a record (null stays null).
inline TransitionRecord* transitionRecordOf(void* data) {
  return static_cast<TransitionRecord*>(data);
}

// Frees the record stored on `node` (if any) and stores null. Clearing by
// storing null alone would leak a stored record.
void clearTransitionRecord(trestle::Node* node);
