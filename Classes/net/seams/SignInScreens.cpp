/*
 * Sends sign-in calendar requests to the installed screens, or to one static recorder while none
 * is installed.
 */
#include "net/seams/SignInScreens.h"

namespace {

SignInScreens* g_installed = nullptr;

}  // namespace

SignInScreens& SignInScreens::current() {
  static RecordingSignInScreens recording;
  return g_installed ? *g_installed : recording;
}

void SignInScreens::install(SignInScreens* screens) { g_installed = screens; }
