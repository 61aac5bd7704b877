/*
 * Logs the request and returns null, so callers must check.
 */
#include "hub/GiftLayerSeam.h"

#include "trestle/base/Log.h"

trestle::Node* newGiftLayer() {
  trestle::log("GiftLayer: not available in this build");
  return nullptr;
}
