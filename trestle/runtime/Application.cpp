/*
 * Registers the newest instance as the shared one and runs its launch hook.
 */
#include "trestle/runtime/Application.h"

#include "trestle/base/Log.h"

namespace trestle {
namespace {
Application* gShared = nullptr;
}

Application::Application() {
  if (gShared) log("Application: a second instance replaces the first");
  gShared = this;
}

Application::~Application() {
  // Destroying a replaced instance must not unregister its successor.
  if (gShared == this) gShared = nullptr;
}

Application* Application::shared() {
  return gShared;
}

bool Application::run() {
  return didFinishLaunching();
}

}  // namespace trestle
