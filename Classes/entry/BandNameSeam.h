#pragma once
// Where the log-in screen gets the account-binding popup for a device
// without an IMEI and without a remembered account: the e-mail account
// screens' bind popup (BandName) in enter-game mode, so that a successful
// binding goes on into the game.
namespace trestle {
class Node;
}

// A new popup in the given mode, autoreleased.
trestle::Node* newBandNameLayer(bool enterGameMode);
