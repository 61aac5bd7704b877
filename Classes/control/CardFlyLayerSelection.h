#pragma once
// What the in-game scene's bars ask of the card ascension panel (64) before
// they switch away from it: forget the two cards chosen so far (main and
// consumed, both back to -1), so a later visit starts with none. The
// ascension panel implements it; the bars reach it as the panel showing.
#include "control/PanelIds.h"

class CardFlyLayerSelection {
 public:
  static constexpr int kPanelId = PanelId::CardFlyLayer;
  virtual void resetSelCard() = 0;

 protected:
  ~CardFlyLayerSelection() = default;
};
