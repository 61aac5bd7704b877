#pragma once
// Pieces the list rows (card, assist, ranking and battle-record rows) are
// built from: their labels, their card picture and their touch tests.
#include <string>

#include "trestle/base/Geometry.h"
#include "trestle/nodes/TextLabel.h"

class CardUI;
namespace trestle {
class Node;
}

namespace rowparts {

// An autoreleased "Arial" label, centred on its position.
trestle::TextLabel* label(const std::string& text, float size);
// The same, anchored at its left middle with left-aligned text.
trestle::TextLabel* leftLabel(const std::string& text, float size);
trestle::TextLabel* leftLabel(const std::string& text, float size, trestle::Color3 color);

// A new card portrait of the base card (creation reference held by the
// caller) with its evolve-grade mark, scaled for a row (0.55), placed at
// (cw / 2 + 6, ch / 2 + 5) by its on-screen size: the rows' left edge.
CardUI* newRowCard(int cardId, int upGrade);

// Whether a touch location in view coordinates (origin top-left, as the
// paged table reports it) falls inside the node's content rectangle.
bool hits(const trestle::Node* node, trestle::Point viewPoint);
// The button bounce of a row tap: x1.2 in 0.1 s and back in 0.1 s.
void bounce(trestle::Node* button);

}  // namespace rowparts
