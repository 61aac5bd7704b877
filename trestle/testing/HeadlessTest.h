#pragma once
// GoogleTest fixture giving each test a fresh headless world:
//   - a temp asset root and writable directory (AssetFixture), Strict images;
//   - a ManualClock at a fixed date and a seeded random source, installed;
//   - FakeJava as the Java bridge, ScriptedHttp as the HTTP transport;
//   - an empty key-value store that does not touch the disk (flushes and
//     reload() still behave like a restart);
//   - a LogCapture (log lines are kept off stderr unless asked);
//   - a 720 x 1280 surface with the 720 x 1280 design size, show-all.
// With $TEST_PICTURES set, the scene a test ends with is drawn first (see
// PictureOnFailure). Tear-down purges the director (the running scene exits and is released),
// drops queued main-thread work, resets every trestle singleton, drains the
// autorelease pools, removes the temp directories and fails the test when
// more Ref objects live than before it began.
//
// A derived fixture changes options in its constructor (they are read in
// SetUp); checkLeaks can also be switched off inside a test.
#include <gtest/gtest.h>

#include <memory>

#include "trestle/base/Random.h"
#include "trestle/testing/AssetFixture.h"
#include "trestle/testing/AudioState.h"
#include "trestle/testing/FakeJava.h"
#include "trestle/testing/FrameDriver.h"
#include "trestle/testing/LogCapture.h"
#include "trestle/testing/ManualClock.h"
#include "trestle/testing/ScriptedHttp.h"

namespace trestle {

class KeyValueStore;

class HeadlessTest : public ::testing::Test {
 public:
  struct Options {
    bool surface = true;          // false: start-up tests set the surface up themselves
    bool persistentStore = false; // true: the store reads and writes "settings.store"
    bool checkLeaks = true;
    bool logToStderr = false;
    long randomSeed = 0;
  };

 protected:
  HeadlessTest();
  ~HeadlessTest() override;
  void SetUp() override;
  void TearDown() override;

  Options& options() { return options_; }
  void setCheckLeaks(bool on) { options_.checkLeaks = on; }

  AssetFixture& assets() { return *assets_; }
  FakeJava& java() { return *java_; }
  ScriptedHttp& http() { return *http_; }
  LogCapture& logs() { return *logs_; }
  KeyValueStore& store();
  ManualClock& clock() { return clock_; }
  Rand48& random() { return random_; }

  FrameDriver frames;
  AudioState audio;

  // Everything the tear-down does, callable on its own (the fixture's own
  // tests and fixtures that must restart the world mid-test).
  static void resetWorld();

  // A fresh scene tree between the cases of a table: purges the director
  // (the running scene exits and is released) and, unless the options ask
  // for no surface, sets the 720 x 1280 surface up again. Services, caches
  // and seams are left as they are.
  void restartDirector();

 private:
  Options options_;
  long liveAtStart_ = 0;
  ManualClock clock_;
  Rand48 random_;
  std::unique_ptr<AssetFixture> assets_;
  std::unique_ptr<FakeJava> java_;
  std::unique_ptr<ScriptedHttp> http_;
  std::unique_ptr<LogCapture> logs_;
};

}  // namespace trestle
