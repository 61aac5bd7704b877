#pragma once
// How a zone's status from the zone list is shown: a bracketed word in a
// colour. Statuses outside 0..4 show no word, in grey.
#include "trestle/base/Geometry.h"

struct ZoneStatus {
  const char* text;  // "" for an unknown status
  trestle::Color3 color;

  static ZoneStatus of(int status);
};
