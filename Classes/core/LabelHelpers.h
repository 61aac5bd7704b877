#pragma once
// Label, badge and cursor factories shared by many screens. Every factory
// returns an autoreleased node (attach or retain it before the frame ends).
#include <string>

#include "trestle/base/Geometry.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/nodes/TextLabel.h"

// Tag of the badge animation, so callers can stop it.
constexpr int kNewInfoActionTag = 10;
// Colour of an outlined label's top copy when it is greyed out.
const trestle::Color3 kGreyTextColor(166, 166, 166);

// A plain label.
trestle::TextLabel* CreateText(const std::string& text, const std::string& font, float size);

// An outlined label: the returned label is the container; four copies in
// `outline` sit 2 points above, below, left and right of its centre, and a
// copy in `color` (grey when `grey` is set) on top, added last.
trestle::TextLabel* CreateTexts(const std::string& text, const std::string& font, float size,
                                trestle::Color3 outline, trestle::Color3 color, bool grey);

// The bobbing of a "new" badge: up 12 points in 0.1 s, back in 0.1 s, once
// more, then 2.4 s still; repeated 0xFFFFFFF times (endless in practice),
// as the action with tag kNewInfoActionTag.
void runNewInfoAction(trestle::Node* sprite);

// A text cursor: an opaque white sprite 4 x `height` points that fades out
// in 0.25 s and in again in 0.25 s, forever.
trestle::Sprite* cursorSprite(int height);

// Left-aligned text, anchored at its left middle.
void setLabelAliment(trestle::TextLabel* label);
