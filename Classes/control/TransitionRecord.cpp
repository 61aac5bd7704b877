/*
 * Creates and frees the heap records panels pass on; clearing twice is harmless, since deleting
 * null does nothing.
 */
#include "control/TransitionRecord.h"

TransitionRecord* newTransitionRecord(int fromId, intptr_t payload) {
  auto* record = new TransitionRecord{};
  record->id = fromId;
  record->payload = payload;
  return record;
}

void clearTransitionRecord(trestle::Node* node) {
  if (!node) return;
  delete transitionRecordOf(node->getOnEnterTransitionData());
  node->setOnEnterTransitionData(nullptr);
}
