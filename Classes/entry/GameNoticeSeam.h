#pragma once
// Where the log-in screen gets the game-notice popup it opens over itself
// when the zone list asks for it. The popup belongs to the service pages;
// until it exists this answers null and the log-in screen shows nothing.
namespace trestle {
class Node;
}

// A new popup, autoreleased, or null.
trestle::Node* newGameNoticeLayer();
