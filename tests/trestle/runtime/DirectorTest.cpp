/*
 * Checks how a window is mapped onto a design size, in which order the director works through a
 * frame, and what purging puts back. The surface cases form a table that goes through one
 * parameterised test, while the director tests step frames on a shared fixture. Within a frame the
 * main queue runs first, then the timers, then a pending scene change, and autoreleased objects
 * are gone once the frame is over. Surface and director are shared objects, so state left by one
 * test would reach the next unless it is reset.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/trestle/runtime/EngineWorld.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/base/MainQueue.h"
#include "trestle/runtime/Application.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/DisplaySurface.h"
#include "trestle/runtime/Graphics.h"
#include "trestle/testing/DeathWatch.h"

namespace trestle {
namespace {

struct SurfaceCase {
  const char* what;
  Size frame;
  ResolutionPolicy policy;
  // Window pixels per design unit along each axis. ExactFit scales the axes separately; ShowAll
  // uses the smaller of the two ratios for both.
  float sx, sy;
  // In window pixels, with the bars left out. For 768 x 1024 the ratios are 1.067 and 0.8, so 0.8
  // applies: 720 * 0.8 = 576 wide, and (768 - 576) / 2 = 96 remains on each side.
  Rect viewport;
};
// Printed by its description, so test names stay the same between runs.
void PrintTo(const SurfaceCase& c, std::ostream* os) {
  *os << c.what;
}

class DisplaySurfaceTest : public ::testing::TestWithParam<SurfaceCase> {
 protected:
  // The surface is shared by the whole process, so one row's sizes must not reach the next.
  void TearDown() override { DisplaySurface::resetForTests(); }
};

TEST_P(DisplaySurfaceTest, ScaleFactorsFollowThePolicy) {
  const SurfaceCase& c = GetParam();
  DisplaySurface& s = DisplaySurface::shared();
  s.setFrameSize(c.frame.width, c.frame.height);
  s.setDesignResolutionSize(720, 1280, c.policy);
  EXPECT_FLOAT_EQ(s.scaleX(), c.sx);
  EXPECT_FLOAT_EQ(s.scaleY(), c.sy);
  Rect v = s.viewportRect();
  EXPECT_FLOAT_EQ(v.origin.x, c.viewport.origin.x);
  EXPECT_FLOAT_EQ(v.origin.y, c.viewport.origin.y);
  EXPECT_FLOAT_EQ(v.size.width, c.viewport.size.width);
  EXPECT_FLOAT_EQ(v.size.height, c.viewport.size.height);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplaySurfaceTest,
    ::testing::Values(
        SurfaceCase{"exact fit 480x800",
                    {480, 800},
                    ResolutionPolicy::ExactFit,
                    480.0f / 720,
                    800.0f / 1280,
                    {0, 0, 480, 800}},
        SurfaceCase{"exact fit 480x854",
                    {480, 854},
                    ResolutionPolicy::ExactFit,
                    480.0f / 720,
                    854.0f / 1280,
                    {0, 0, 480, 854}},
        SurfaceCase{
            "show all 1080x1920", {1080, 1920}, ResolutionPolicy::ShowAll, 1.5f, 1.5f, {0, 0, 1080, 1920}},
        // Wider than the design: bars left and right.
        SurfaceCase{"show all wider 768x1024",
                    {768, 1024},
                    ResolutionPolicy::ShowAll,
                    0.8f,
                    0.8f,
                    {96, 0, 576, 1024}},
        // Taller: bars top and bottom.
        SurfaceCase{
            "show all taller 720x1600", {720, 1600}, ResolutionPolicy::ShowAll, 1, 1, {0, 160, 720, 1280}}),
    [](const auto& info) { return caseName(info.param.what); });

class DirectorTest : public EngineWorld {};

TEST_F(DirectorTest, WindowSizeIsTheFrameUntilADesignSizeExists) {
  // Leaves the director without a surface, which is why the window size is zero until one is set
  // again below.
  director().purge();
  EXPECT_EQ(director().winSize(), Size(0, 0));
  DisplaySurface& s = DisplaySurface::shared();
  s.setFrameSize(480, 854);
  director().setSurface(&s);
  EXPECT_EQ(director().winSize(), Size(480, 854));
  s.setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
  EXPECT_EQ(director().winSize(), Size(720, 1280));
  // Flips y within the design height, not the window's 854: 1280 - 0 = 1280, with x unchanged.
  // convertToView undoes it.
  EXPECT_EQ(director().convertToGL(Point(10, 0)), Point(10, 1280));
  EXPECT_EQ(director().convertToView(Point(10, 1280)), Point(10, 0));
  EXPECT_EQ(director().contentScaleFactor(), 1.0f);
}

TEST_F(DirectorTest, FrameRunsQueueThenTimersThenSceneChangeThenDrainsThePool) {
  std::vector<std::string> order;
  Scene* first = runScene();
  scheduler().schedule(
      nullptr, "timer",
      [&](float) {
        order.push_back(std::string("timer sees ") + (director().runningScene() == first ? "old" : "new"));
      },
      0, false);
  struct Entering : Scene {
    explicit Entering(std::vector<std::string>* o) : o(o) {}
    void onEnter() override {
      Scene::onEnter();
      o->push_back("new scene enters");
    }
    std::vector<std::string>* o;
  };
  auto* next = new Entering(&order);
  next->init();
  director().replaceScene(next);
  // The scene was made with plain new, so the test owns one reference and gives it up here. The
  // pending scene change keeps the scene alive until the frame.
  next->release();
  MainQueue::instance().post([&] { order.push_back("queue"); });
  // Autoreleased and attached to nothing, so it dies when the pool is drained during the frame.
  auto* temp = Node::create();
  DeathWatch tempGone(temp);

  frames.step();
  EXPECT_EQ(order, (std::vector<std::string>{"queue", "timer sees old", "new scene enters"}));
  EXPECT_TRUE(tempGone.destroyed());
  // The timer's callback refers to locals of this test and must be gone before they are.
  scheduler().unschedule(nullptr, "timer");
}

TEST_F(DirectorTest, NothingRunsWhileStoppedOrEnded) {
  runScene();
  int fired = 0, posted = 0;
  scheduler().schedule(
      nullptr, "t", [&](float) { ++fired; }, 0, false);
  director().stopAnimation();
  // Posted while stopped: the work is kept, not dropped, and runs in the first frame after the
  // restart.
  MainQueue::instance().post([&] { ++posted; });
  int64_t before = clock().nowMicros();
  frames.step(10);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(posted, 0);
  EXPECT_GT(clock().nowMicros(), before);  // wall time still passes
  director().startAnimation();
  frames.step();
  // Fires once, not eleven times: the frames that passed while stopped are not caught up.
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(posted, 1);

  director().end();
  EXPECT_TRUE(director().hasEnded());
  frames.step(5);
  EXPECT_EQ(fired, 1);
  scheduler().unschedule(nullptr, "t");
}

TEST_F(DirectorTest, ClockMovesWithTheFrames) {
  int64_t start = clock().nowMicros();
  frames.advance(3.55);
  // 3.55 s * 60 = 213 frames. One frame is 16,666.67 microseconds, so rounding each to 16,667
  // would add up to 3,550,071 and miss the exact value checked next.
  EXPECT_EQ(frames.frames(), 213u);
  EXPECT_EQ(clock().nowMicros() - start, 3550000);  // no rounding drift over the frames
  int seen = 0;
  // The condition turns true on its sixth call, well within one second of frames. The next line
  // covers the other way out, where the time limit passes first.
  EXPECT_TRUE(frames.advanceUntil([&] { return ++seen > 5; }, 1.0));
  EXPECT_FALSE(frames.advanceUntil([] { return false; }, 0.1));
}

TEST_F(DirectorTest, GraphicsResetsAreCountedAndPurged) {
  director().setDefaultGraphicsValues();
  Graphics::reinitPrimitives();
  Graphics::invalidateStateCache();
  Graphics::reloadDefaultShaders();
  // Called twice so that a real count can be told from a mere "has been called" flag.
  Graphics::reloadDefaultShaders();
  EXPECT_EQ(director().defaultGraphicsValuesCalls(), 1);
  EXPECT_EQ(Graphics::reinitPrimitivesCalls(), 1);
  EXPECT_EQ(Graphics::invalidateStateCacheCalls(), 1);
  EXPECT_EQ(Graphics::reloadDefaultShadersCalls(), 2);
  Graphics::enableScissor();
  Graphics::setScissorInPoints(1, 2, 3, 4);
  EXPECT_TRUE(Graphics::isScissorEnabled());
  EXPECT_EQ(Graphics::scissorRect(), Rect(1, 2, 3, 4));
  // Set away from the defaults, as is the interval below, so that purging has something to put
  // back.
  director().setDisplayStats(true);
  director().setAnimationInterval(1.0 / 30);
  director().purge();
  EXPECT_EQ(director().defaultGraphicsValuesCalls(), 0);
  EXPECT_EQ(Graphics::reloadDefaultShadersCalls(), 0);
  EXPECT_FALSE(Graphics::isScissorEnabled());
  EXPECT_FALSE(director().displayStats());
  EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 60);
}

TEST_F(DirectorTest, LiveCounterCatchesAForgottenRelease) {
  long before = Ref::liveCount();
  auto* forgotten = new Node;  // plain new, never released
  // Measured, not taken as 1, since a node may own other counted objects.
  long weight = Ref::liveCount() - before;
  runScene()->addChild(forgotten);
  director().purge();
  AutoreleasePool::drainAll();
  // Purging and draining drop the scene's reference to the node, but the one from plain new
  // remains, so exactly the node's own weight is left over.
  EXPECT_EQ(Ref::liveCount(), before + weight);
  forgotten->release();
  EXPECT_EQ(Ref::liveCount(), before);
}

class App : public Application {
 public:
  bool didFinishLaunching() override {
    ++launches;
    return true;
  }
  int launches = 0;
};

TEST(ApplicationTest, RunLaunchesTheSharedInstance) {
  EXPECT_EQ(Application::shared(), nullptr);
  {
    // The inner scope ends the object's life before the last check: construction sets the shared
    // instance and destruction clears it.
    App app;
    EXPECT_EQ(Application::shared(), &app);
    EXPECT_TRUE(app.run());
    EXPECT_EQ(app.launches, 1);
  }
  EXPECT_EQ(Application::shared(), nullptr);
}

}  // namespace
}  // namespace trestle
