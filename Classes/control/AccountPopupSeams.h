#pragma once
// The e-mail account popups as the screens that open them see them: the
// log-in screen opens the bind popup (BandName) for a device without an
// IMEI and without a remembered account, the system menu opens the bind
// popup and the change-password popup (ModifyPW). The popups belong to the
// log-in screens, which define these (entry/AccountPopupSeams.cpp); they
// are declared here, below every screen folder, so that the hub opens them
// without including the log-in screens.
namespace trestle {
class Node;
}

// A new bind popup, autoreleased. In enter-game mode a successful binding
// goes on into the game.
trestle::Node* newBandNameLayer(bool enterGameMode);
// A new change-password popup, autoreleased.
trestle::Node* newModifyPWLayer();
