#include "control/AccountPopupSeams.h"

#include "entry/BandName.h"
#include "entry/ModifyPW.h"
#include "trestle/base/Log.h"

trestle::Node* newBandNameLayer(bool enterGameMode) {
  trestle::log("BandName: the bind popup, enter-game mode %d", enterGameMode ? 1 : 0);
  auto* popup = new BandName();
  popup->setEnterGame(enterGameMode);
  popup->autorelease();
  return popup;
}

trestle::Node* newModifyPWLayer() {
  auto* popup = new ModifyPW();
  popup->autorelease();
  return popup;
}
