#pragma once
// What the chat popup and its list share on screen.
//
// Header only, constants only.
#include "trestle/base/Geometry.h"

namespace chat {

constexpr const char* kFont = "Arial";
// Hints, the price, levels and times.
const trestle::Color3 kTextColour(128, 120, 99);

}  // namespace chat
