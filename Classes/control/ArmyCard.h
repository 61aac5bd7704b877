#pragma once
// The formation grid's records: one place of the grid and the owner's list
// of card item ids as the grid sees it.
#include <cstdint>

#include "trestle/base/Geometry.h"

class CardUI;

struct ArmyCard {
  CardUI* card = nullptr;  // the picture on this place; null for an empty place
  trestle::Point home;     // where the card rests, in the grid's coordinates
  int32_t tag = 0;         // the owner's value: the card's node tag, reported on a tap
  bool dragging = false;   // the card follows the finger
};

struct ArrCardIteamID {
  int32_t* ids = nullptr;  // the owner's item ids, one per place in place order; not owned
  int32_t count = 0;       // places used, at most 6
};
