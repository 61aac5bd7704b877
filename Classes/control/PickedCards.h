#pragma once
// What the card picker (22) hands back to the level-up (20) and evolution
// (21) panels: the record {22, payload} whose payload points at the
// picker's own list of ticked card item ids, in the order of ticking. The
// picker owns the list and keeps it unchanged until it is entered again;
// the receiving panel reads it during its entry and frees only the record.
#include <cstdint>
#include <vector>

#include "control/PanelIds.h"
#include "control/TransitionRecord.h"

using PickedCards = std::vector<int32_t>;

// The picker's list in a record, or null for a record of another sender.
inline const PickedCards* pickedCardsOf(const TransitionRecord* record) {
  if (!record || record->id != PanelId::SelUpCardLayer) return nullptr;
  return reinterpret_cast<const PickedCards*>(record->payload);
}
