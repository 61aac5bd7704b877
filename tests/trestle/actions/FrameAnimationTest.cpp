// Frame animations: frame k shows at k x delay, loops, the first frame
// restored when asked, frames from the cache or from files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trestle/actions/CompositeActions.h"
#include "trestle/actions/Delay.h"
#include "trestle/actions/FrameAnimation.h"
#include "trestle/nodes/Scene.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/runtime/Director.h"
#include "trestle/testing/FrameDriver.h"
#include "trestle/testing/HeadlessTest.h"

namespace trestle {
namespace {

constexpr float kDelay = 0.042f;

class FrameAnimationTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    names = FrameAnimation::numberedNames("hit%d.png", 1, 20);
    for (const std::string& n : names) assets().frame(n, 64, 64);
    Director::instance().runWithScene(Scene::create());
  }
  // A running sprite showing frame "hit1.png" of the 20 frames "hit1.png".."hit20.png".
  Sprite* makeSprite() {
    Sprite* s = Sprite::createWithFrameName(names[0]);
    Director::instance().runningScene()->addChild(s);
    return s;
  }
  // Half an animation frame per tick, so k x delay falls on a tick.
  FrameDriver ticks{kDelay / 2};
  std::vector<std::string> names;
};

TEST_F(FrameAnimationTest, FrameKShowsAtKTimesTheDelay) {
  struct Case {
    const char* name;
    unsigned loops;
    bool restore;
  };
  const Case cases[] = {
      {"once, keep the last", 1, false}, {"once, restore", 1, true}, {"twice, restore", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* sprite = makeSprite();
    FrameAnimation* anim = FrameAnimation::createWithFrameNames(names, kDelay, c.loops, c.restore);
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(anim->duration(), 20 * kDelay * c.loops);
    sprite->runAction(anim);
    // The first step comes on the frame after runAction and adds one tick.
    for (unsigned k = 0; k < 20 * c.loops; ++k) {
      ticks.step(k == 0 ? 1 : 2);  // elapsed: 0.5 delay, then k delay + 0.5 delay
      SCOPED_TRACE(k);
      EXPECT_EQ(sprite->displayFrameName(), names[k % 20]);
    }
    ticks.step(2);  // past the end
    EXPECT_EQ(sprite->runningActionCount(), 0u);
    EXPECT_EQ(sprite->displayFrameName(), c.restore ? names[0] : names[19]);
    sprite->removeFromParent();
  }
}

TEST_F(FrameAnimationTest, RestoresTheFirstFrameInsideAParallelGroup) {
  Sprite* sprite = makeSprite();
  auto* anim = FrameAnimation::createWithFrameNames(names, kDelay, 1, true);
  // The group outlives the animation, so the animation ends while the group runs on.
  sprite->runAction(Parallel::create(anim, Delay::create(40 * kDelay)));
  ticks.step(1 + 2 * 21);
  EXPECT_EQ(sprite->runningActionCount(), 1u);
  EXPECT_EQ(sprite->displayFrameName(), names[0]);
  sprite->removeFromParent();
}

TEST_F(FrameAnimationTest, ExactFrameBoundariesCount) {
  Sprite* sprite = makeSprite();
  sprite->runAction(FrameAnimation::createWithFrameNames(names, kDelay));
  ticks.step(1 + 5);  // elapsed 3 delays exactly
  EXPECT_EQ(sprite->displayFrameName(), names[3]);
}

TEST_F(FrameAnimationTest, StoppedEarlyRestoresTheFirstFrame) {
  Sprite* sprite = makeSprite();
  Action* anim =
      sprite->runAction(Forever::create(FrameAnimation::createWithFrameNames(names, kDelay, 1, true)));
  ticks.step(11);
  EXPECT_EQ(sprite->displayFrameName(), names[5]);
  sprite->stopAction(anim);
  EXPECT_EQ(sprite->displayFrameName(), names[0]);
}

TEST_F(FrameAnimationTest, FramesFromFilesSkipWhatCannotBeLoaded) {
  assets().images({"replace/1.jpg", "replace/2.jpg", "replace/3.jpg", "replace/5.jpg"}, 300, 400);
  assets().missingImage("replace/4.jpg");
  Sprite* sprite = Sprite::create("replace/1.jpg");
  Director::instance().runningScene()->addChild(sprite);
  auto files = FrameAnimation::numberedNames("replace/%d.jpg", 1, 5);
  FrameAnimation* anim = FrameAnimation::createWithFiles(files, 0.2f, 2, true);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->frameCount(), 4u);
  EXPECT_TRUE(logs().contains("replace/4.jpg"));
  sprite->runAction(anim);
  FrameDriver slow(0.1);
  const char* expected[] = {"replace/1.jpg", "replace/2.jpg", "replace/3.jpg", "replace/5.jpg",
                            "replace/1.jpg", "replace/2.jpg", "replace/3.jpg", "replace/5.jpg"};
  for (int k = 0; k < 8; ++k) {
    slow.step(k == 0 ? 1 : 2);
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->name(), expected[k]) << k;
  }
  slow.step(2);
  EXPECT_EQ(sprite->texture()->name(), "replace/1.jpg");
  EXPECT_EQ(sprite->contentSize(), Size(300, 400));
  EXPECT_EQ(FrameAnimation::createWithFiles({"replace/4.jpg"}, 0.2f), nullptr);
}

}  // namespace
}  // namespace trestle
