#pragma once
// What the formation grid asks of its owner (the line-up confirmation and
// the fight layer). Every operation does nothing by default. `side` is the
// flag the owner gave with the delegate (the fight layer: true for the
// player's side).
#include "control/ArmyCard.h"
#include "trestle/base/Geometry.h"

class ArmyFormationDelegate {
 public:
  // Point the list at the owner's id array and give the number of places.
  virtual void ArmyFormationForNum(ArrCardIteamID* /*list*/, bool /*side*/) {}
  // Fill place `index`: a new card picture (creation reference handed to
  // the grid, which adds it and drops that reference) or null, its home for
  // a grid of `gridSize`, its tag, dragging false.
  virtual void ArmyFormationForCard(ArmyCard* /*place*/, int /*index*/, trestle::Size /*gridSize*/,
                                    bool /*side*/) {}
  // The order changed; the list's ids already hold the new order.
  virtual void ArmyFormationForArrIteamID(ArrCardIteamID* /*list*/, bool /*side*/) {}
  // A card was tapped; `tag` is the card's tag.
  virtual void ArmyFormationForTouchCard(int /*tag*/, bool /*side*/) {}

 protected:
  // Implementers are engine objects owned by reference counting.
  ~ArmyFormationDelegate() = default;
};
