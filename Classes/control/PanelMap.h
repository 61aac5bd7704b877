#pragma once
// The panel map as the screens see it: what fills a new in-game multiplexer.
//
// The map itself (which class stands at which id) knows every screen, so it
// lives above all screen folders, in Classes/game/PanelMap.cpp, which
// defines this function. It is declared down here so that the screens that
// assemble the in-game scene (the hub's InGameScene, the log-in screen's
// LoginUiLayer::addLayerObj) call it without including a layer above them;
// the one game library links the definition in. A program without the
// game folder fails to link rather than getting an empty multiplexer.
namespace trestle {
class LayerMultiplexer;
}

namespace PanelMap {

// Adds panels 1 to 66 in id order to a new in-game multiplexer (panel 0 is
// its first layer, made by the caller). A panel whose screen is not built
// yet stands as a placeholder naming its class. The multiplexer holds the
// only reference of each panel it gets. It also installs the screens the
// replies open outside the multiplexer: the fight scene and the card
// detail popups (the latter unless one is installed already).
void addPanels(trestle::LayerMultiplexer* multiplexer);

// The fight scene and the fight's ways out, each unless one is installed
// already: a new account's scripted fight comes before its first in-game
// scene, so before any multiplexer has been filled.
void installFightScreens();

}  // namespace PanelMap
