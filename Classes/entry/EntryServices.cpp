/*
 * Plugs the entry screens' services into their seams and unplugs them, owning the two service
 * objects in between; installing twice reuses them.
 */
#include "entry/EntryServices.h"

#include "entry/EntrySessionScreens.h"
#include "entry/GuideLayer.h"
#include "entry/ToastNetDialogs.h"

namespace {
ToastNetDialogs* g_dialogs = nullptr;
EntrySessionScreens* g_screens = nullptr;
}  // namespace

void installEntryServices() {
  if (!g_dialogs) g_dialogs = new ToastNetDialogs();
  if (!g_screens) g_screens = new EntrySessionScreens();
  NetDialogs::install(g_dialogs);
  SessionScreens::install(g_screens);
  GuideLayer::installOverlayMaker();
}

// Seams are cleared before the deletes so that none points at a freed object.
void uninstallEntryServices() {
  NetDialogs::install(nullptr);
  SessionScreens::install(nullptr);
  GuideLayer::uninstallOverlayMaker();
  delete g_dialogs;
  g_dialogs = nullptr;
  delete g_screens;
  g_screens = nullptr;
}
