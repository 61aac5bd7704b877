/*
 * Logs that the popup is unavailable and answers null.
 */
#include "entry/GameNoticeSeam.h"

#include "trestle/base/Log.h"

trestle::Node* newGameNoticeLayer() {
  trestle::log("GameNoticeLayer: not available in this build");
  return nullptr;
}
