#include "entry/BandNameSeam.h"

#include "trestle/base/Log.h"

trestle::Node* newBandNameLayer(bool) {
  trestle::log("BandName: not available in this build");
  return nullptr;
}
