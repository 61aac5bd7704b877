/*
 * Ends the director last, after the Java exit call and the player state's destruction.
 */
#include "core/QuitGame.h"

#include "core/GlobalUserData.h"
#include "core/JavaCalls.h"
#include "trestle/runtime/Director.h"

void quitGame() {
  exitKX();
  GlobalUserData::distroyInstance();
  trestle::Director::instance().end();
}
