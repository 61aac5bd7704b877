#pragma once
// Where the shop menu gets the gift-code popup its gift icon opens. The
// popup belongs to the social screens; until it exists this answers null
// and the icon opens nothing.
namespace trestle {
class Node;
}

// A new gift-code popup, autoreleased, or null.
trestle::Node* newGiftLayer();
