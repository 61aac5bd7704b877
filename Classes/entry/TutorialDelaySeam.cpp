#include "control/TutorialDelay.h"
#include "entry/DelayLayer.h"

void startTutorialDelay(int seconds) {
  // The layer adds itself to the running scene, which keeps it.
  (new DelayLayer())->setDelayTime(seconds);
}
