#pragma once
// Small layout pieces the weapon and warehouse screens share: the integer
// cut of their positions and a left-aligned label placed on a parent.
#include <string>

#include "control/RowParts.h"
#include "trestle/nodes/Node.h"

namespace itemlayout {

// The value cut towards zero, as the screens' int() positions are.
inline float floorOf(float v) {
  return static_cast<float>(static_cast<int>(v));
}

// An "Arial" label anchored at its left middle, at `at` on `parent`.
inline trestle::TextLabel* addLeft(trestle::Node* parent, const std::string& text, float size,
                                   trestle::Point at) {
  trestle::TextLabel* label = rowparts::leftLabel(text, size);
  label->setPosition(at);
  parent->addChild(label);
  return label;
}

}  // namespace itemlayout
