#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/trestle/runtime/EngineWorld.h"
#include "trestle/actions/FadeTransition.h"
#include "trestle/base/AutoreleasePool.h"
#include "trestle/testing/DeathWatch.h"

namespace trestle {
namespace {

using Log = std::vector<std::string>;

bool has(const Log& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

class FadeTransitionTest : public EngineWorld {
 protected:
  void SetUp() override {
    EngineWorld::SetUp();
    auto* a = LoggingScene::create("A", &log_);
    a->addChild(Node::create(), 0, 0);  // the screen's multiplexer stand-in
    director().runWithScene(a);
    outgoing_.watch(a);
    b_ = LoggingScene::create("B", &log_);
    b_->addChild(Node::create(), 0, 0);
    log_.clear();
  }
  Log log_;
  DeathWatch outgoing_;
  LoggingScene* b_ = nullptr;
};

TEST_F(FadeTransitionTest, RunsHalfASecondWithTheFadeAsTheRunningScene) {
  auto* fade = FadeTransition::create(FadeTransition::kDefaultDuration, b_);
  DeathWatch fadeGone(fade);
  director().replaceScene(fade);
  frames.step();  // the change takes effect: the fade starts
  EXPECT_EQ(director().runningScene(), fade);
  EXPECT_EQ(log_, (Log{"A:exit-start", "B:entered"}));

  // 0.5 s later, to the frame.
  for (int i = 0; i < 29; ++i) {
    frames.step();
    ASSERT_EQ(director().runningScene(), fade) << "frame " << i;
    ASSERT_EQ(director().runningScene()->getChildByTag(0), nullptr) << "frame " << i;
  }
  EXPECT_FALSE(has(log_, "B:finish"));
  EXPECT_FALSE(outgoing_.destroyed());
  EXPECT_EQ(fade->curtainOpacity(), 17);  // clearing again

  frames.step();
  EXPECT_EQ(log_, (Log{"A:exit-start", "B:entered", "A:exit", "A:cleanup", "B:finish"}));
  EXPECT_EQ(director().runningScene(), b_);
  EXPECT_NE(director().runningScene()->getChildByTag(0), nullptr);
  EXPECT_TRUE(outgoing_.destroyed());
  EXPECT_TRUE(fadeGone.destroyed());
}

TEST_F(FadeTransitionTest, CurtainIsOpaqueAtHalfTime) {
  auto* fade = FadeTransition::create(0.5f, b_);
  director().replaceScene(fade);
  frames.step(16);  // 15 frames of fading
  EXPECT_EQ(fade->curtainOpacity(), 255);
}

TEST_F(FadeTransitionTest, TimeScaleShortensTheFade) {
  scheduler().setTimeScale(2.5f);
  director().replaceScene(FadeTransition::create(0.5f, b_));
  frames.step(12);  // start + 11 frames: 0.458 s of scaled time
  EXPECT_FALSE(has(log_, "B:finish"));
  frames.step();
  EXPECT_TRUE(has(log_, "B:finish"));
}

TEST_F(FadeTransitionTest, PurgeInTheMiddleReleasesBothScenes) {
  director().replaceScene(FadeTransition::create(0.5f, b_));
  DeathWatch incoming(b_);
  frames.step(10);
  director().purge();
  AutoreleasePool::drainAll();
  EXPECT_TRUE(outgoing_.destroyed());
  EXPECT_TRUE(incoming.destroyed());
  EXPECT_TRUE(has(log_, "A:exit"));
  EXPECT_TRUE(has(log_, "B:exit"));
}

TEST_F(FadeTransitionTest, ReplacingDuringTheFadeFinishesItFirst) {
  director().replaceScene(FadeTransition::create(0.5f, b_));
  frames.step(5);
  auto* c = LoggingScene::create("C", &log_);
  director().replaceScene(c);
  frames.step();
  EXPECT_EQ(director().runningScene(), c);
  EXPECT_TRUE(outgoing_.destroyed());
  EXPECT_EQ(log_, (Log{"A:exit-start", "B:entered", "A:exit", "A:cleanup", "B:finish", "B:exit-start",
                       "B:exit", "B:cleanup", "C:entered", "C:finish"}));
}

}  // namespace
}  // namespace trestle
