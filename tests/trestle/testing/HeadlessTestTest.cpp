/*
 * Tests the headless fixture itself, from two sides. Some tests drive a probe fixture by hand to
 * see what its tear-down reports, releases and deletes. Others inherit from the fixture and check
 * the world it installs: clock, bridge, transport, assets, store and surface. Variants change the
 * options in their constructors, which run before SetUp().
 */
#include "trestle/testing/HeadlessTest.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "trestle/assets/AssetCatalog.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Clock.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/services/HttpService.h"
#include "trestle/services/JavaBridge.h"
#include "trestle/services/KeyValueStore.h"

namespace trestle {
namespace {

// Runs the fixture's set-up and tear-down by hand, so a test can watch
// what the tear-down reports.
struct Probe : HeadlessTest {
  // gtest leaves TestBody pure virtual; an empty one makes the probe constructible.
  void TestBody() override {}
  using HeadlessTest::SetUp;
  using HeadlessTest::TearDown;
  using HeadlessTest::assets;
  using HeadlessTest::setCheckLeaks;
  using HeadlessTest::store;
};

// A path that does not exist gives false, so this also serves to check removal.
bool isDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

TEST(HeadlessTestTest, LeakedObjectFailsTheTest) {
  Ref* leaked = nullptr;
  {
    Probe probe;
    probe.SetUp();
    leaked = new Ref;
    // Catches the failure that the tear-down reports, so this test passes only if exactly one
    // non-fatal failure with this text appears.
    EXPECT_NONFATAL_FAILURE(probe.TearDown(), "1 Ref object(s) leaked");
  }
  // Released after the check, so the object does not outlive the test.
  leaked->release();
}

TEST(HeadlessTestTest, LeakCheckCanBeSwitchedOff) {
  Ref* leaked = nullptr;
  {
    Probe probe;
    probe.SetUp();
    leaked = new Ref;
    // Must come before TearDown(), where the leaks are counted; a report there would fail this
    // test.
    probe.setCheckLeaks(false);
    probe.TearDown();
  }
  leaked->release();
}

TEST(HeadlessTestTest, TearDownReleasesTheSceneAndRemovesTempDirs) {
  std::string root, writable;
  {
    Probe probe;
    probe.SetUp();
    // Kept as copies, because the directories are looked up again after the probe is gone.
    root = probe.assets().assetRoot();
    writable = probe.assets().writableDir();
    probe.assets().image("bg.png", 720, 1280).file("data/Card.xml", "<x/>");
    probe.store().setBool("bgMusic", false);
    probe.store().flush();
    Scene* scene = Scene::create();
    scene->addChild(Sprite::create("bg.png"));
    Director::instance().runWithScene(scene);
    EXPECT_TRUE(isDirectory(root));
    probe.TearDown();  // no leak reported: the running scene is released
  }
  EXPECT_FALSE(isDirectory(root));
  EXPECT_FALSE(isDirectory(writable));
  EXPECT_EQ(Director::instance().runningScene(), nullptr);
}

class FreshWorldTest : public HeadlessTest {};

TEST_F(FreshWorldTest, EverySeamIsInstalled) {
  EXPECT_EQ(Clock::current().nowSeconds(), ManualClock::kDefaultStartSeconds);
  // Compares addresses: the global must be the fixture's own object, not an equal one.
  EXPECT_EQ(&JavaBridge::instance(), &java());
  EXPECT_EQ(HttpService::instance().transport(), &http());
  EXPECT_EQ(AssetCatalog::instance().policy(), ImagePolicy::Strict);
  EXPECT_EQ(Director::instance().winSize(), Size(720, 1280));
  EXPECT_EQ(FileSystem::instance().writablePath(), assets().writableDir());
  EXPECT_FALSE(store().isPersistent());
  EXPECT_TRUE(store().snapshot().empty());
  frames.step(60);
  // 60 default frames add up to exactly one second, without rounding drift.
  EXPECT_EQ(Clock::current().nowSeconds(), ManualClock::kDefaultStartSeconds + 1);
}

TEST_F(FreshWorldTest, StoreRestartWithoutTouchingTheDisk) {
  store().setString("UserName", "alice");
  store().flush();
  // Reloading stands in for a restart: flushed values must come back although no file exists.
  store().reload();
  EXPECT_EQ(store().getString("UserName"), "alice");
  EXPECT_FALSE(FileSystem::instance().exists(assets().writableDir() + "settings.store"));
}

class PersistentStoreTest : public HeadlessTest {
 protected:
  // Set in the constructor because gtest calls SetUp() afterwards, when the world is built.
  PersistentStoreTest() { options().persistentStore = true; }
};

TEST_F(PersistentStoreTest, FlushWritesTheFileInTheTempWritableDir) {
  store().setInt("selServerIndex", 2);
  store().flush();
  EXPECT_TRUE(FileSystem::instance().exists(assets().writableDir() + "settings.store"));
}

class NoSurfaceTest : public HeadlessTest {
 protected:
  NoSurfaceTest() { options().surface = false; }
};

TEST_F(NoSurfaceTest, StartUpTestsGetNoSurface) { EXPECT_EQ(Director::instance().surface(), nullptr); }

}  // namespace
}  // namespace trestle
