/*
 * Leaves a log line for each popup asked for, creating none.
 */
#include "hub/ChatLayerSeam.h"

#include "trestle/base/Log.h"

trestle::Node* newChatLayer() {
  trestle::log("ChatLayer: not available in this build");
  return nullptr;
}
