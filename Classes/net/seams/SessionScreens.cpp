/*
 * Chooses between the installed session screens and a recording object that lives until exit.
 */
#include "net/seams/SessionScreens.h"

namespace {

SessionScreens* g_installed = nullptr;

}  // namespace

SessionScreens& SessionScreens::current() {
  static RecordingSessionScreens recording;
  return g_installed ? *g_installed : recording;
}

void SessionScreens::install(SessionScreens* screens) {
  g_installed = screens;
}
