#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/trestle/runtime/EngineWorld.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/testing/DeathWatch.h"

namespace trestle {
namespace {

// Records the frame numbers on which its timers fired.
class Ticker : public Node {
 public:
  static Ticker* create() {
    auto* t = new Ticker;
    t->init();
    t->autorelease();
    return t;
  }
  void tick(float dt) {
    fired.push_back(Director::instance().frameCount());
    dts.push_back(dt);
  }
  void other(float) { otherFired.push_back(Director::instance().frameCount()); }
  void tickOnce(float) {
    fired.push_back(Director::instance().frameCount());
    unschedule(timer(&Ticker::tickOnce));
  }
  void removeSelf(float) {
    fired.push_back(Director::instance().frameCount());
    removeFromParent(true);
  }

  std::vector<uint64_t> fired, otherFired;
  std::vector<float> dts;
};

class SchedulerTest : public EngineWorld {
 protected:
  void SetUp() override {
    EngineWorld::SetUp();
    scene_ = runScene();
    ticker_ = Ticker::create();
    scene_->addChild(ticker_);
  }
  Scene* scene_ = nullptr;
  Ticker* ticker_ = nullptr;
};

TEST_F(SchedulerTest, OneSecondTimerFiresOnFrames60And120And180) {
  ticker_->schedule(timer(&Ticker::tick), 1.0f);
  frames.step(180);
  EXPECT_EQ(ticker_->fired, (std::vector<uint64_t>{60, 120, 180}));
  EXPECT_NEAR(ticker_->dts[0], 1.0f, 1e-4);
}

struct TimingCase {
  const char* what;
  float interval;
  unsigned repeat;
  float delay;
  float timeScale;
  int frames;
  std::vector<uint64_t> expected;
};
// Printed by its description, so test names stay the same between runs.
void PrintTo(const TimingCase& c, std::ostream* os) {
  *os << c.what;
}

class SchedulerTimingTest : public SchedulerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SchedulerTimingTest, FiresOnTheExpectedFrames) {
  const TimingCase& c = GetParam();
  scheduler().setTimeScale(c.timeScale);
  scheduler().schedule(ticker_, timer(&Ticker::tick), c.interval, false, c.repeat, c.delay);
  frames.step(c.frames);
  EXPECT_EQ(ticker_->fired, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SchedulerTimingTest,
    ::testing::Values(
        TimingCase{"time scale 2.5: a 1 s timer after 24 frames",
                   1.0f,
                   Scheduler::kRepeatForever,
                   0,
                   2.5f,
                   50,
                   {24, 48}},
        TimingCase{
            "time scale 3.5 carries the excess", 1.0f, Scheduler::kRepeatForever, 0, 3.5f, 35, {18, 35}},
        TimingCase{"interval 0 fires every frame", 0, Scheduler::kRepeatForever, 0, 1, 3, {1, 2, 3}},
        TimingCase{"shorter than a frame: at most once per frame",
                   0.005f,
                   Scheduler::kRepeatForever,
                   0,
                   1,
                   3,
                   {1, 2, 3}},
        TimingCase{"0.05 s at 60 per second: excess carries over",
                   0.05f,
                   Scheduler::kRepeatForever,
                   0,
                   1,
                   12,
                   {3, 6, 9, 12}},
        TimingCase{"repeat 2 fires three times", 0.5f, 2, 0, 1, 200, {30, 60, 90}},
        TimingCase{"delay first, then the interval", 1.0f, 2, 0.5f, 1, 300, {30, 90, 150}}),
    [](const auto& info) { return caseName(info.param.what); });

TEST_F(SchedulerTest, SchedulingAgainChangesOnlyTheInterval) {
  scheduler().schedule(ticker_, timer(&Ticker::tick), 1.0f, false, 1);
  frames.step(30);
  // The 30 frames already counted stay; the repeat count stays.
  scheduler().schedule(ticker_, timer(&Ticker::tick), 2.0f, false);
  EXPECT_EQ(scheduler().timerCount(ticker_), 1u);
  frames.step(400);
  EXPECT_EQ(ticker_->fired, (std::vector<uint64_t>{120, 240}));
}

TEST_F(SchedulerTest, SelfUnscheduleOnFirstCallFiresOnce) {
  ticker_->schedule(timer(&Ticker::tickOnce), 0.5f);
  frames.step(120);
  EXPECT_EQ(ticker_->fired, (std::vector<uint64_t>{30}));
  EXPECT_EQ(scheduler().timerCount(ticker_), 0u);
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceAfterItsDelay) {
  ticker_->scheduleOnce(timer(&Ticker::tick), 3.0f);
  frames.step(400);
  EXPECT_EQ(ticker_->fired, (std::vector<uint64_t>{180}));
}

TEST_F(SchedulerTest, NodeTimerDoesNotRunWhileOffScreen) {
  Ticker* off = Ticker::create();
  off->retain();
  off->schedule(timer(&Ticker::tick), 1.0f);
  EXPECT_TRUE(scheduler().isTargetPaused(off));
  frames.step(120);
  EXPECT_TRUE(off->fired.empty());

  scene_->addChild(off);  // frame 120 is done; counting starts with 121
  frames.step(60);
  EXPECT_EQ(off->fired, (std::vector<uint64_t>{180}));

  off->removeFromParent(false);  // kept, paused
  frames.step(120);
  EXPECT_EQ(off->fired.size(), 1u);
  EXPECT_EQ(scheduler().timerCount(off), 1u);
  off->release();
}

TEST_F(SchedulerTest, RemovingANodeInItsOwnCallbackIsSafe) {
  DeathWatch watch(ticker_);
  ticker_->schedule(timer(&Ticker::removeSelf), 0.5f);
  frames.step(31);
  EXPECT_TRUE(watch.destroyed());
  EXPECT_EQ(scene_->childCount(), 0u);
}

TEST_F(SchedulerTest, UnscheduleFromAnEarlierCallbackStopsALaterTimerInTheSameFrame) {
  Ticker* second = Ticker::create();
  scene_->addChild(second);
  ticker_->schedule(timer(&Ticker::tick), 1.0f);
  second->schedule(timer(&Ticker::tick), 1.0f);
  scheduler().schedule(
      ticker_, "stopper", [&](float) { second->unscheduleAll(); }, 1.0f, false);
  frames.step(120);
  EXPECT_EQ(ticker_->fired, (std::vector<uint64_t>{60, 120}));
  EXPECT_TRUE(second->fired.empty());
}

TEST_F(SchedulerTest, TimerAddedDuringAStepStartsCountingOnTheNext) {
  scheduler().schedule(
      nullptr, "adder",
      [&](float) {
        ticker_->schedule(timer(&Ticker::other), 0);
        scheduler().unschedule(nullptr, "adder");
      },
      0, false);
  frames.step(3);
  EXPECT_EQ(ticker_->otherFired, (std::vector<uint64_t>{2, 3}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistration) {
  struct Rec : Node {
    Rec(int id, std::vector<int>* o) : id(id), o(o) {}
    void update(float) override { o->push_back(id); }
    int id;
    std::vector<int>* o;
  };
  std::vector<int> order;
  int priorities[] = {5, -1, 0, -1};
  for (int i = 0; i < 4; ++i) {
    auto* r = new Rec(i, &order);
    scene_->addChild(r);
    r->release();
    r->scheduleUpdateWithPriority(priorities[i]);
  }
  frames.step(2);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0, 1, 3, 2, 0}));
}

TEST_F(SchedulerTest, PausedTargetKeepsItsTimeAndResumes) {
  ticker_->schedule(timer(&Ticker::tick), 1.0f);
  frames.step(30);
  scheduler().pauseTarget(ticker_);
  frames.step(100);
  scheduler().resumeTarget(ticker_);
  frames.step(30);
  EXPECT_EQ(ticker_->fired, (std::vector<uint64_t>{160}));
}

TEST_F(SchedulerTest, RetainsTargetsWhileScheduled) {
  auto* pump = new Ticker;  // a non-node style owner: only the scheduler keeps it
  DeathWatch watch(pump);
  scheduler().schedule(pump, timer(&Ticker::tick), 0, false);
  pump->release();
  frames.step(2);
  EXPECT_FALSE(watch.destroyed());
  EXPECT_EQ(pump->fired.size(), 2u);
  scheduler().unscheduleAll(pump);
  EXPECT_TRUE(watch.destroyed());
}

TEST_F(SchedulerTest, CleanupStopsTheTimersOfTheSubtree) {
  Ticker* child = Ticker::create();
  ticker_->addChild(child);
  child->schedule(timer(&Ticker::tick), 0.1f);
  ticker_->schedule(timer(&Ticker::tick), 0.1f);
  child->scheduleUpdate();
  ticker_->removeFromParent(true);
  EXPECT_EQ(scheduler().timerCount(child), 0u);
  EXPECT_EQ(scheduler().timerCount(ticker_), 0u);
}

}  // namespace
}  // namespace trestle
