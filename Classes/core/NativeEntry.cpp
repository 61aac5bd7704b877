#include "core/NativeEntry.h"

#include "core/GameApplication.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/runtime/Graphics.h"
#include "trestle/services/CurlTransport.h"
#include "trestle/services/HttpService.h"
#include "trestle/services/JavaBridge.h"
#include "trestle/services/Notifications.h"

int onLibraryLoad(trestle::JavaBridge* bridge) {
  trestle::JavaBridge::install(bridge);
  return kJniInterfaceVersion;
}

void nativeInit(int width, int height) {
  if (!trestle::Application::shared()) {
    trestle::DisplaySurface::shared().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // A kill in the middle of a write leaves its temporary file behind.
    trestle::FileSystem::instance().removeStaleTemporaries();
    // The web service is reached through the real transport unless the
    // host (or a test) installed one of its own first. Lives to the end of
    // the process, like the application object.
    trestle::HttpService& http = trestle::HttpService::instance();
    if (!http.transport()) http.setTransport(new trestle::CurlTransport());
    // Lives to the end of the process: the platform owns the app's life.
    auto* app = new GameApplication();
    app->run();
    return;
  }
  trestle::Graphics::reinitPrimitives();
  trestle::Graphics::invalidateStateCache();
  trestle::Graphics::reloadDefaultShaders();
  trestle::TextureCache::instance().reloadAll();
  trestle::Notifications::instance().post(kComeToForegroundEvent);
  trestle::Director::instance().setDefaultGraphicsValues();
}
