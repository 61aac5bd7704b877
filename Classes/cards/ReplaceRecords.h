#pragma once
// The heap payloads that travel with the replacement picker's transition
// records. Both are made by the sender and freed by the receiver, as every
// record payload that is a pointer.
//
//   {64, SelReplaceAsk*}  the ascension panel opens the picker for one of its
//                         two slots; the picker frees the ask on entry.
//   {60, ReplacePicks*}   the picker hands two picks, in tap order, to the
//                         replacement panel (59), which frees them.
#include <cstdint>

struct SelReplaceAsk {
  int32_t slot = 0;          // 0 the main card, 1 the consumed one
  int32_t otherItemId = -1;  // the card in the other slot, -1 none
};

struct ReplacePicks {
  int32_t first = -1;
  int32_t second = -1;
};
