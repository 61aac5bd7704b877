#pragma once
// The payload of the record {21, choice} that the evolution panel hands to
// the material-source panel (33): the card being evolved, so that the way
// back returns to it, and the material asked about. Made on the heap by the
// sender, freed by the receiver.
#include <cstdint>

struct EvolveMaterialChoice {
  int32_t cardItemId = -1;
  int32_t goodsId = 0;
};
