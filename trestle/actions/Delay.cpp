/*
 * Creates a timed action that only lets its duration pass.
 */
#include "trestle/actions/Delay.h"

namespace trestle {

Delay* Delay::create(float duration) {
  return made(new Delay(duration));
}

}  // namespace trestle
