/*
 * Keeps one function pointer per hook, null until a handler is registered, and tests it before
 * each call, so a hook may fire before its registration. Registering again replaces the previous
 * handler, and registering null removes it.
 */
#include "core/LifecycleHooks.h"

namespace LifecycleHooks {
namespace {

SecondsFn g_staminaCatchUp = nullptr;
PlainFn g_netDialogsOff = nullptr;
PlainFn g_hubDragReset = nullptr;

}  // namespace

void setStaminaCatchUp(SecondsFn fn) {
  g_staminaCatchUp = fn;
}

void staminaCatchUp(int seconds) {
  if (g_staminaCatchUp) g_staminaCatchUp(seconds);
}

void setNetDialogsOff(PlainFn fn) {
  g_netDialogsOff = fn;
}

void netDialogsOff() {
  if (g_netDialogsOff) g_netDialogsOff();
}

void setHubDragReset(PlainFn fn) {
  g_hubDragReset = fn;
}

void hubDragReset() {
  if (g_hubDragReset) g_hubDragReset();
}

void resetForTests() {
  g_staminaCatchUp = nullptr;
  g_netDialogsOff = nullptr;
  g_hubDragReset = nullptr;
}

}  // namespace LifecycleHooks
