#pragma once
// One run of a broadcast ready to draw: its text and its colour turned into
// components.
#include <string>

#include "trestle/base/Geometry.h"

struct strDoel {
  std::string text;
  trestle::Color3 colour;
};
