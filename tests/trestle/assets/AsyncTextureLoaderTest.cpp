// Asynchronous image loads: next-frame completion in request order, the
// per-frame limit, missing images (never / null), requests made by a
// completion, and the target kept alive meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "trestle/assets/AsyncTextureLoader.h"
#include "trestle/assets/TextureCache.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

// Records "frame:name" (or "frame:null") per completion, frames counted
// from the sink's making (the requesting frame is frame 0).
class Sink : public Ref {
 public:
  // `log` is not owned and must outlive the sink, which writes to it on each completion.
  explicit Sink(std::vector<std::string>* log) : log_(log), base_(Director::instance().frameCount()) {}
  void loaded(Texture* t) {
    log_->push_back(std::to_string(Director::instance().frameCount() - base_) + ":" +
                    (t ? t->name() : "null"));
    // Asks for another image from inside a completion, with this same sink as the target.
    if (t && t->name() == chainFrom) {
      AsyncTextureLoader::instance().addImageAsync(chainTo, this, textureCall(&Sink::loaded));
    }
  }
  std::string chainFrom, chainTo;

 private:
  std::vector<std::string>* log_;
  uint64_t base_;
};

class AsyncTextureLoaderTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    assets().images({"a.png", "b.png", "c.png", "d.png"}, 32, 32);
    assets().missingImage("gone.png");
  }
};

TEST_F(AsyncTextureLoaderTest, CompletesInRequestOrderOnTheFramesAfter) {
  struct Case {
    const char* name;
    // Completions allowed in one frame; 0 sets no limit, so the first case gets all three on frame
    // 1.
    unsigned perFrame;
    // Decides what becomes of an image that cannot be made: its request either ends without a
    // call, or calls back with a null texture in its turn, here between a.png and b.png.
    AsyncMissing missing;
    std::vector<std::string> requests;  // made before frame 1
    std::vector<std::string> expected;  // after 4 frames
  };
  const Case cases[] = {
      {"all on the next frame",
       0,
       AsyncMissing::NeverComplete,
       {"c.png", "a.png", "b.png"},
       {"1:c.png", "1:a.png", "1:b.png"}},
      {"two per frame",
       2,
       AsyncMissing::NeverComplete,
       {"a.png", "b.png", "c.png", "d.png", "a.png"},
       {"1:a.png", "1:b.png", "2:c.png", "2:d.png", "3:a.png"}},
      {"missing never completes",
       0,
       AsyncMissing::NeverComplete,
       {"a.png", "gone.png", "b.png"},
       {"1:a.png", "1:b.png"}},
      {"missing completes with null",
       0,
       AsyncMissing::CompleteWithNull,
       {"a.png", "gone.png", "b.png"},
       {"1:a.png", "1:null", "1:b.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fetched anew for each case, because the loader is reset at the end of the loop body.
    AsyncTextureLoader& loader = AsyncTextureLoader::instance();
    loader.setAsyncPerFrame(c.perFrame);
    loader.setAsyncMissing(c.missing);
    std::vector<std::string> log;
    // Starts with one reference, the test's own; each waiting request holds a further one.
    auto* sink = new Sink(&log);
    for (const std::string& r : c.requests) loader.addImageAsync(r, sink, textureCall(&Sink::loaded));
    EXPECT_TRUE(log.empty());  // nothing within the requesting frame
    // Enough for the longest case: five requests at two per frame finish on frame 3.
    frames.step(4);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(loader.pending(), 0u);
    EXPECT_EQ(sink->refCount(), 1u);  // every request let go of it
    sink->release();
    // The cases share the loader and the texture cache; without these resets, textures made by one
    // case would still be cached in the next.
    AsyncTextureLoader::resetForTests();
    TextureCache::resetForTests();
  }
}

TEST_F(AsyncTextureLoaderTest, MissingImageIsLoggedAndTheTextureIsCached) {
  std::vector<std::string> log;
  auto* sink = new Sink(&log);
  AsyncTextureLoader& loader = AsyncTextureLoader::instance();
  // Asked for first, yet it holds nothing back: a.png still completes on frame 1, while this one
  // is logged and counted as dropped.
  loader.addImageAsync("gone.png", sink, textureCall(&Sink::loaded));
  loader.addImageAsync("a.png", sink, textureCall(&Sink::loaded));
  frames.step(10);
  EXPECT_EQ(log, std::vector<std::string>{"1:a.png"});
  EXPECT_TRUE(logs().contains("gone.png"));
  EXPECT_EQ(loader.droppedCount(), 1u);
  EXPECT_NE(TextureCache::instance().textureForKey("a.png"), nullptr);
  sink->release();
}

// The chained request is added while the completions of frame 1 run. It is left for frame 2, so a
// completion that keeps asking for images cannot trap the loader within one frame.
TEST_F(AsyncTextureLoaderTest, RequestFromACompletionWaitsForTheNextFrame) {
  std::vector<std::string> log;
  auto* sink = new Sink(&log);
  sink->chainFrom = "a.png";
  sink->chainTo = "b.png";
  AsyncTextureLoader::instance().addImageAsync("a.png", sink, textureCall(&Sink::loaded));
  frames.step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"1:a.png", "2:b.png"}));
  sink->release();
}

TEST_F(AsyncTextureLoaderTest, TargetLivesUntilItsCompletionAndNothingRunsWhileStopped) {
  std::vector<std::string> log;
  auto* sink = new Sink(&log);
  AsyncTextureLoader::instance().addImageAsync("a.png", sink, textureCall(&Sink::loaded));
  sink->release();  // only the request holds it now
  // Frames stepped while the animation is stopped deliver nothing, but the request stays queued
  // and completes on the first frame after the restart.
  Director::instance().stopAnimation();
  frames.step(5);
  EXPECT_TRUE(log.empty());
  Director::instance().startAnimation();
  frames.step();
  // Only the log is read from here on, since the sink's last reference may have gone with its
  // completion.
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace trestle
