// Actions under the scheduler's time scale (the fight's speed levels 1.2,
// 2.5 and 3.5): frame animations advance by scaled time frame by frame,
// moves end after duration / scale of real frames, and the trace's virtual
// clock counts scaled time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/actions/MoveActions.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/runtime/Scheduler.h"
#include "trestle/testing/ActionTrace.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

constexpr double kDt = 1.0 / 60;
constexpr float kDelay = 0.042f;  // the card's time unit for effect frames
const float kScales[] = {1.0f, 1.2f, 2.5f, 3.5f};

class TimeScaleTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    names = FrameAnimation::numberedNames("animation/effect_die%d.png", 1, 20);
    for (const std::string& n : names) assets().frame(n, 128, 128);
    Director::instance().runWithScene(Scene::create());
  }
  void setScale(float s) { Director::instance().scheduler().setTimeScale(s); }
  Sprite* addSprite() {
    Sprite* s = Sprite::createWithFrameName(names[0]);
    Director::instance().runningScene()->addChild(s);
    return s;
  }
  std::vector<std::string> names;
};

// Frame k of 20 shows from k x 0.042 s of scaled time on, checked on every
// real frame at 60 per second; at the end the first frame comes back when
// asked for, else the last one stays.
TEST_F(TimeScaleTest, TwentyFramesAtTheCardUnitFollowScaledTime) {
  for (float scale : kScales) {
    for (bool restore : {true, false}) {
      SCOPED_TRACE("scale " + std::to_string(scale) + (restore ? ", restore" : ", keep"));
      setScale(scale);
      Sprite* sprite = addSprite();
      sprite->runAction(FrameAnimation::createWithFrameNames(names, kDelay, 1, restore));
      const double step = static_cast<double>(static_cast<float>(kDt * scale));  // what actions get
      const int lastFrame = static_cast<int>(std::ceil(20 * kDelay / step - 1e-6));
      for (int f = 1; f < lastFrame; ++f) {
        frames.step();
        auto shown = static_cast<long>(std::floor(f * step / kDelay + 1e-4));
        ASSERT_EQ(sprite->displayFrameName(), names[static_cast<size_t>(std::min(shown, 19L))])
            << "frame " << f;
        ASSERT_EQ(sprite->runningActionCount(), 1u);
      }
      frames.step();
      EXPECT_EQ(sprite->runningActionCount(), 0u) << "ends on real frame " << lastFrame;
      EXPECT_EQ(sprite->displayFrameName(), restore ? names[0] : names[19]);
      sprite->removeFromParent();
    }
  }
}

// A 1 s move at 60 frames a second ends on frame ceil(60 / scale): the
// 18th (0.3 s of real frames, 1 / 3.5 = 0.286 s rounded up to a frame) at
// the top speed.
TEST_F(TimeScaleTest, OneSecondMoveEndsAfterDurationOverScaleOfFrames) {
  struct Case {
    float scale;
    int endFrame;
  };
  const Case cases[] = {{1.0f, 60}, {1.2f, 50}, {2.5f, 24}, {3.5f, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    setScale(c.scale);
    Node* n = Node::create();
    Director::instance().runningScene()->addChild(n);
    ActionTrace trace;
    n->runAction(MoveBy::create(1, Point(0, 300)));
    frames.step(c.endFrame - 1);
    EXPECT_EQ(n->runningActionCount(), 1u);
    EXPECT_LT(n->position().y, 300);
    frames.step();
    EXPECT_EQ(n->runningActionCount(), 0u);
    EXPECT_EQ(n->position().y, 300);
    // The trace counts scaled time: the move took its 1 s there.
    ASSERT_TRUE(trace.endOf("MoveBy"));
    EXPECT_NEAR(*trace.endOf("MoveBy"), 1.0, 1e-5);
    ASSERT_EQ(trace.eventsNamed("MoveBy").back().frame, Director::instance().frameCount());
    n->removeFromParent();
  }
}

// Looping marks (bleeding, bound) play at the unit per frame for ever and
// speed up with the scale; stopping them puts the first frame back.
TEST_F(TimeScaleTest, LoopingMarkUnderSpeedAndStop) {
  setScale(2.5f);
  Sprite* mark = addSprite();
  Action* loop =
      mark->runAction(Forever::create(FrameAnimation::createWithFrameNames(names, 0.04f, 1, true)));
  // Cycles of 20 x 0.04 = 0.8 s; each real frame is 1/60 x 2.5 s.
  frames.step(19);  // 0.792 s: the last unit of the first cycle
  EXPECT_EQ(mark->displayFrameName(), names[19]);
  frames.step(1);  // 0.833 s: unit 0 of the second cycle
  EXPECT_EQ(mark->displayFrameName(), names[0]);
  frames.step(1);  // 0.875 s: unit 1 of the second cycle
  EXPECT_EQ(mark->displayFrameName(), names[1]);
  mark->stopAction(loop);
  EXPECT_EQ(mark->displayFrameName(), names[0]);
}

}  // namespace
}  // namespace trestle
