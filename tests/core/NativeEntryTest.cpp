// The platform's ways in: the load hook and the first and later native-init
// calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameApplication.h"
#include "core/GlobalUserData.h"
#include "core/NativeEntry.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/nodes/Scene.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/runtime/Graphics.h"
#include "trestle/services/CurlTransport.h"
#include "trestle/services/HttpService.h"
#include "trestle/services/JavaBridge.h"
#include "trestle/services/Notifications.h"
#include "trestle/testing/ExitedProcess.h"
#include "trestle/testing/HeadlessTest.h"

using trestle::Director;
using trestle::Graphics;

namespace {

class NativeEntryTest : public trestle::HeadlessTest {
 protected:
  NativeEntryTest() { options().surface = false; }
  void TearDown() override {
    // The platform never ends the application object; a test must.
    delete trestle::Application::shared();
    GlobalUserData::distroyInstance();
    HeadlessTest::TearDown();
  }
  static int foregroundPosts() {
    return trestle::Notifications::instance().postCount(kComeToForegroundEvent);
  }
};

TEST_F(NativeEntryTest, TheLoadHookInstallsTheBridgeAndAnswersJni14) {
  trestle::NullJavaBridge device;
  EXPECT_EQ(onLibraryLoad(&device), 0x10004);
  EXPECT_EQ(&trestle::JavaBridge::instance(), &device);
  trestle::JavaBridge::install(&java());
}

TEST_F(NativeEntryTest, TheFirstCallSizesTheSurfaceAndLaunchesOneApplication) {
  EXPECT_EQ(trestle::Application::shared(), nullptr);
  nativeInit(480, 854);
  auto* app = dynamic_cast<GameApplication*>(trestle::Application::shared());
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(trestle::DisplaySurface::shared().frameSize(), trestle::Size(480, 854));
  EXPECT_EQ(trestle::DisplaySurface::shared().policy(), trestle::ResolutionPolicy::ExactFit);
  ASSERT_NE(Director::instance().runningScene(), nullptr);
  EXPECT_NE(Director::instance().runningScene()->getChildByTag(GameApplication::kStartScreenTag), nullptr);
  EXPECT_EQ(foregroundPosts(), 0);
  EXPECT_EQ(Graphics::reloadDefaultShadersCalls(), 0);
}

TEST_F(NativeEntryTest, TheFirstCallRemovesWhatAKilledRunsWritesLeft) {
  const std::string stale = "settings.store.tmp." + std::to_string(trestle::exitedProcessId());
  assets().writable(stale, "half a store");
  assets().writable("settings.store", "trestle-store 1\n");
  trestle::FileSystem& files = trestle::FileSystem::instance();
  nativeInit(720, 1280);
  EXPECT_FALSE(files.exists(files.writableFile(stale)));
  EXPECT_TRUE(files.exists(files.writableFile("settings.store")));
}

TEST_F(NativeEntryTest, TheFirstCallInstallsTheRealTransportOnlyWhenNoneIsThere) {
  trestle::HttpTransport* scripted = trestle::HttpService::instance().transport();
  ASSERT_NE(scripted, nullptr);
  nativeInit(720, 1280);
  EXPECT_EQ(trestle::HttpService::instance().transport(), scripted);
}

TEST_F(NativeEntryTest, AnEmptyServiceGetsTheCurlTransport) {
  trestle::HttpService& http = trestle::HttpService::instance();
  trestle::HttpTransport* scripted = http.transport();
  http.setTransport(nullptr);
  nativeInit(720, 1280);
  std::unique_ptr<trestle::HttpTransport> installed(http.transport());
  EXPECT_NE(dynamic_cast<trestle::CurlTransport*>(installed.get()), nullptr);
  http.setTransport(scripted);
}

TEST_F(NativeEntryTest, LaterCallsReloadTheGraphicsAndPostTheComeBackOnceEach) {
  nativeInit(720, 1280);
  trestle::Application* app = trestle::Application::shared();
  trestle::Scene* scene = Director::instance().runningScene();

  nativeInit(1080, 1920);  // the context was lost and made again
  EXPECT_EQ(trestle::Application::shared(), app);
  EXPECT_FALSE(logs().contains("second instance"));
  EXPECT_EQ(foregroundPosts(), 1);
  EXPECT_EQ(Graphics::reinitPrimitivesCalls(), 1);
  EXPECT_EQ(Graphics::invalidateStateCacheCalls(), 1);
  EXPECT_EQ(Graphics::reloadDefaultShadersCalls(), 1);
  EXPECT_EQ(trestle::TextureCache::instance().reloadAllCount(), 1);
  EXPECT_EQ(Director::instance().defaultGraphicsValuesCalls(), 1);
  // Nothing of the game is rebuilt, and the new size is not taken.
  EXPECT_EQ(Director::instance().runningScene(), scene);
  EXPECT_EQ(trestle::DisplaySurface::shared().frameSize(), trestle::Size(720, 1280));

  nativeInit(720, 1280);
  EXPECT_EQ(trestle::Application::shared(), app);
  EXPECT_EQ(foregroundPosts(), 2);
  EXPECT_EQ(Graphics::reloadDefaultShadersCalls(), 2);
}

}  // namespace
