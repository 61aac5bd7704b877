/*
 * Hands out the installed dialogs, or one lasting recording object while none is installed.
 */
#include "net/seams/NetDialogs.h"

#include "net/seams/RecordingNetDialogs.h"

namespace {

NetDialogs* g_installed = nullptr;

}  // namespace

NetDialogs& NetDialogs::current() {
  static RecordingNetDialogs recording;
  return g_installed ? *g_installed : recording;
}

void NetDialogs::install(NetDialogs* dialogs) {
  g_installed = dialogs;
}
