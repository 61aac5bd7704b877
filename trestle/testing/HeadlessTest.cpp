#include "trestle/testing/HeadlessTest.h"

#include "trestle/assets/AssetCatalog.h"
#include "trestle/assets/AsyncTextureLoader.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/assets/SpriteFrameCache.h"
#include "trestle/assets/TextMetrics.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/Clock.h"
#include "trestle/base/Log.h"
#include "trestle/base/MainQueue.h"
#include "trestle/base/Ref.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/runtime/DrawRecorder.h"
#include "trestle/services/AudioPlayer.h"
#include "trestle/services/HttpService.h"
#include "trestle/services/InputMethod.h"
#include "trestle/services/JavaBridge.h"
#include "trestle/services/KeyValueStore.h"
#include "trestle/services/Notifications.h"
#include "trestle/testing/PictureOnFailure.h"

namespace trestle {

HeadlessTest::HeadlessTest() = default;
HeadlessTest::~HeadlessTest() = default;

KeyValueStore& HeadlessTest::store() { return KeyValueStore::instance(); }

void HeadlessTest::resetWorld() {
  // The scene tree first: exits may still post, log or touch services.
  Director::instance().purge();
  MainQueue::instance().clear();
  DrawRecorder::resetForTests();
  InputMethod::resetForTests();
  HttpService::resetForTests();
  Notifications::resetForTests();
  AudioPlayer::resetForTests();
  KeyValueStore::resetForTests();
  SpriteFrameCache::resetForTests();
  AsyncTextureLoader::resetForTests();
  TextureCache::resetForTests();
  AssetCatalog::resetForTests();
  FileSystem::resetForTests();
  JavaBridge::install(nullptr);
  TextMetrics::install(nullptr);
  Random::install(nullptr);
  Clock::install(nullptr);
  AutoreleasePool::drainAll();
}

void HeadlessTest::SetUp() {
  resetWorld();
  liveAtStart_ = Ref::liveCount();
  setLogToStderr(options_.logToStderr);
  logs_ = std::make_unique<LogCapture>();

  clock_.setSeconds(ManualClock::kDefaultStartSeconds);
  Clock::install(&clock_);
  random_.seed(options_.randomSeed);
  Random::install(&random_);

  assets_ = std::make_unique<AssetFixture>();
  java_ = std::make_unique<FakeJava>();
  http_ = std::make_unique<ScriptedHttp>();
  KeyValueStore::instance().setPersistent(options_.persistentStore);
  restartDirector();
}

void HeadlessTest::restartDirector() {
  Director::instance().purge();
  PictureOnFailure::armForEveryTest();
  if (!options_.surface) return;
  DisplaySurface& surface = DisplaySurface::shared();
  surface.setFrameSize(720, 1280);
  surface.setDesignResolutionSize(720, 1280, ResolutionPolicy::ShowAll);
  Director::instance().setSurface(&surface);
}

void HeadlessTest::TearDown() {
  resetWorld();
  http_.reset();
  java_.reset();
  assets_.reset();  // removes the temp directories
  AutoreleasePool::drainAll();
  long live = Ref::liveCount();
  logs_.reset();
  setLogToStderr(true);
  if (options_.checkLeaks && live > liveAtStart_) {
    ADD_FAILURE() << (live - liveAtStart_) << " Ref object(s) leaked by this test (" << liveAtStart_
                  << " alive before, " << live << " after tear-down)";
  }
}

}  // namespace trestle
