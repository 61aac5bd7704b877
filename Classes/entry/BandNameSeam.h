#pragma once
// Where the log-in screen gets the account-binding popup for a device
// without an IMEI and without a remembered account. The popup belongs to
// the e-mail account screens; until they exist this answers null and the
// enter button does nothing more.
namespace trestle {
class Node;
}

// A new popup in enter-game mode (a successful binding goes on into the
// game), autoreleased, or null.
trestle::Node* newBandNameLayer(bool enterGameMode);
